/*
 * Converts between UTF-8 text and the little-endian UTF-16 bytes that registry string values hold,
 * and reads a value's data as text, as a DWORD or as a list of strings. Every function works on
 * the raw RegValue data, so all registry back ends share one reading of value types.
 */
#include "platform/registry/reg_value.h"

#include "base/utf8.h"

namespace scx::reg {
namespace {

// Low byte first, because the registry's UTF-16 is little-endian.
void AppendUnit(std::string& out, std::uint32_t unit) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>((unit >> 8) & 0xFF));
}

}  // namespace

std::string Utf16FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() * 2);
    ForEachCodePoint(utf8, [&](char32_t cp, std::string_view) {
        // A character above U+FFFF becomes a surrogate pair. For U+1F600, v is 0xF600, the high
        // unit is 0xD800+0x3D = 0xD83D and the low unit is 0xDC00+0x200 = 0xDE00.
        if (cp >= 0x10000) {
            std::uint32_t v = static_cast<std::uint32_t>(cp) - 0x10000;
            AppendUnit(out, 0xD800 + (v >> 10));
            AppendUnit(out, 0xDC00 + (v & 0x3FF));
        } else {
            AppendUnit(out, cp);
        }
    });
    return out;
}

std::string Utf8FromUtf16(std::string_view bytes) {
    std::string out;
    // A trailing odd byte is ignored.
    size_t n = bytes.size() / 2;
    auto unitAt = [&](size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[2 * i])) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[2 * i + 1])) << 8);
    };
    for (size_t i = 0; i < n; ++i) {
        std::uint32_t u = unitAt(i);
        // Text ends at the first zero unit, so for REG_MULTI_SZ data only the first string comes
        // back.
        if (u == 0) break;
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n) {
            std::uint32_t low = unitAt(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, static_cast<char32_t>(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00)));
                ++i;
                continue;
            }
        }
        // A lone surrogate, or a high one in the last unit, becomes the replacement character.
        if (u >= 0xD800 && u <= 0xDFFF) u = kReplacementChar;
        AppendUtf8(out, static_cast<char32_t>(u));
    }
    return out;
}

std::string StringData(std::string_view utf8) {
    std::string data = Utf16FromUtf8(utf8);
    // Adds the two-byte zero terminator that stored string data ends with.
    data.append(2, '\0');
    return data;
}

std::optional<std::string> ValueText(const RegValue& value, std::size_t maxBytes) {
    if (value.data.size() > maxBytes) return std::nullopt;
    switch (value.type) {
        case kRegSz:
        case kRegExpandSz:
        case kRegMultiSz:
            return Utf8FromUtf16(value.data);
        case kRegDword:
            // A DWORD is given as decimal, for example 513.
            if (auto dword = ValueDword(value)) return std::to_string(*dword);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<std::uint32_t> ValueDword(const RegValue& value) {
    if (value.type != kRegDword || value.data.size() < 4) return std::nullopt;
    std::uint32_t v = 0;
    // Little-endian, from the first four bytes only: 01 02 00 00 gives 0x201, which is 513. Longer
    // data is not rejected.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(value.data[i]);
    return v;
}

std::vector<std::string> ValueStrings(const RegValue& value) {
    std::vector<std::string> strings;
    if (value.type != kRegSz && value.type != kRegExpandSz && value.type != kRegMultiSz) return strings;
    std::string_view data = value.data;
    size_t start = 0;
    for (size_t i = 0; i + 1 < data.size(); i += 2) {
        // Only pairs at even offsets count, so the zero high byte of one unit and the zero low
        // byte of the next do not split a string. Empty strings, including the one marked by a
        // multi-string's double terminator, are dropped.
        if (data[i] == 0 && data[i + 1] == 0) {
            if (i > start) strings.push_back(Utf8FromUtf16(data.substr(start, i - start)));
            start = i + 2;
        }
    }
    // Takes a final string that is stored without a terminator.
    if (start + 1 < data.size()) strings.push_back(Utf8FromUtf16(data.substr(start)));
    return strings;
}

}  // namespace scx::reg
