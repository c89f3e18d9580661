/*
 * Builds the per-software and per-PC install exports from a result's software list, PC list and
 * install history. ForEachInstallBlock does the join once: it indexes the partner table by ID,
 * buckets the chosen history rows by item ID, then walks the requested item rows, with one
 * callback per heading and one per record row. BuildInstallExportSheet collects these into a
 * SheetExport for a workbook, and AppendInstallExportBody writes them as HTML tables for the .xls
 * frame. ExportInstallRecords checks the folder and that at least one row is valid before taking
 * either path.
 */
#include "hub/report/install_export.h"

#include <unordered_map>
#include <unordered_set>

#include "core/docs/record_fields.h"
#include "core/list_texts.h"
#include "core/text_util.h"
#include "core/export/html_text.h"
#include "core/export/spreadsheet_export.h"
#include "core/export/xlsx_export.h"

namespace scx {

using namespace scx::fields;

namespace {

// Used both as the heading's column span and as the size of the value vector; both column lists
// below have exactly this many entries.
constexpr int kBlockColumns = 11;

constexpr SheetColumn kRowNumber{"순번", SheetCellKind::kNumber, "000"};
const std::vector<SheetColumn> kPerSoftwareColumns = {
    kRowNumber, {"회사(부서)명"}, {"사용자명"}, {"컴퓨터명"}, {"IP"}, {"실행파일명"}, {"파일경로"},
    {"설치일", SheetCellKind::kDate}, {"최종사용일", SheetCellKind::kDate}, {"제품시리얼"}, {"PC종류"}};
// "실팽파일명" is the caption the sheet has always shown.
const std::vector<SheetColumn> kPerPcColumns = {
    kRowNumber, {"구분"}, {"유형"}, {"저작권사"}, {"프로그램명"}, {"실팽파일명"}, {"파일경로"},
    {"설치일", SheetCellKind::kDate}, {"최종사용일", SheetCellKind::kDate}, {"제품시리얼"}, {"비고"}};

// Only "0" and "1" have names; anything else, empty text included, shows as "-".
std::string_view PcKindName(std::string_view kinds) {
    if (kinds == "0") return "브랜드";
    if (kinds == "1") return "조립";
    return "-";
}

// PC or software rows by ID, which both keep in the same column.
static_assert(static_cast<int>(kUserId) == static_cast<int>(kSwId));
// Keys are views into the table's cells, so the table must outlive the map; a later row with the
// same ID replaces an earlier one.
std::unordered_map<std::string_view, const Row*> RowsById(const CTableMulti& table) {
    std::unordered_map<std::string_view, const Row*> byId;
    byId.reserve(static_cast<size_t>(table.GetRowCount()));
    for (int i = 0; i < table.GetRowCount(); ++i) byId[(*table.GetRow(i))[kSwId]] = table.GetRow(i);
    return byId;
}

}  // namespace

std::string_view InstallExportTitle(InstallExportKind kind) {
    return kind == InstallExportKind::kPerSoftware ? "SW별 설치내역" : "PC별 설치내역";
}

// The number counts from 1, so "012" gives row 11; a value of 0 or less, or one above 0x7fffffff,
// gives -1.
int TableRowOfRowNumber(std::string_view rowNumber) {
    long long value = ParseDigits(rowNumber);
    return value <= 0 || value > 0x7fffffff ? -1 : static_cast<int>(value - 1);
}

namespace {

// Hands each chosen item's block to `block`: its heading, then the values of each of its rows (a
// view that holds until the next row), so neither export keeps a text per value of a million
// records.
template <typename OnBlock, typename OnRow>
void ForEachInstallBlock(InstallExportKind kind, const CFileRST& result, const std::vector<int>& rows,
                         const std::vector<int>* records, const OnBlock& onBlock, const OnRow& onRow) {
    bool perSoftware = kind == InstallExportKind::kPerSoftware;
    // Per software the items are the software list and the partners are the PCs; per PC the two
    // swap roles.
    const CTableMulti& items = perSoftware ? static_cast<const CTableMulti&>(result.SwList()) : result.UserInfo();
    const CTableMulti& history = result.PcHistory();
    // Partners by ID, and each item's install records in table order, gathered in one pass.
    auto partners = RowsById(perSoftware ? static_cast<const CTableMulti&>(result.UserInfo()) : result.SwList());
    std::unordered_map<std::string_view, std::vector<std::pair<const Row*, const Row*>>> recordsByItem;
    std::unordered_set<int> chosen;
    // The set turns the per-record membership test into a lookup; chosen indices outside the
    // history table never match.
    if (records) chosen.insert(records->begin(), records->end());
    for (int i = 0; i < history.GetRowCount(); ++i) {
        // With no `records`, every history row is taken.
        if (records && !chosen.count(i)) continue;
        const Row& record = *history.GetRow(i);
        auto partner = partners.find(record[perSoftware ? kHistUserId : kHistSwId]);
        if (partner == partners.end()) continue;  // its PC or software is gone
        // Keyed by the record's item-side ID, so each item's list keeps history table order.
        recordsByItem[record[perSoftware ? kHistSwId : kHistUserId]].emplace_back(&record, partner->second);
    }

    // Reused for every row; each assignment below replaces all eleven views, and the first one
    // points into `number`.
    std::vector<std::string_view> values(kBlockColumns);
    for (int row : rows) {
        // An out-of-range row gets no block at all, not even a heading.
        if (row < 0 || row >= items.GetRowCount()) continue;
        const Row& item = *items.GetRow(row);
        const auto& [first, second] = perSoftware ? std::pair(item[kSwCompany], item[kSwProduct])
                                                   : std::pair(item[kUserUserName], item[kUserPcIp]);
        // The heading is sent before the records are looked up, so an item without records still
        // gets a block with no rows.
        onBlock(std::string(first) + " " + std::string(second));
        auto found = recordsByItem.find(item[kSwId]);
        if (found == recordsByItem.end()) continue;
        int n = 0;
        for (const auto& [record, partner] : found->second) {
            // Numbering restarts with each block: "001", "002" and so on.
            const std::string number = ZeroPad(3, ++n);
            const Row& r = *record;
            const Row& p = *partner;
            if (perSoftware)
                values = {number, p[kUserGroupName], p[kUserUserName], p[kUserPcName], p[kUserPcIp], r[kHistExeFile],
                          r[kHistPath], r[kHistInstallDate], r[kHistCreateDate], r[kHistSerialNo],
                          PcKindName(p[kUserPcKinds])};
            else
                values = {number, p[kSwGubun], SwTypeName(p[kSwType]).value_or(kMissing), p[kSwCompany],
                          p[kSwProduct], r[kHistExeFile], r[kHistPath], r[kHistInstallDate], r[kHistCreateDate],
                          r[kHistSerialNo], p[kSwEtc] == kMissing ? std::string_view() : p[kSwEtc]};
            onRow(values);
        }
    }
}

// The blocks as the .xls frame's tables, appended to `body`.
void AppendInstallExportBody(std::string& body, InstallExportKind kind, const CFileRST& result,
                             const std::vector<int>& rows, const std::vector<int>* records) {
    const std::vector<SheetColumn>& columns = kind == InstallExportKind::kPerSoftware ? kPerSoftwareColumns : kPerPcColumns;
    std::vector<std::string_view> captions;
    for (const SheetColumn& column : columns) captions.push_back(column.caption);
    bool open = false;
    // Closes a block's table only when one is open; it runs before each heading and once at the
    // end, so an export without blocks adds no "</table>".
    auto closeTable = [&] {
        if (open) body += "</table>\n\r";
    };
    ForEachInstallBlock(
        kind, result, rows, records,
        [&](const std::string& heading) {
            closeTable();
            // The heading is the item's names, from outside as the values are.
            body += Format("<br><table><tr><td colspan=%d align=left", kBlockColumns);
            body += kTextCellAttributes;
            body += "><bold>";
            AppendEscaped(body, heading);
            body += "</td></tr></table>\n\r";
            body += "<table border=1>";
            AppendExportHeaderRow(body, captions);
            open = true;
        },
        [&](const std::vector<std::string_view>& values) { AppendExportDataRow(body, columns, values); });
    closeTable();
}

}  // namespace

SheetExport BuildInstallExportSheet(InstallExportKind kind, const CFileRST& result, const std::vector<int>& rows,
                                    const std::vector<int>* records) {
    bool perSoftware = kind == InstallExportKind::kPerSoftware;
    SheetExport sheet{std::string(InstallExportTitle(kind)), perSoftware ? kPerSoftwareColumns : kPerPcColumns, {}, {}};
    ForEachInstallBlock(
        kind, result, rows, records,
        [&](std::string heading) { sheet.blocks.emplace_back().heading = std::move(heading); },
        [&](const std::vector<std::string_view>& values) {
            // The row is built from the views right away, because the view of the row number is
            // only valid until the next row.
            sheet.blocks.back().rows.emplace_back(values.begin(), values.end());
        });
    return sheet;
}

std::string BuildInstallExportBody(InstallExportKind kind, const CFileRST& result, const std::vector<int>& rows,
                                   const std::vector<int>* records) {
    std::string body;
    AppendInstallExportBody(body, kind, result, rows, records);
    return body;
}

std::string ExportInstallRecords(InstallExportKind kind, const CFileRST& result, const std::vector<int>& rows,
                                 const std::string& folder, Prompter& prompter, std::string* error,
                                 const std::vector<int>* records, ExportFormat format) {
    // No message is shown here; the empty result only signals that nothing was written.
    if (folder.empty()) return {};  // the folder chooser was cancelled
    const CTable& items = kind == InstallExportKind::kPerSoftware ? static_cast<const CTable&>(result.SwList())
                                                                   : result.UserInfo();
    bool any = false;
    // One row inside the table is enough to go on; the other rows are skipped later, block by
    // block.
    for (int row : rows) any = any || (row >= 0 && row < items.GetRowCount());
    if (!any) {
        prompter.ShowMessage(kExportNoItem);
        return {};
    }
    // The workbook path builds the whole sheet in memory; the .xls path below streams the blocks
    // straight into the page text.
    if (format == ExportFormat::kXlsx)
        return SaveXlsxExport(folder, BuildInstallExportSheet(kind, result, rows, records), prompter,
                              std::time(nullptr), error);
    std::string_view title = InstallExportTitle(kind);
    std::string text = ExportHead(title, 4);
    AppendInstallExportBody(text, kind, result, rows, records);
    // Both paths take the current time as the save time.
    return SaveSpreadsheetExport(folder, title, text, prompter, std::time(nullptr), error);
}

}  // namespace scx
