/*
 * Follows scan messages on the scan thread. TOTAL sets the bar's length and STEP advances it. Each
 * ROW is counted and, unless quiet, printed to stdout as six tab-separated fields. The bar is
 * cleared before a row is printed and redrawn after it, so rows never share a line with the bar,
 * and END clears it for good.
 */
#include "cli/scan_progress.h"

#include <unistd.h>

#include <iostream>
#include <vector>

#include "core/docs/record_fields.h"
#include "core/text_util.h"

namespace scx::cli {

using namespace scan;

// Whether stderr is a terminal is checked once, here.
ScanProgress::ScanProgress(bool quiet) : quiet_(quiet), terminal_(isatty(STDERR_FILENO) != 0) {}

void ScanProgress::ClearBar() {
    // "\r" returns to the start of the line and ESC [K erases to its end.
    if (barShown_) std::cerr << "\r\033[K" << std::flush;
    barShown_ = false;
}

void ScanProgress::ShowProgress() {
    if (quiet_ || total_ <= 0) return;
    // done is capped at total, so extra steps never overfill the bar.
    long done = std::min(done_, total_);
    if (terminal_) {
        constexpr int kWidth = 40;
        // With total 200 and 50 done, 50*40/200 fills 10 of the 40 cells.
        int filled = static_cast<int>(done * kWidth / total_);
        std::cerr << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, ' ') << "] " << done << "/"
                  << total_ << std::flush;
        barShown_ = true;
        return;
    }
    // Off a terminal, a line is printed only when the tenth changes, so 37 of 100 prints "30%"
    // once. lastTenth_ starts at -1, so the first update prints 0%.
    int tenth = static_cast<int>(done * 10 / total_);
    if (tenth != lastTenth_) {
        lastTenth_ = tenth;
        std::cerr << "progress: " << tenth * 10 << "%\n";
    }
}

void ScanProgress::OnScanReport(const ScanReport& report) {
    switch (report.message) {
        case WM_SCAN_START:
            if (!quiet_) std::cerr << "scanning into " << report.text << "\n";
            break;
        case WM_SCAN_TOTAL:
            total_ = report.wParam;
            ShowProgress();
            break;
        case WM_SCAN_STEP:
            done_ += report.wParam;
            ShowProgress();
            break;
        case WM_SCAN_ROW: {
            ++rows_;
            if (quiet_) break;
            using namespace fields;
            std::vector<std::string> f = SplitFields(RowOfReport(report.text), "\t");
            // Rows too short are still counted but not printed.
            if (f.size() < kIptSoftwareColumns) break;
            ClearBar();
            std::cout << f[kIptGubun] << "\t" << f[kIptDbId] << "\t" << f[kIptDispCompany] << "\t"
                      << f[kIptDispProduct] << "\t" << f[kIptExeFile] << "\t" << f[kIptPath] << std::endl;
            ShowProgress();
            break;
        }
        case WM_SCAN_EXAMINE:  // the bar counts whole units
        case WM_SCAN_SAVE:
        case WM_SCAN_CANCELLED:
        case WM_SCAN_ERROR:
            break;  // how the run ended: scx scan asks the engine
        case WM_SCAN_END:
            ClearBar();
            break;
    }
}

}  // namespace scx::cli
