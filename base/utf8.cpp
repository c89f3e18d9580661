/*
 * Encodes code points as UTF-8, lowers single code points by fixed offsets over known ranges, and
 * converts between UTF-8 and UTF-16 little-endian bytes. Both converters go through AppendUtf8,
 * and the reverse one walks its input with ForEachCodePoint, so surrogates and out-of-range values
 * come out as U+FFFD.
 */
#include "base/utf8.h"

namespace scx {

// The byte count follows the value's size; e.g. U+00E9 gives 0xC0|(0xE9>>6) = 0xC3, then
// 0x80|(0xE9&0x3F) = 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t FoldCase(char32_t c) {
    auto in = [c](char32_t lo, char32_t hi) { return c >= lo && c <= hi; };
    if (in(U'A', U'Z')) return c + 0x20;
    // Below 0xC0 only A..Z are mapped, so the rest of that range returns here.
    if (c < 0xC0) return c;
    // Latin-1 capitals sit 0x20 below their small forms; 0xD7 is the multiplication sign and has
    // none.
    if (in(0xC0, 0xDE) && c != 0xD7) return c + 0x20;
    // Latin Extended-A: capital and small letters alternate, with two runs starting on odd points.
    if (c == 0x0130) return U'i';
    if (c == 0x0178) return 0xFF;
    // E.g. 0x0100 is even and lowers to 0x0101, while 0x0101 is odd and stays as it is.
    if ((in(0x0100, 0x012F) || in(0x0132, 0x0137) || in(0x014A, 0x0177)) && c % 2 == 0) return c + 1;
    if ((in(0x0139, 0x0148) || in(0x0179, 0x017E)) && c % 2 == 1) return c + 1;
    if (in(0x0391, 0x03A9) && c != 0x03A2) return c + 0x20;
    // These capitals lower 0x50 up, to 0x0450..0x045F.
    if (in(0x0400, 0x040F)) return c + 0x50;
    if (in(0x0410, 0x042F)) return c + 0x20;
    if (in(0x2160, 0x216F)) return c + 0x10;
    // E.g. 0x24B6 + 26 = 0x24D0, the first small circled letter.
    if (in(0x24B6, 0x24CF)) return c + 26;
    if (in(0xFF21, 0xFF3A)) return c + 0x20;
    return c;
}

}  // namespace scx

namespace scx {

std::string Utf8FromUtf16Le(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    auto unitAt = [&bytes](size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) |
                                     (static_cast<unsigned char>(bytes[i + 1]) << 8));
    };
    size_t i = 0;
    // Each step needs two bytes, so an odd last byte is never read.
    while (i + 1 < bytes.size()) {
        char32_t unit = unitAt(i);
        i += 2;
        // A high surrogate then a low one make one code point: 0xD83D, 0xDE00 gives 0x10000 +
        // (0x3D<<10) + 0x200 = 0x1F600.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < bytes.size()) {
            char32_t low = unitAt(i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        // An unpaired surrogate becomes U+FFFD; the unit after an unpaired high one was not
        // consumed and is read again as its own unit.
        AppendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? kReplacementChar : unit);
    }
    return out;
}

std::string Utf16LeFromUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    auto put = [&out](char32_t unit) {
        out += static_cast<char>(unit & 0xFF);
        out += static_cast<char>((unit >> 8) & 0xFF);
    };
    ForEachCodePoint(text, [&put](char32_t cp, std::string_view) {
        // ForEachCodePoint can yield surrogates or values up to 0x1FFFFF from three- or four-byte
        // forms, and UTF-16 can hold neither.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
        if (cp >= 0x10000) {
            // E.g. 0x1F600: 0xF600>>10 = 0x3D gives 0xD83D, and 0xF600&0x3FF = 0x200 gives 0xDE00.
            put(0xD800 + ((cp - 0x10000) >> 10));
            put(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            put(cp);
        }
    });
    return out;
}

}  // namespace scx
