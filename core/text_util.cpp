/*
 * Splits record-file fields, flattens and strips text, and parses digit-only texts into numbers.
 * It also trims version texts to their major part, groups digits by thousands, sorts digit texts
 * by value and stamps the local date. Field splitting goes through the ForEachField template,
 * whose visitor sees each field with empty fields already turned into "-". The numeric helpers use
 * -1 as the result for a text that is not a number, and SortNumericStrings depends on that.
 */
#include "core/text_util.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "base/utf8.h"

namespace scx {

void SplitFields(std::string_view text, std::string_view separator, std::vector<std::string>& fields) {
    fields.clear();
    // One allocation for the list: count the fields first.
    size_t count = 0;
    // The first pass only counts the fields, so the reserve below sizes the list exactly and the
    // second pass never reallocates.
    ForEachField(text, separator, [&count](std::string_view) { ++count; });
    fields.reserve(count);
    ForEachField(text, separator, [&fields](std::string_view field) { fields.emplace_back(field); });
}

std::vector<std::string> SplitFields(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    SplitFields(text, separator, fields);
    return fields;
}

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    size_t pos = 0;
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // matched again.
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
    return text;
}

bool IsStrippedSymbol(char32_t c) {
    // The set is searched linearly for every code point, which is one reason for the ASCII fast
    // path in StripSymbols.
    static constexpr char32_t kSymbols[] = {
        U'?',    0x00E6, 0x00C6, 0x00F8, 0x00D8, 0x00D7, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00BD,
        0x00BC, 0x00A1, 0x2592, 0x2502, 0x2524, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500,
        0x253C, 0x00A4, 0x00F0, 0x00D0, 0x0131, 0x2518, 0x250C, 0x00DF, 0x00FE, 0x00DE, 0x00B4,
        0x2261, 0x00B1, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9,
        0x00B3, 0x00B2, 0x25A0};
    return std::find(std::begin(kSymbols), std::end(kSymbols), c) != std::end(kSymbols);
}

}  // namespace

std::string FlattenText(std::string_view text) {
    // CR LF is replaced first so that the pair becomes one space, not two; the later passes only
    // turn the remaining TAB and LF characters into spaces.
    std::string out = ReplaceAll(std::string(text), "\r\n", " ");
    std::replace(out.begin(), out.end(), '\t', ' ');
    std::replace(out.begin(), out.end(), '\n', ' ');
    return out;
}

std::string StripSymbols(std::string_view text) {
    // Product names are mostly ASCII, where "?" is the only symbol to strip; those texts skip the
    // code-point walk, which every checklist row would otherwise pay for.
    auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    // An ASCII-only text without "?" has nothing to strip, so it is returned as a plain copy.
    if (std::all_of(text.begin(), text.end(), ascii) && text.find('?') == std::string_view::npos)
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    ForEachCodePoint(text, [&out](char32_t c, std::string_view raw) {
        // Each code point that is kept is appended as its original bytes, so the rest of the text
        // keeps its encoding.
        if (!IsStrippedSymbol(c)) out.append(raw);
    });
    return out;
}

std::string MajorVersion(std::string_view version) {
    size_t b = version.find_first_not_of(' ');
    size_t e = version.find_last_not_of(' ');
    // A text of spaces only gives the empty text. Example: "  7 " gives "7", which has no dot and
    // so is returned whole.
    std::string text(b == std::string_view::npos ? std::string_view() : version.substr(b, e - b + 1));
    for (char& c : text)
        if (c == ',') c = '.';
    size_t dot = text.find('.');
    // A dot at position 0 is left alone, so the text is not cut down to nothing.
    if (dot != std::string::npos && dot != 0) text.resize(dot);
    return text;
}

long long ParseDigits(std::string_view text) {
    constexpr long long kMax = std::numeric_limits<long long>::max();
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        int digit = c - '0';
        // Once the value would pass the maximum it is pinned there, and the pin holds for later
        // digits because kMax always exceeds (kMax - digit) / 10. Example: "12a" returns -1 at the
        // "a", whatever came before it.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return value;
}

double ParseDigitsReal(std::string_view text) {
    double value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1.0;
        // Unlike ParseDigits there is no saturation here: a very long digit text simply loses
        // precision in the double.
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string ZeroPad(int width, long long value) {
    std::string text = std::to_string(value);
    // A width of 0 or 1, or a text already at least `width` long, is left unpadded. Example: width
    // 4 and value 7 give "0007".
    if (width > 1 && text.size() < static_cast<size_t>(width)) text.insert(0, width - text.size(), '0');
    return text;
}

std::string GroupThousands(std::string_view digits) {
    // The sign stays in front of the groups ("-1,234", never "-,123").
    std::string_view sign;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        sign = digits.substr(0, 1);
        digits.remove_prefix(1);
    }
    // The leading group holds what is left over after the groups of three from the right.
    size_t lead = digits.size() > 3 ? (digits.size() - 1) % 3 + 1 : digits.size();
    std::string result(sign);
    result.append(digits.substr(0, lead));
    for (size_t pos = lead; pos < digits.size(); pos += 3) {
        result += ',';
        result.append(digits.substr(pos, 3));
    }
    return result;
}

std::string GroupThousands(double value) {
    // Infinity and NaN are formatted but not grouped, since their text holds no digits; "%.f"
    // rounds finite values to a whole number first.
    if (!std::isfinite(value)) return Format("%.f", value);
    return GroupThousands(Format("%.f", value));
}

void SortIntegers(std::vector<std::uint64_t>& values, bool ascending) {
    if (ascending)
        std::sort(values.begin(), values.end());
    else
        std::sort(values.begin(), values.end(), std::greater<>());
}

void SortNumericStrings(std::vector<std::string>& values) {
    std::vector<std::uint64_t> numbers;
    numbers.reserve(values.size());
    // A non-number's -1 becomes the largest unsigned value, so it sorts after every real value and
    // turns back into "-1" when cast back below. A saturated value is kMax, which still sorts
    // before it.
    for (const auto& v : values) numbers.push_back(static_cast<std::uint64_t>(ParseDigits(v)));
    SortIntegers(numbers, true);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = std::to_string(static_cast<long long>(numbers[i]));
}

std::string NowStamp(bool withTime) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    // The longest stamp, "YYYYmmdd_HHMMSS", is 15 characters, which fits the 32-byte buffer.
    std::strftime(buf, sizeof buf, withTime ? "%Y%m%d_%H%M%S" : "%Y%m%d", &local);
    return buf;
}

}  // namespace scx
