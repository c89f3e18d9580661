// scxhub: the examiner's review workstation.
#include <QApplication>
#include <QFont>

#include "hub/report/pdf/report_pdf.h"
#include "hub/shell/ui/scrutinex_app.h"
#include "widgets/window_grab.h"

int main(int argc, char** argv) {
    scx::report::PrepareWebEngine();  // the report dialog's browser
    QApplication application(argc, argv);
    QApplication::setApplicationName("scxhub");
    QApplication::setDesktopFileName("scxhub");
    scx::ArmWindowGrabFromEnvironment();
    scx::hub::CScrutinexApp app;
    if (!app.InitInstance({})) return 1;
    int status = QApplication::exec();
    app.ExitInstance();
    return status;
}
