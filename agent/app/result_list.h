#pragma once
// The agent's result list without its window: the cells of a #SWLIST row, the row numbers, the
// CSV export and the message for a row whose folder is gone.

#include <string>
#include <string_view>
#include <vector>

#include "core/row.h"

namespace scx {

inline constexpr int kResultListColumns = 11;
inline constexpr int kResultListPathColumn = 9;  // "파일경로"
// Headings and widths of the list's columns, "순번" first.
struct ResultListColumn {
    const char* heading;
    int width;
};
extern const ResultListColumn kResultListColumnSpec[kResultListColumns];

// Columns 1 to 10 of the list (구분 … 비고) from the 19 fields of a #SWLIST row; empty with fewer.
// 유형 names SW_TYPE "0" to "4" and shows anything else as stored. The texts are the row's own
// (or fixed names): read in place, they live as long as the row.
std::vector<std::string_view> ResultListCells(const Row& row);

// The export text: per row columns 0 to 9 as RFC 4180 writes them (a cell with a comma, quote, CR
// or LF quoted, its quotes doubled), a leading "=", "+", "-", "@", TAB or CR neutralised by a "'"
// before it (a lone "-" stays), cells joined by "," and each row ended by CR LF. No heading line.
std::string ResultListCsvText(const std::vector<std::vector<std::string>>& rows);

// The file a CSV export chosen as PATH writes: PATH.csv, or PATH itself when it ends in ".csv"
// already (a file picked in the chooser is appended to, not doubled into "a.csv.csv").
std::string CsvExportPath(const std::string& chosenPath);

// Appends the text, then " " and CR LF, to CsvExportPath in code page 949;
// the file is created when missing and kept when it exists. False when it cannot be written.
bool AppendResultListCsv(const std::string& chosenPath, std::string_view text);

// "C:\App\\app.exe 가 존재하지 않습니다." (the file name only when it is neither empty nor "-").
std::string MissingFolderMessage(std::string_view path, std::string_view exeFile);

}  // namespace scx
