#include "widgets/korean_ui.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace scx {
namespace {

QString& StoredTitle() {
    static QString title;
    return title;
}

// Texts of Qt that the system's Korean catalogue files under an older context or not at all: the
// file choosers' type column says "Folder" without this.
class MissingQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        static const struct {
            const char* context;
            const char* source;
            const char* korean;
        } kTexts[] = {
            {"QAbstractFileIconProvider", "Folder", "폴더"},
            {"QAbstractFileIconProvider", "File Folder", "파일 폴더"},
            {"QAbstractFileIconProvider", "Drive", "드라이브"},
            {"QAbstractFileIconProvider", "File", "파일"},
            {"QAbstractFileIconProvider", "%1 File", "%1 파일"},
        };
        for (const auto& text : kTexts)
            if (qstrcmp(context, text.context) == 0 && qstrcmp(source, text.source) == 0)
                return QString::fromUtf8(text.korean);
        return {};
    }
};

}  // namespace

bool SetUpKoreanApplication(QCoreApplication& app, const QString& programTitle) {
    StoredTitle() = programTitle;
    auto* translator = new QTranslator(&app);
    if (!translator->load("qtbase_ko", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(new MissingQtTexts(&app));
    return QCoreApplication::installTranslator(translator);  // the last installed is asked first
}

QString ProgramTitle() {
    return StoredTitle().isEmpty() ? QCoreApplication::applicationName() : StoredTitle();
}

}  // namespace scx
