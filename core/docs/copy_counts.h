#pragma once
// The copy figures of a result's software: copy count and copy ratio from the digit values of
// INSTALL_CNT and RIGHT_CNT, and their totals. Counts come from files, so any 64-bit value or -1
// (a text that is not digits) may meet here: nothing overflows, the ends saturate.

#include <string>

namespace scx {

// install − licence, held at the 64-bit ends.
long long CopyCount(long long install, long long licence);
// Copy ratio in percent: (install − licence) × 100 / install, 0 when nothing is installed. The
// product is exact (128-bit), the division in floating point.
double CopyRatio(long long install, long long licence);
// The ratio as the result view shows it: "%d" when it has no fractional part, else "%.1f".
std::string CopyRatioText(long long install, long long licence);

// Install and licence counts summed over rows. A row's count that is not a number (-1) is shown
// on its row but adds nothing here; the sums saturate.
struct CountTotals {
    long long installs = 0;
    long long licences = 0;
    void Add(long long install, long long licence);
    long long copies() const { return CopyCount(installs, licences); }
    double copyRatio() const { return CopyRatio(installs, licences); }
};

}  // namespace scx
