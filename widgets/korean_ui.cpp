#include "widgets/korean_ui.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace scx {

bool SetUpKoreanApplication(QCoreApplication& app, const QString& displayName) {
    QGuiApplication::setApplicationDisplayName(displayName);
    auto* translator = new QTranslator(&app);
    if (!translator->load("qtbase_ko", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace scx
