#pragma once
// What both programs set up once their QApplication exists: Qt's own windows and buttons (file
// choosers, page setup and print dialogs, message-box buttons we do not caption) in Korean, from
// the qtbase catalogue of the system's Qt translations, and the program's name in Korean, which
// message boxes and the window manager show.

#include <QString>

class QCoreApplication;

namespace scx {

// False when the catalogue is not installed: Qt's own texts then stay English.
bool SetUpKoreanApplication(QCoreApplication& app, const QString& displayName);

}  // namespace scx
