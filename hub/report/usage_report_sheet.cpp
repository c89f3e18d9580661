// The usage reports' data as a workbook sheet: the columns the report shows, one row per software
// (SW별 사용현황) or per install of a PC (PC별 사용현황, the PC named on each of its rows so that the
// filter keeps it), and the report's totals below the filtered rows.

#include <cmath>
#include <unordered_map>

#include "core/docs/copy_counts.h"
#include "core/docs/record_fields.h"
#include "core/text_util.h"
#include "hub/report/report_page.h"
#include "hub/report/usage_report.h"

namespace scx {

using namespace scx::fields;

namespace {

// Workbook number format of the price and sum columns: thousands grouped, no decimals.
constexpr std::string_view kMoney = "#,##0";

// Whole values print with no decimals and others with two, e.g. 3000 gives "3000" and 12.5 gives
// "12.50"; magnitudes of 1e15 and more always take two decimals.
std::string NumberText(double value) {
    return std::fabs(value) < 1e15 && value == std::floor(value) ? Format("%.0f", value) : Format("%.2f", value);
}

// The shown columns of `all`, and a row of values cut down to them.
struct Shown {
    // Held by reference, so the flag vector must outlive the Shown built on it.
    const std::vector<bool>& on;
    // `all` must have no more entries than `on`; values whose flag is set are moved out in order,
    // e.g. flags {1,0,1} on {"a","b","c"} give {"a","c"}.
    std::vector<std::string> Row(std::vector<std::string> all) const {
        std::vector<std::string> row;
        for (size_t c = 0; c < all.size(); ++c)
            if (on[c]) row.push_back(std::move(all[c]));
        return row;
    }
};

SheetExport SwUsageSheet(const CFileRST& result, const std::vector<bool>& flags) {
    std::vector<bool> on = flags;  // the price box heads two columns: 소비자가 and 합계
    // Inserted right after the price flag, so `on` has ten entries matching the ten captions of
    // `all`; flags from kSwColRemark on move up by one, while kSwColType, before the insert, keeps
    // its index.
    on.insert(on.begin() + kSwColPrice + 1, flags[kSwColPrice]);
    const std::vector<SheetColumn> all = {
        {"순번", SheetCellKind::kNumber}, {"유형"}, {"SW명"}, {"저작사"}, {"설치", SheetCellKind::kNumber},
        {"정품", SheetCellKind::kNumber}, {"복제", SheetCellKind::kNumber}, {"소비자가", SheetCellKind::kNumber, kMoney},
        {"합계", SheetCellKind::kNumber, kMoney}, {"비고"}};
    // The sheet's name, its columns, one empty row block that takes every data row, and its
    // footer.
    SheetExport sheet{std::string(UsageReportName(UsageReportKind::kSoftware)), {}, {{}}, {}};
    for (size_t c = 0; c < all.size(); ++c)
        if (on[c]) sheet.columns.push_back(all[c]);
    Shown shown{on};
    CountTotals sums;
    double amounts = 0;
    const CTableMulti& software = result.SwList();
    // 순번 is the row's position in SwList, so skipped shareware or freeware leave gaps in the
    // numbering.
    for (int k = 0; k < software.GetRowCount(); ++k) {
        const Row& sw = *software.GetRow(k);
        // As on the page: shareware and freeware only with the type column.
        if (!on[kSwColType] && (sw[kSwType] == "1" || sw[kSwType] == "2")) continue;
        const auto [install, licence, copy, price, amount] = report::FiguresOf(sw);
        // Only the install and licence counts go into the totals; the copy total is derived from
        // them by CountTotals.
        sums.Add(install, licence);
        amounts += amount;
        sheet.blocks[0].rows.push_back(shown.Row(
            {std::to_string(k + 1), std::string(report::ReportTypeName(sw[kSwType])), std::string(sw[kSwProduct]),
             std::string(sw[kSwCompany]), std::to_string(install), std::to_string(licence), std::to_string(copy),
             NumberText(price), NumberText(amount), sw[kSwEtc] == kMissing ? std::string() : std::string(sw[kSwEtc])}));
    }
    // The PC count is every UserInfo row and the SW count every software row, skipped ones
    // included; only the install total is summed over the rows shown.
    std::string count = Format("총 %d대(PC), SW %d종, %lld개", result.UserInfo().GetRowCount(), software.GetRowCount(),
                               sums.installs);
    // Laid out on the same ten columns as the data rows and cut by the same flags, so each total
    // sits under its column.
    sheet.footer.push_back(shown.Row({"합 계", count, "", "", std::to_string(sums.installs), std::to_string(sums.licences),
                                      std::to_string(sums.copies()), "", NumberText(amounts), ""}));
    double copyRatio = sums.copyRatio();
    // The licence share is printed as the complement of the copy ratio: a copy ratio of 25 gives
    // "75.00％" under 정품 and "25.00％" under 복제.
    sheet.footer.push_back(shown.Row({"비 율", "", "", "", "", Format("%.2f％", 100.0 - copyRatio),
                                      Format("%.2f％", copyRatio), "", "", ""}));
    return sheet;
}

// `on` has one flag per PC column, as BuildUsageReportSheet resizes it.
SheetExport PcUsageSheet(const CFileRST& result, const std::vector<bool>& on) {
    const std::vector<SheetColumn> all = {{"회사(부서)명"}, {"사용자"}, {"유형"}, {"SW명"}, {"저작사"}, {"제품시리얼"},
                                          {"소비자가", SheetCellKind::kNumber, kMoney}};
    SheetExport sheet{std::string(UsageReportName(UsageReportKind::kPc)), {}, {{}}, {}};
    for (size_t c = 0; c < all.size(); ++c)
        if (on[c]) sheet.columns.push_back(all[c]);
    Shown shown{on};
    std::unordered_map<std::string_view, const Row*> softwareById;
    // Keyed by software id; a repeated id keeps the last row. The keys view cells of `result`,
    // which must stay unchanged while the maps are used.
    for (int i = 0; i < result.SwList().GetRowCount(); ++i) softwareById[(*result.SwList().GetRow(i))[kSwId]] = result.SwList().GetRow(i);
    std::unordered_map<std::string_view, std::vector<const Row*>> recordsByPc;
    const CTableMulti& history = result.PcHistory();
    for (int i = 0; i < history.GetRowCount(); ++i) {
        const Row& record = *history.GetRow(i);
        // Install records of a software missing from SwList are dropped; the rest are grouped per
        // PC id in history order.
        if (softwareById.count(record[kHistSwId])) recordsByPc[record[kHistUserId]].push_back(&record);
    }
    long long count = 0;
    double sum = 0;
    const CTableMulti& pcs = result.UserInfo();
    for (int p = 0; p < pcs.GetRowCount(); ++p) {
        const Row& pc = *pcs.GetRow(p);
        std::string group(pc[kUserGroupName]);
        std::string user = std::string(pc[kUserUserName]) + " (" + std::string(pc[kUserPcName]) + ") " +
                           std::string(pc[kUserPcIp]);
        auto found = recordsByPc.find(pc[kUserId]);
        // A PC with no install record still gets one row with its group and user and empty
        // software cells.
        if (found == recordsByPc.end()) {
            sheet.blocks[0].rows.push_back(shown.Row({group, user, "", "", "", "", ""}));
            continue;
        }
        for (const Row* record : found->second) {
            // Always found: only records whose software id is in the map were grouped.
            const Row& sw = *softwareById[(*record)[kHistSwId]];
            // Each install adds the software's price, so a software on three PCs counts three
            // times in the sum.
            double price = ParseDigitsReal(sw[kSwPrice]);
            sum += price;
            ++count;
            sheet.blocks[0].rows.push_back(shown.Row({group, user, std::string(report::ReportTypeName(sw[kSwType])),
                                                      std::string(sw[kSwProduct]), std::string(sw[kSwCompany]),
                                                      std::string((*record)[kHistSerialNo]), NumberText(price)}));
        }
    }
    // The count is of install rows, not of PCs or distinct software.
    sheet.footer.push_back(shown.Row({Format("총 합계 : %lld개", count), "", "", "", "", "", NumberText(sum)}));
    return sheet;
}

}  // namespace

SheetExport BuildUsageReportSheet(UsageReportKind kind, const CFileRST& result, const std::vector<bool>& flags) {
    std::vector<bool> on = flags;
    // Missing flags read as off and surplus flags are dropped, so the builders can index `on` by
    // any column of their kind.
    on.resize(kind == UsageReportKind::kSoftware ? int{kSwColumnCount} : int{kPcColumnCount}, false);
    return kind == UsageReportKind::kSoftware ? SwUsageSheet(result, on) : PcUsageSheet(result, on);
}

}  // namespace scx
