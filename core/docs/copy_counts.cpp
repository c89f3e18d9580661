/*
 * Derives copy figures from install and licence counts without 64-bit overflow: the difference
 * saturates, the ratio's product is taken in 128 bits, and totals take only positive counts.
 */
#include "core/docs/copy_counts.h"

#include <cmath>
#include <limits>

#include "core/docs/table_order.h"
#include "core/text_util.h"

namespace scx {

long long CopyCount(long long install, long long licence) {
    long long copies;
    if (!__builtin_sub_overflow(install, licence, &copies)) return copies;
    // Overflow needs opposite signs, so a negative licence means the true difference lies above
    // the maximum.
    return licence < 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
}

double CopyRatio(long long install, long long licence) {
    if (install == 0) return 0.0;
    __int128 product = (static_cast<__int128>(install) - licence) * 100;
    return static_cast<double>(product) / static_cast<double>(install);
}

std::string CopyRatioText(long long install, long long licence) {
    double ratio = CopyRatio(install, licence);
    if (ratio == std::floor(ratio)) return Format("%.0f", ratio);
    return Format("%.1f", ratio);
}

void CountTotals::Add(long long install, long long licence) {
    // Zero and -1 counts are skipped.
    if (install > 0) installs = AddCounts(installs, install);
    if (licence > 0) licences = AddCounts(licences, licence);
}

}  // namespace scx
