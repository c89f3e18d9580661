#pragma once
// Office Open XML workbooks (.xlsx) beside the HTML frame of spreadsheet_export.h: the same title,
// headings, captions and values, but numbers and dates as typed cells, a styled and frozen caption
// row, an autofilter and columns as wide as their Korean text.
//
// A sheet is laid out as the .xls frame lays out its tables: the title in the first row, then per
// block an optional bold heading row (the item's names), the caption row and the data rows, with
// an empty row between blocks. Every export is one sheet: an export of all software of a result
// holds hundreds of blocks, far more than a tab bar shows, and sheet names (31 characters, unique)
// could not carry the item names anyway.

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "core/export/sheet_cells.h"
#include "core/prompter.h"

namespace scx {

struct SheetBlock {
    std::string heading;  // empty: no heading row
    std::vector<std::vector<std::string>> rows;
};

struct SheetExport {
    std::string title;
    std::vector<SheetColumn> columns;
    std::vector<SheetBlock> blocks;
    std::vector<std::vector<std::string>> footer;  // totals: bold, below the filtered rows
};

// The width of a text in column units: two per Hangul or other wide East Asian character, one
// per other character.
int SheetTextWidth(std::string_view utf8);

// The workbook's bytes, made in a temporary folder that is removed again; `created` is the
// creation time the workbook records (an export's moment, also in its name), so the same sheet
// at the same moment gives the same bytes. False with the reason in `error` (when given): a sheet
// past the row limit, a temporary folder that cannot be written.
bool XlsxBytes(const SheetExport& sheet, std::string& bytes, std::string* error = nullptr,
               std::time_t created = std::time(nullptr));

// The workbook as a new file in `folder`, named and written as WriteSpreadsheetExport writes the
// .xls frame (never replacing a file, nothing left behind by a failed write) but ending in ".xlsx".
// Returns the path, or the empty text and the reason in `error`.
std::string WriteXlsxExport(const std::string& folder, const SheetExport& sheet, std::time_t now = std::time(nullptr),
                            std::string* error = nullptr);

// WriteXlsxExport, then the prompter hears "엑셀 저장완료" or "엑셀 저장실패".
std::string SaveXlsxExport(const std::string& folder, const SheetExport& sheet, Prompter& prompter,
                           std::time_t now = std::time(nullptr), std::string* error = nullptr);

}  // namespace scx
