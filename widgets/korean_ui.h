#pragma once
// What both programs set up once their QApplication exists: Qt's own windows and buttons (file
// choosers, page setup and print dialogs, message-box buttons we do not caption) in Korean, from
// the qtbase catalogue of the system's Qt translations with the few texts it lacks, and the
// program's Korean name, which our message boxes are titled with.

#include <QString>

class QCoreApplication;

namespace scx {

// False when the catalogue is not installed: Qt's own texts then stay English. The name is not
// made the application's display name: Qt on X11 would append it to every other window's title.
bool SetUpKoreanApplication(QCoreApplication& app, const QString& programTitle);

// The name given to SetUpKoreanApplication; the application's name before that.
QString ProgramTitle();

}  // namespace scx
