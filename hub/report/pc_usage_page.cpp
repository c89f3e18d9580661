// "PC별 사용현황": one table per PC listing its software, a total per PC and a grand total.

#include <cstdint>

#include "core/docs/record_fields.h"
#include "core/large_pages.h"
#include "core/text_util.h"
#include "core/export/html_text.h"
#include "hub/report/id_lookup.h"
#include "hub/report/report_page.h"
#include "hub/report/usage_report.h"

namespace scx::report {

using namespace scx::fields;

namespace {

constexpr std::string_view kPcHeaders[kPcColumnCount] = {
    "    <td align='center'>회사(부서)명</td>", "    <td align='center'>사용자</td>",
    "    <td align='center'>유형</td>",         "    <td align='center'>SW명</td>",
    "    <td align='center'>저작사</td>",       "    <td align='center'>제품시리얼</td>",
    "    <td align='center'>소비자가</td>",
};

// The cells of one software as every PC's table lists it, made once per software in the page's
// encoding: those before the serial number, those after it, and the price that enters the sums.
struct SoftwareCells {
    std::string head;
    std::string tail;
    double price = 0;
};

SoftwareCells CellsOf(const Row& sw, const std::vector<bool>& on, PageOut& out) {
    std::string head, tail;
    if (on[kPcColType]) AppendCenterCell(head, ReportTypeName(sw[kSwType]));
    if (on[kPcColName]) AppendCenterCell(head, sw[kSwProduct]);
    if (on[kPcColCompany]) AppendCenterCell(head, sw[kSwCompany]);
    const double price = ParseDigitsReal(sw[kSwPrice]);
    if (on[kPcColPrice]) AppendPriceCell(tail, price);
    return {out.Encoded(head), out.Encoded(tail), price};
}

// The install records a page lists, grouped by PC: those of group g are records[first[g]] up to
// records[first[g + 1]], in table order, each with its serial number and its software's cells.
struct RecordsByPc {
    struct Record {
        const char* serial;
        std::uint32_t serialSize;
        std::uint32_t software;
    };
    // A million records: a fresh process faults these in 2 MB at a time.
    std::vector<Record, LargePageAllocator<Record>> records;
    std::vector<size_t> first;
};

// Groups the records by the groups `pcIds` gives their PC IDs: a counting sort, one list for all
// instead of one per PC, with no list per record in between (the IDs are looked up again rather
// than kept: that costs less than fresh memory). Records of a software or a PC not listed are
// left out.
RecordsByPc GroupRecords(const CTableMulti& history, const IdLookup& pcIds, int groups, const IdLookup& softwareIds) {
    auto place = [&](const Row& record, int& group, int& software) {
        software = softwareIds.Find(record[kHistSwId]);  // -1: a record of a software no longer listed
        group = software < 0 ? -1 : pcIds.Find(record[kHistUserId]);
        return group >= 0;
    };
    RecordsByPc grouped;
    grouped.first.assign(static_cast<size_t>(groups) + 1, 0);
    int group = -1, software = -1;
    for (int i = 0; i < history.GetRowCount(); ++i)
        if (place(*history.GetRow(i), group, software)) ++grouped.first[static_cast<size_t>(group) + 1];
    for (size_t g = 1; g < grouped.first.size(); ++g) grouped.first[g] += grouped.first[g - 1];
    std::vector<size_t> next(grouped.first.begin(), grouped.first.end() - 1);
    grouped.records.resize(grouped.first.back());
    for (int i = 0; i < history.GetRowCount(); ++i) {
        const Row& record = *history.GetRow(i);
        if (!place(record, group, software)) continue;
        const CellView serial = record[kHistSerialNo];
        grouped.records[next[static_cast<size_t>(group)]++] = {serial.data(), static_cast<std::uint32_t>(serial.size()),
                                                               static_cast<std::uint32_t>(software)};
    }
    return grouped;
}

void AddRecordCells(PageOut& out, const RecordsByPc::Record& record, const std::vector<SoftwareCells>& cells,
                    const std::vector<bool>& on, double& priceSum) {
    const SoftwareCells& sw = cells[record.software];
    out.AddEncoded(sw.head);
    if (on[kPcColSerial]) {
        out.AddEncoded(kCenterCell);
        out.AddEscaped(std::string_view(record.serial, record.serialSize));
        out.AddEncoded("</td>");
    }
    out.AddEncoded(sw.tail);
    priceSum += sw.price;
}

}  // namespace

void BuildPcUsagePage(const CFileRST& result, const std::vector<bool>& on, PageOut& out) {
    const CTableMulti& pcs = result.UserInfo();
    const CTableMulti& software = result.SwList();
    const CTableMulti& history = result.PcHistory();

    // Software cells by ID (a later duplicate replaces an earlier one); PCs of one ID share a group.
    std::vector<SoftwareCells> cells;
    cells.reserve(static_cast<size_t>(software.GetRowCount()));
    IdLookup softwareIds(static_cast<size_t>(software.GetRowCount()));
    for (int i = 0; i < software.GetRowCount(); ++i) {
        const Row& row = *software.GetRow(i);
        cells.push_back(CellsOf(row, on, out));
        softwareIds.Set(row[kSwId], i);
    }
    IdLookup pcIds(static_cast<size_t>(pcs.GetRowCount()));
    std::vector<int> groupOfPc(static_cast<size_t>(pcs.GetRowCount()));
    int groups = 0;
    for (int p = 0; p < pcs.GetRowCount(); ++p) {
        const CellView id = (*pcs.GetRow(p))[kUserId];
        int group = pcIds.Find(id);
        if (group < 0) pcIds.Set(id, group = groups++);
        groupOfPc[static_cast<size_t>(p)] = group;
    }
    const RecordsByPc grouped = GroupRecords(history, pcIds, groups, softwareIds);

    constexpr long long kAhead = 8;
    int shown = 0;
    for (int c = 0; c < kPcColumnCount; ++c) shown += on[c];

    // Text around the records goes through `page` (UTF-8) and then to `out`.
    std::string page;
    AppendPageHead(page, "PC별 사용현황", false);

    long long grandCount = 0;
    double grandSum = 0;
    for (int p = 0; p < pcs.GetRowCount(); ++p) {
        const Row& pc = *pcs.GetRow(p);
        const size_t group = static_cast<size_t>(groupOfPc[static_cast<size_t>(p)]);
        const RecordsByPc::Record* records = grouped.records.data() + grouped.first[group];
        const long long count = static_cast<long long>(grouped.first[group + 1] - grouped.first[group]);
        long long rowspan = count > 0 ? count : 1;
        double priceSum = 0;

        page += kMainTable;
        page += "  <tr height='30' bgcolor='#E6E6FA'>";
        for (int c = 0; c < kPcColumnCount; ++c)
            if (on[c]) page += kPcHeaders[c];
        page += "  </tr>";

        page += "  <tr height='30'>";
        if (on[kPcColGroup]) {
            page += Format("    <td align='center' rowspan='%lld'>", rowspan);
            AppendEscaped(page, pc[kUserGroupName]);
            page += "</td>";
        }
        if (on[kPcColUser]) {
            page += Format("    <td align='center' rowspan='%lld'>", rowspan);
            AppendEscaped(page, pc[kUserUserName]);
            page += "<br>(";
            AppendEscaped(page, pc[kUserPcName]);
            page += ")<br>";
            AppendEscaped(page, pc[kUserPcIp]);
            page += "</td>";
        }
        if (count == 0) {
            for (int c = kPcColType; c < kPcColumnCount; ++c)
                if (on[c]) page += "    <td align='center'>&nbsp;</td>";
        }
        out.Add(page);
        page.clear();
        if (count > 0) AddRecordCells(out, records[0], cells, on, priceSum);
        out.AddEncoded("  </tr>");
        for (long long e = 1; e < count; ++e) {
            out.AddEncoded("  <tr>");
            // The serial numbers lie all over the table: ask for those a few rows on while this one is written.
            if (on[kPcColSerial] && e + kAhead < count) __builtin_prefetch(records[e + kAhead].serial);
            AddRecordCells(out, records[e], cells, on, priceSum);
            out.AddEncoded("  </tr>");
            out.Spill();
        }

        page += "  <tr>";
        if (on[kPcColPrice])
            page += Format("    <td height='30' colspan='%d' align='center'><b>합 계 : %lld개</b></td>"
                           "<td height='30' align='center'><b>%s</b>",
                           shown - 1, count, GroupThousands(priceSum).c_str());
        else
            page += Format("    <td height='30' colspan='%d' align='center'><b>합 계 : %lld개</b></td>", shown, count);
        page += "  </tr>";
        page += "  </table>";
        page += "<table width='100%' cellspacing='0' cellpadding='0' border='0'>";
        page += "  <tr><td align='center' height='10'> </td></tr>";
        page += "</table>";
        out.Add(page);
        page.clear();
        out.Spill();
        grandCount += count;
        grandSum += priceSum;
    }

    page += "<br>";
    page += "<table width='100%' cellspacing='0' cellpadding='0' style='border:1px solid #000000'  bgcolor='#E6E6FA'>";
    page += "  <tr>";
    if (on[kPcColPrice])
        page += Format("    <td height='40' align='center' class='total'>총 합계 : %lld개</td>"
                       "<td height='40' align='center' class='total'><b>%s</b></td>",
                       grandCount, GroupThousands(grandSum).c_str());
    else
        page += Format("    <td height='40' align='center' class='total'>총 합계 : %lld개</td>", grandCount);
    page += "  </tr>";
    page += "</table>";
    page += "</center>";
    page += kNotice;
    page += "</body>";
    page += "</html>";
    out.Add(page);
    out.Finish();
}

}  // namespace scx::report
