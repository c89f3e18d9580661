/*
 * Builds the file search's export from the found rows, either as escaped HTML text in the shared
 * spreadsheet frame or as a workbook sheet. SaveFileSearchExport chooses between the two by
 * format, writes the file, and tells the prompter how it went.
 */
#include "agent/search/file_search_export.h"

#include "core/export/spreadsheet_export.h"

namespace scx {

namespace {
// The size column is marked as a size, so the sheet stores it as a number, not as the "1.5 KB"
// text.
const std::vector<SheetColumn> kColumns = {{"파일명"}, {"크기", SheetCellKind::kSize}, {"위치"}};
}  // namespace

std::string FileSearchExportText(const std::vector<FoundFileRow>& rows) {
    std::string body = "<table border=1>";
    std::vector<std::string_view> captions;
    for (const SheetColumn& column : kColumns) captions.push_back(column.caption);
    AppendExportHeaderRow(body, captions);
    // Each row follows the column order of kColumns: name, size, folder.
    for (const auto& row : rows) AppendExportDataRow(body, kColumns, {row.name, row.size, row.folder}, "\r\n");
    body += "</table>\n\r";
    return ExportHead(kFileSearchExportTitle, 8) + body;
}

SheetExport FileSearchExportSheet(const std::vector<FoundFileRow>& rows) {
    // There is one block, which starts empty; every row goes into it.
    SheetExport sheet{kFileSearchExportTitle, kColumns, {{}}, {}};
    for (const auto& row : rows) sheet.blocks[0].rows.push_back({row.name, row.size, row.folder});
    return sheet;
}

std::string SaveFileSearchExport(const std::string& folder, const std::vector<FoundFileRow>& rows, Prompter& prompter,
                                 ExportFormat format, std::time_t now) {
    // An empty list stops here, before any writer or file is touched.
    if (rows.empty()) {
        prompter.ShowMessage(kExportNothingToSave);
        return {};
    }
    std::string path = format == ExportFormat::kXlsx
                           ? WriteXlsxExport(folder, FileSearchExportSheet(rows), now)
                           : WriteSpreadsheetExport(folder, kFileSearchExportTitle, FileSearchExportText(rows), now);
    // The writers return an empty path when they fail.
    if (path.empty())
        prompter.ShowMessage(kExportFailed);
    else
        prompter.ShowInformation(std::string(kExportSaved) + "\n" + path);  // says where it went
    return path;
}

}  // namespace scx
