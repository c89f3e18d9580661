#pragma once
// The columns of a spreadsheet export and which of their values a sheet holds as numbers or dates.
// The workbooks write those as typed cells; the .xls pages leave them for the program to read and
// mark every other value as text, so that both files show the same cells.

#include <optional>
#include <string_view>

namespace scx {

// How a column's values are written. Values that do not read as their kind (a "-" date, an
// empty count) are written as text, as the .xls frame shows them.
enum class SheetCellKind {
    kText,
    kNumber,  // "12", "-3", "0.5": a number cell in the column's number format
    kDate,    // "2026-12-01": a date cell shown as yyyy-mm-dd
    kSize,    // "12.5 KB", "3.0 MB": the number in the unit it is given in, shown with the unit
};

struct SheetColumn {
    std::string_view caption;
    SheetCellKind kind = SheetCellKind::kText;
    std::string_view numberFormat = "0";  // for kNumber: "000" keeps the frame's "001"
};

// "12", "-3", "0.5": plain decimal numbers only, so that "1e5", " 7" or "0x10" stay text.
std::optional<double> PlainNumber(std::string_view text);

struct SheetDate {
    int year, month, day;
};
// "2026-12-01", a day that exists, from 1900 on.
std::optional<SheetDate> PlainDate(std::string_view text);

struct SheetSize {
    double value;
    bool megabytes;
};
// "12.5 KB" or "3.0 MB".
std::optional<SheetSize> PlainSize(std::string_view text);

// True when `value` reads as its column's kind (a number, date or size the sheet holds as such);
// every other value is text.
bool IsTypedValue(const SheetColumn& column, std::string_view value);

}  // namespace scx
