#pragma once
// Text utilities of record files: fields, digits, thousands, stamps. Texts are UTF-8. The case
// folding and formatting every layer needs are in base/text.h.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace scx {

// The missing-value marker: no field of a record file is ever empty.
inline constexpr std::string_view kMissing = "-";

// Splits `text` on `separator` (which may be longer than one character). Every empty field
// becomes "-"; a separator at the very end gives no trailing field; the empty text gives none.
void SplitFields(std::string_view text, std::string_view separator, std::vector<std::string>& fields);
std::vector<std::string> SplitFields(std::string_view text, std::string_view separator);
// Calls `visit` with each field SplitFields would give, in order, without making them.
template <typename Visit>
void ForEachField(std::string_view text, std::string_view separator, const Visit& visit) {
    if (text.empty()) return;
    auto add = [&visit](std::string_view field) {
        // A zero byte ends the text where the file is read, so a field starting with one is empty.
        visit(field.empty() || field.front() == '\0' ? kMissing : field);
    };
    if (separator.empty()) {
        add(text);
        return;
    }
    // A one-character separator (TAB) is searched for as a character, which is much faster.
    size_t pos = 0;
    while (true) {
        size_t hit = separator.size() == 1 ? text.find(separator[0], pos) : text.find(separator, pos);
        if (hit == std::string_view::npos) {
            if (pos < text.size()) add(text.substr(pos));
            return;
        }
        add(text.substr(pos, hit - pos));
        pos = hit + separator.size();
    }
}

// Line breaks and tabs become spaces (CR LF first, then TAB, then LF; a lone CR stays).
std::string FlattenText(std::string_view text);

// Removes "?" and the symbol characters that must not take part in product-name keys.
std::string StripSymbols(std::string_view text);

// Major part of a version: trimmed, "," made ".", cut before the first "." unless that "." comes
// first ("10, 0, 1, 2" -> "10", "6.1.7600" -> "6", ".5" -> ".5").
std::string MajorVersion(std::string_view version);

// Value of a text of decimal digits only; the empty text is 0, anything else -1. Values too
// large for 64 bits saturate.
long long ParseDigits(std::string_view text);
double ParseDigitsReal(std::string_view text);

// "%d" of the value, padded on the left with "0" up to `width`.
std::string ZeroPad(int width, long long value);

// "," between groups of three digits; the real number is first rounded to a whole number.
std::string GroupThousands(double value);
std::string GroupThousands(std::string_view digits);

// Sorts digit texts by value; texts that are not numbers go last and come back as "-1".
void SortNumericStrings(std::vector<std::string>& values);
void SortIntegers(std::vector<std::uint64_t>& values, bool ascending);

// Local date "%Y%m%d", or with the time "%Y%m%d_%H%M%S".
std::string NowStamp(bool withTime);

}  // namespace scx
