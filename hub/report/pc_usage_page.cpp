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

// One software's row as every PC's table lists it, made once per software in the page's encoding:
// what comes before the serial number ("  <tr>", the cells, the serial cell's start) and after
// it, and the price that enters the sums. A PC's first row goes without the "  <tr>".
constexpr std::string_view kRowStart = "  <tr>";
struct SoftwareCells {
    std::string open;
    std::string close;
    double price = 0;
};

SoftwareCells CellsOf(const Row& sw, const std::vector<bool>& on, PageOut& out) {
    std::string open(kRowStart), close;
    if (on[kPcColType]) AppendCenterCell(open, ReportTypeName(sw[kSwType]));
    if (on[kPcColName]) AppendCenterCell(open, sw[kSwProduct]);
    if (on[kPcColCompany]) AppendCenterCell(open, sw[kSwCompany]);
    if (on[kPcColSerial]) {
        open += kCenterCell;
        close += "</td>";
    }
    const double price = ParseDigitsReal(sw[kSwPrice]);
    if (on[kPcColPrice]) AppendPriceCell(close, price);
    close += "  </tr>";
    return {out.Encoded(open), out.Encoded(close), price};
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
// instead of one per PC, so the table is read once. Records of a software or a PC not listed are
// left out.
RecordsByPc GroupRecords(const CTableMulti& history, const IdLookup& pcIds, int groups, const IdLookup& softwareIds) {
    struct Kept {
        RecordsByPc::Record record;
        int group;
    };
    std::vector<Kept, LargePageAllocator<Kept>> kept;
    kept.reserve(static_cast<size_t>(history.GetRowCount()));
    RecordsByPc grouped;
    grouped.first.assign(static_cast<size_t>(groups) + 1, 0);
    for (int i = 0; i < history.GetRowCount(); ++i) {
        const Row& record = *history.GetRow(i);
        const int software = softwareIds.Find(record[kHistSwId]);
        if (software < 0) continue;  // a record of a software no longer listed
        const int group = pcIds.Find(record[kHistUserId]);
        if (group < 0) continue;
        const CellView serial = record[kHistSerialNo];
        kept.push_back({{serial.data(), static_cast<std::uint32_t>(serial.size()), static_cast<std::uint32_t>(software)},
                        group});
        ++grouped.first[static_cast<size_t>(group) + 1];
    }
    for (size_t g = 1; g < grouped.first.size(); ++g) grouped.first[g] += grouped.first[g - 1];
    std::vector<size_t> next(grouped.first.begin(), grouped.first.end() - 1);
    grouped.records.resize(kept.size());
    for (const Kept& k : kept) grouped.records[next[static_cast<size_t>(k.group)]++] = k.record;
    return grouped;
}

// The text of each PC's table that does not depend on the PC, in the page's encoding.
struct TableTexts {
    std::string head;      // the table, its header row and the start of the first row
    std::string sumLabel;  // the total row between its column span and its count
    std::string sumUnit;   // after the count
};

TableTexts TableTextsOf(const std::vector<bool>& on, PageOut& out) {
    std::string head(kMainTable);
    head += "  <tr height='30' bgcolor='#E6E6FA'>";
    for (int c = 0; c < kPcColumnCount; ++c)
        if (on[c]) head += kPcHeaders[c];
    head += "  </tr>  <tr height='30'>";
    return {out.Encoded(head), out.Encoded("' align='center'><b>합 계 : "), out.Encoded("개</b></td>")};
}

void AddSpanCellStart(PageOut& out, long long rowspan) {
    out.AddEncoded("    <td align='center' rowspan='");
    out.AddEncoded(std::to_string(rowspan));
    out.AddEncoded("'>");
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

    const TableTexts texts = TableTextsOf(on, out);
    std::string page;  // UTF-8, the page's head and its end
    AppendPageHead(page, "PC별 사용현황", false);
    out.Add(page);
    page.clear();

    const RecordsByPc::Record* recordsEnd = grouped.records.data() + grouped.records.size();
    long long grandCount = 0;
    double grandSum = 0;
    for (int p = 0; p < pcs.GetRowCount(); ++p) {
        const Row& pc = *pcs.GetRow(p);
        const size_t group = static_cast<size_t>(groupOfPc[static_cast<size_t>(p)]);
        const RecordsByPc::Record* records = grouped.records.data() + grouped.first[group];
        const long long count = static_cast<long long>(grouped.first[group + 1] - grouped.first[group]);
        double priceSum = 0;

        out.AddEncoded(texts.head);
        if (on[kPcColGroup]) {
            AddSpanCellStart(out, count > 0 ? count : 1);
            out.AddEscaped(pc[kUserGroupName]);
            out.AddEncoded("</td>");
        }
        if (on[kPcColUser]) {
            AddSpanCellStart(out, count > 0 ? count : 1);
            out.AddEscaped(pc[kUserUserName]);
            out.AddEncoded("<br>(");
            out.AddEscaped(pc[kUserPcName]);
            out.AddEncoded(")<br>");
            out.AddEscaped(pc[kUserPcIp]);
            out.AddEncoded("</td>");
        }
        if (count == 0) {
            for (int c = kPcColType; c < kPcColumnCount; ++c)
                if (on[c]) out.AddEncoded("    <td align='center'>&nbsp;</td>");
            out.AddEncoded("  </tr>");
        }
        for (long long e = 0; e < count; ++e) {
            // The serial numbers lie all over the table: ask for those a few rows on while this one is written.
            if (records + e + kAhead < recordsEnd) __builtin_prefetch(records[e + kAhead].serial);
            const SoftwareCells& sw = cells[records[e].software];
            out.AddEncoded(std::string_view(sw.open).substr(e == 0 ? kRowStart.size() : 0));
            if (on[kPcColSerial]) out.AddEscaped(std::string_view(records[e].serial, records[e].serialSize));
            out.AddEncoded(sw.close);
            priceSum += sw.price;
            out.Spill();
        }

        out.AddEncoded("  <tr>    <td height='30' colspan='");
        out.AddEncoded(std::to_string(on[kPcColPrice] ? shown - 1 : shown));
        out.AddEncoded(texts.sumLabel);
        out.AddEncoded(std::to_string(count));
        out.AddEncoded(texts.sumUnit);
        if (on[kPcColPrice]) {
            out.AddEncoded("<td height='30' align='center'><b>");
            out.AddEncoded(GroupThousands(priceSum));
            out.AddEncoded("</b>");
        }
        out.AddEncoded("  </tr>  </table><table width='100%' cellspacing='0' cellpadding='0' border='0'>"
                       "  <tr><td align='center' height='10'> </td></tr></table>");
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
