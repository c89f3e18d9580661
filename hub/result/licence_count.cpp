/*
 * Writes one software row's licence count, capped at its install count, and sums install and
 * licence counts over every software row of a result.
 */
#include "hub/result/licence_count.h"

#include "core/docs/record_fields.h"
#include "core/text_util.h"

namespace scx {

using namespace fields;

long long SetLicenceCount(CFileRST& result, int row, long long count) {
    // An out-of-range row or negative count changes nothing and returns -1.
    if (row < 0 || row >= result.SwList().GetRowCount() || count < 0) return -1;
    long long install = ParseDigits((*result.SwList().GetRow(row))[kSwInstallCnt]);
    // Example: install 5 with count 8 stores 5; an install reading below zero stores 0.
    if (count > install) count = install < 0 ? 0 : install;
    result.SwList().SetCell(row, "RIGHT_CNT", std::to_string(count));
    return count;
}

LicenceTotals SumLicenceCounts(const CFileRST& result) {
    LicenceTotals totals;
    totals.pcs = result.UserInfo().GetRowCount();
    totals.software = result.SwList().GetRowCount();
    for (int k = 0; k < totals.software; ++k) {
        const Row& sw = *result.SwList().GetRow(k);
        totals.Add(ParseDigits(sw[kSwInstallCnt]), ParseDigits(sw[kSwRightCnt]));
    }
    return totals;
}

}  // namespace scx
