/*
 * Decides which cell values read as a number, a date or a size, so the .xls frame and the workbook
 * type the same values. PlainSize reuses PlainNumber for the part before its unit, and
 * IsTypedValue picks the test by the column's kind.
 */
#include "core/export/sheet_cells.h"

#include <algorithm>
#include <charconv>

namespace scx {

namespace {
constexpr int kMaxExactDigits = 15;  // a double holds 15 significant digits exactly
}  // namespace

std::optional<double> PlainNumber(std::string_view text) {
    // The minus is set aside only for the digit checks; from_chars below parses it with the rest.
    // "-12.50" gives whole "12", fraction "50" and -12.5, while "12.", ".5", "-" and "+1" return
    // nothing.
    std::string_view digits = text.substr(!text.empty() && text[0] == '-' ? 1 : 0);
    size_t point = digits.find('.');
    std::string_view whole = digits.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
    auto allDigits = [](std::string_view s) { return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); };
    if (whole.empty() || !allDigits(whole) || !allDigits(fraction)) return std::nullopt;
    if (point != std::string_view::npos && fraction.empty()) return std::nullopt;
    // Digits on both sides of the point count, the sign not: "1234567890.123456" has 16 and stays
    // text.
    if (static_cast<int>(whole.size() + fraction.size()) > kMaxExactDigits) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<SheetDate> PlainDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto part = [&](size_t at, size_t length) {
        int value = 0;
        auto [end, ec] = std::from_chars(text.data() + at, text.data() + at + length, value);
        return ec == std::errc() && end == text.data() + at + length ? value : -1;
    };
    int year = part(0, 4), month = part(5, 2), day = part(8, 2);
    // A part that is not all digits comes back as -1 and fails here.
    if (year < 1900 || month < 1 || month > 12 || day < 1) return std::nullopt;
    // February allows 29; the leap test then refuses it in 1900 (divisible by 100, not by 400) but
    // not in 2000.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day > kDays[month - 1] || (month == 2 && day == 29 && !leap)) return std::nullopt;
    return SheetDate{year, month, day};
}

std::optional<SheetSize> PlainSize(std::string_view text) {
    // The unit must follow a single space third from the end: "12.5 KB" gives 12.5 in kilobytes,
    // while "12.5KB", "12.5 kb" and "1e3 MB" stay text.
    if (text.size() < 4 || text[text.size() - 3] != ' ') return std::nullopt;
    std::string_view unit = text.substr(text.size() - 2);
    if (unit != "KB" && unit != "MB") return std::nullopt;
    auto value = PlainNumber(text.substr(0, text.size() - 3));
    if (!value) return std::nullopt;
    return SheetSize{*value, unit == "MB"};
}

bool IsTypedValue(const SheetColumn& column, std::string_view value) {
    switch (column.kind) {
        case SheetCellKind::kNumber: return PlainNumber(value).has_value();
        case SheetCellKind::kDate: return PlainDate(value).has_value();
        case SheetCellKind::kSize: return PlainSize(value).has_value();
        case SheetCellKind::kText: break;
    }
    return false;
}

}  // namespace scx
