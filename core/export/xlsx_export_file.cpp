// The workbook as a file: whatever made its bytes, written and announced as the .xls frame is.

#include "core/export/spreadsheet_export.h"
#include "core/export/xlsx_export.h"

namespace scx {

std::string WriteXlsxExport(const std::string& folder, const SheetExport& sheet, std::time_t now, std::string* error) {
    std::string bytes;
    if (!XlsxBytes(sheet, bytes, error, now)) return {};
    return WriteNewExportFile(folder, sheet.title, ExportExtension(ExportFormat::kXlsx), bytes, now, error);
}

std::string SaveXlsxExport(const std::string& folder, const SheetExport& sheet, Prompter& prompter, std::time_t now,
                           std::string* error) {
    return AnnounceExport(WriteXlsxExport(folder, sheet, now, error), prompter);
}

}  // namespace scx
