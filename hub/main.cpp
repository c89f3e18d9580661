// scxhub: the examiner's review workstation.
#include <QApplication>
#include <QFont>
#include <cstdio>
#include <cstring>

#include "base/project_version.h"
#include "hub/report/print/report_pdf.h"
#include "hub/shell/ui/main_frame.h"
#include "hub/shell/ui/scrutinex_app.h"
#include "widgets/korean_ui.h"
#include "widgets/window_grab.h"

int main(int argc, char** argv) {
    // Answered before a display is needed.
    for (int i = 1; i < argc; ++i) {
        // A "--version" anywhere among the arguments prints the version and exits with 0, before
        // the web engine or any Qt object is set up.
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("scxhub %s\n", scx::ProjectVersion());
            return 0;
        }
    }
    // Runs before the QApplication is constructed.
    scx::report::PrepareWebEngine();  // the report dialog's browser
    QApplication application(argc, argv);
    QApplication::setApplicationName("scxhub");
    QApplication::setDesktopFileName("scxhub");
    scx::SetUpKoreanApplication(application, scx::hub::kFrameTitle);
    scx::ArmWindowGrabFromEnvironment();
    scx::hub::CScrutinexApp app;
    scx::hub::CScrutinexApp::Options options;
    // Every argument after the program path goes into options.files.
    options.files = QApplication::arguments().mid(1);
    // A failed start exits with 0 when HandedOff reports true and with 1 otherwise; the event loop
    // is never entered.
    if (!app.InitInstance(options)) return app.HandedOff() ? 0 : 1;
    int status = QApplication::exec();
    app.ExitInstance();
    return status;
}
