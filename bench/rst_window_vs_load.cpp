// The result window on a large result against only loading that result, in one run: the file
// loaded alone (CFileRST::Load) and the window opened on it and shown (SW view) in the
// workstation's frame, in turns, best of three each; then the window switched to the PC view,
// back to the SW view, the software list sorted by 설치수량 and one software's install records
// shown; each step is printed with its ratio to the load. Every step ends when the window has
// drawn. Run offscreen: QT_QPA_PLATFORM=offscreen; bench/rst_window_vs_load.sh makes
// the file (10,000 PCs, 3,000 programs, 1,000,000 install records) and runs it.
//
// usage: rst_window_vs_load RST

#include <QApplication>
#include <QMdiSubWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/docs/file_rst.h"
#include "hub/shell/ui/main_frame.h"
#include "hub/shell/ui/rst_doc.h"
#include "hub/shell/ui/rst_frame.h"
#include "hub/shell/ui/rst_list_ctrl.h"
#include "hub/shell/ui/rst_view.h"

using namespace scx;

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The window's pending work (layouts, paints) done, as the examiner would see it.
void Drawn(QWidget& window) {
    QApplication::processEvents();
    window.repaint();
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: rst_window_vs_load RST\n");
        return 2;
    }
    const std::string path = argv[1];
    hub::CMainFrame frame;
    frame.resize(1280, 900);
    frame.show();
    Drawn(frame);

    // Loading alone and opening the window, in turns and each best of three, so that both meet
    // the heap and the page cache alike; the window of the last turn stays for the other steps.
    double load = 1e9, open = 1e9;
    int pcs = 0, software = 0, records = 0;
    hub::CRstFrame* window = nullptr;
    for (int turn = 0; turn < 3; ++turn) {
        if (window) {
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        {
            auto start = std::chrono::steady_clock::now();
            CFileRST result;
            if (!result.Load(path, true)) return 1;
            load = std::min(load, Seconds(start));
            pcs = result.UserInfo().GetRowCount();
            software = result.SwList().GetRowCount();
            records = result.PcHistory().GetRowCount();
        }
        auto start = std::chrono::steady_clock::now();
        window = qobject_cast<hub::CRstFrame*>(frame.OpenDocumentFile(QString::fromStdString(path)));
        if (!window) return 1;
        Drawn(frame);
        open = std::min(open, Seconds(start));
    }
    struct Step {
        const char* name;
        double seconds;
    };
    std::vector<Step> steps = {{"open, SW view", open}};
    hub::CRstView& view = window->View();

    auto start = std::chrono::steady_clock::now();
    view.SwitchView(RstViewMode::kPc);
    Drawn(frame);
    steps.push_back({"to the PC view", Seconds(start)});

    start = std::chrono::steady_clock::now();
    view.SwitchView(RstViewMode::kSoftware);
    Drawn(frame);
    steps.push_back({"back to SW view", Seconds(start)});

    start = std::chrono::steady_clock::now();
    view.SortList(view.SoftwareList(), 5);  // 설치수량
    Drawn(frame);
    steps.push_back({"sort by INSTALL_CNT", Seconds(start)});

    start = std::chrono::steady_clock::now();
    SelectListItem(0, view.SoftwareList(), true);  // the install records of the first software
    Drawn(frame);
    steps.push_back({"one SW's installs", Seconds(start)});

    std::printf("%d PCs, %d programs, %d install records\n", pcs, software, records);
    std::printf("load only            %.3f s\n", load);
    for (const Step& step : steps)
        std::printf("%-20s %.3f s   %.2f x load   (limit 2)\n", step.name, step.seconds, step.seconds / load);
    window->Document().SetModified(false);  // nothing to ask on the way out
    return 0;
}
