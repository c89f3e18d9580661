// One run of 취합 from the workstation's window, timed in a process of its own for
// bench/aggregation_window_vs_cli.sh: every inspection result of the IPT pane selected, the command
// triggered, and the time until the new total list's window is open. While the run's window shows,
// a 5 ms timer on the window thread measures the longest the frame went without handling events.
//
// usage: SCX_HOME=DIR aggregation_window_probe OUT.tls
// Prints: the seconds until the total list's window is open, the seconds until the run's window
// ended (the total list written), the number of files whose progress was shown, the longest gap
// in milliseconds.

#include <QApplication>
#include <QAction>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "hub/shell/ui/file_view.h"
#include "hub/shell/ui/hub_desktop.h"
#include "hub/shell/ui/main_frame.h"
#include "hub/shell/ui/make_tls_dlg.h"
#include "hub/shell/ui/tls_frame.h"
#include "widgets/scx_list_ctrl.h"

int main(int argc, char** argv) {
    if (argc != 2 || !getenv("SCX_HOME")) {
        std::fprintf(stderr, "usage: SCX_HOME=DIR aggregation_window_probe OUT.tls\n");
        return 2;
    }
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    const QString target = QString::fromLocal8Bit(argv[1]);
    scx::hub::GetHubDesktop().chooseSaveFile = [&](const scx::hub::SaveFileRequest&) { return target; };

    scx::hub::CMainFrame frame;
    frame.show();
    frame.IptFileView().List().selectAll();

    QElapsedTimer clock;
    clock.start();
    bool running = false;
    qint64 last = 0, worst = 0, ended = 0;
    int shown = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (running) worst = std::max(worst, now - last);
        last = now;
        // The run's window, once it is up.
        auto* dialog = qobject_cast<scx::hub::CMakeTlsDlg*>(QApplication::activeModalWidget());
        if (dialog && !running && dialog->property("watched").isNull()) {
            dialog->setProperty("watched", true);
            running = true;
            QObject::connect(dialog, &scx::hub::CMakeTlsDlg::progressShown, [&] { ++shown; });
            QObject::connect(dialog, &QDialog::finished, [&] {
                running = false;
                ended = clock.elapsed();
            });
        }
    });
    ticker.start();
    const qint64 start = clock.elapsed();
    frame.IptFileView().Command(26800)->trigger();
    const double seconds = double(clock.elapsed() - start) / 1000.0;
    if (!qobject_cast<scx::hub::CTlsFrame*>(frame.MdiArea().activeSubWindow())) {
        std::fprintf(stderr, "no total list opened\n");
        return 1;
    }
    std::printf("%.3f %.3f %d %lld\n", seconds, double(ended - start) / 1000.0, shown, static_cast<long long>(worst));
    return 0;
}
