// "SW별 사용현황": one row per software with its counts, a totals row and a ratio row.

#include "core/docs/copy_counts.h"
#include "core/docs/record_fields.h"
#include "core/text_util.h"
#include "core/export/html_text.h"
#include "hub/report/report_page.h"
#include "hub/report/usage_report.h"

namespace scx::report {

using namespace scx::fields;

namespace {

// Header cells per box; the price box heads two columns.
constexpr std::string_view kSwHeaders[kSwColumnCount] = {
    "    <td align='center'>순번</td>",   "    <td align='center'>유형</td>",
    "    <td align='center'>SW명</td>",   "    <td align='center'>저작사</td>",
    "    <td align='center'>설치</td>",   "    <td align='center'>정품</td>",
    "    <td align='center'>복제</td>",
    "    <td align='center'>소비자가</td>    <td align='center'>합계</td>",
    "    <td align='center'>비고</td>",
};

// CountTotals extended with the running total of the copies' price, which the totals row prints
// under the price box.
struct Sums : CountTotals {
    double amount = 0;
};

// The sums are updated before any cell is written, so the totals cover each listed software
// whatever columns are on. `position` is the list index, shown one-based.
void AppendSoftwareRow(std::string& page, const Row& sw, int position, const std::vector<bool>& on, Sums& sums) {
    const auto [install, licence, copy, price, amount] = FiguresOf(sw);
    sums.Add(install, licence);
    sums.amount += amount;

    page += "  <tr height='30'>";
    if (on[kSwColNumber]) AppendCenterCell(page, position + 1);
    if (on[kSwColType]) AppendCenterCell(page, ReportTypeName(sw[kSwType]));
    if (on[kSwColName]) AppendCenterCell(page, sw[kSwProduct]);
    if (on[kSwColCompany]) AppendCenterCell(page, sw[kSwCompany]);
    if (on[kSwColInstall]) AppendCenterCell(page, install);
    if (on[kSwColLicence]) AppendCenterCell(page, licence);
    if (on[kSwColCopy]) AppendCenterCell(page, copy);
    // The price box yields two cells, unit price and copies' price, matching its two header cells.
    if (on[kSwColPrice]) {
        AppendPriceCell(page, price);
        AppendPriceCell(page, amount);
    }
    if (on[kSwColRemark]) {
        page += "    <td width='10%' align='center'>";
        // A missing remark becomes a non-breaking space so the cell is not left empty.
        if (sw[kSwEtc] == kMissing)
            page += "&nbsp;";
        else
            AppendEscaped(page, sw[kSwEtc]);
        page += "</td>";
    }
    page += "  </tr>";
}

// The type, name and company columns merge into one cell. It gives the PC count, the number of
// rows in the software list (skipped rows included) and the install total. With only name and
// company on, it spans 2.
void AppendTotalsRow(std::string& page, const CFileRST& result, const std::vector<bool>& on, const Sums& sums) {
    page += "<tr height='30'>";
    if (on[kSwColNumber]) page += "    <td align='center'><b>합 계</td>";
    int nameColumns = on[kSwColType] + on[kSwColName] + on[kSwColCompany];
    if (nameColumns > 0)
        page += Format("<td align='center' colspan = %d><b>총 %d대(PC), SW %d종, %lld개</td>", nameColumns,
                       result.UserInfo().GetRowCount(), result.SwList().GetRowCount(), sums.installs);
    if (on[kSwColInstall]) page += Format("<td align='center'><b>%lld</td>", sums.installs);
    if (on[kSwColLicence]) page += Format("<td align='center'><b>%lld</td>", sums.licences);
    if (on[kSwColCopy]) page += Format("<td align='center'><b>%lld</td>", sums.copies());
    // The price total spans both price columns.
    if (on[kSwColPrice]) page += "<td colspan=2 align='center'><b>" + GroupThousands(sums.amount) + "</b></td>";
    if (on[kSwColRemark]) page += "<td>&nbsp</td>";
    page += "  </tr>";
}

// The licence column shows the complement of the copies' share: a copy ratio of 25 prints 75.00％
// under licence and 25.00％ under copy.
void AppendRatioRow(std::string& page, const std::vector<bool>& on, const Sums& sums) {
    double copyRatio = sums.copyRatio();
    page += "<tr height='30'>";
    // The label spans every shown column up to and including install, so the percentages line up
    // under licence and copy.
    int leading = on[kSwColNumber] + on[kSwColType] + on[kSwColName] + on[kSwColCompany] + on[kSwColInstall];
    if (leading > 0) page += Format("<td align='center' colspan = %d><b>비 율</td>", leading);
    if (on[kSwColLicence]) page += Format("<td align='center'><b>%.2f％</td>", 100.0 - copyRatio);
    if (on[kSwColCopy]) page += Format("<td align='center'><b>%.2f％</td>", copyRatio);
    if (on[kSwColPrice]) page += "<td colspan=2>&nbsp;</td>";
    if (on[kSwColRemark]) page += "<td>&nbsp;</td>";
    page += "  </tr>";
}

}  // namespace

// Writes the header row, one table row per listed software, then the totals and ratio rows and the
// closing notice. After each software row the buffer is handed to `out` and emptied, so only one
// row is held at a time. Everything after the last row goes out in one final Add before Finish.
// `on` must hold kSwColumnCount entries, as BuildPage ensures.
void BuildSwUsagePage(const CFileRST& result, const std::vector<bool>& on, PageOut& out) {
    std::string page;  // UTF-8, handed to `out` row by row
    AppendPageHead(page, "SW별 사용현황", true);
    page += kMainTable;
    page += "  <tr bgcolor='#E6E6FA' height='50'>";
    // A column's header is written only when that column is on, in the same order as the row
    // cells.
    for (int c = 0; c < kSwColumnCount; ++c)
        if (on[c]) page += kSwHeaders[c];
    page += "  </tr>";

    Sums sums;
    const CTableMulti& software = result.SwList();
    for (int k = 0; k < software.GetRowCount(); ++k) {
        const Row& sw = *software.GetRow(k);
        // Shareware and freeware are listed only with the type column; skipped rows leave a gap
        // in the running numbers and add nothing to the sums.
        if (!on[kSwColType] && (sw[kSwType] == "1" || sw[kSwType] == "2")) continue;
        AppendSoftwareRow(page, sw, k, on, sums);
        out.Add(page);
        page.clear();
        out.Spill();
    }
    AppendTotalsRow(page, result, on, sums);
    AppendRatioRow(page, on, sums);

    page += " </table>";
    page += "<table width='100%' cellspacing='0' cellpadding='0' border='0'><tr><td align='center' height='10'> "
            "</td></tr></table><br>";
    page += "</center>";
    page += kNotice;
    page += "</body></html>";
    out.Add(page);
    out.Finish();
}

}  // namespace scx::report
