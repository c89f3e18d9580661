/*
 * Gives each code point a terminal width by table lookup and sums or cuts texts by it. Zero counts
 * as no width; code points below 0x300 take one column without any table scan; the others are
 * checked against the zero-width table first, then the wide table, and anything in neither takes
 * one.
 */
#include "base/display_width.h"

#include <iterator>

#include "base/utf8.h"

namespace scx {
namespace {

struct Range {
    char32_t first, last;
};

// Linear scan; both ends of each range are included, e.g. 0xAC00 and 0xD7A3 are both wide.
bool InRanges(char32_t cp, const Range* ranges, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (cp >= ranges[i].first && cp <= ranges[i].last) return true;
    return false;
}

// The wide blocks of East Asian scripts (Hangul, CJK, kana, full-width forms, emoji).
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x2E80, 0x303E},   {0x3041, 0x33FF},
    {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},
    {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},
    {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// Marks drawn over the character before them, and the invisible joiners.
constexpr Range kZero[] = {
    {0x0300, 0x036F}, {0x1160, 0x11FF}, {0x200B, 0x200F}, {0x20D0, 0x20FF},
    {0xD7B0, 0xD7FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF},
};

}  // namespace

int CodePointWidth(char32_t cp) {
    if (cp == 0) return 0;
    if (cp < 0x300) return 1;
    if (InRanges(cp, kZero, std::size(kZero))) return 0;
    return InRanges(cp, kWide, std::size(kWide)) ? 2 : 1;
}

int DisplayWidth(std::string_view text) {
    int width = 0;
    ForEachCodePoint(text, [&](char32_t cp, std::string_view) { width += CodePointWidth(cp); });
    return width;
}

std::string FitToWidth(std::string_view text, int width) {
    std::string out;
    int used = 0;
    bool full = false;
    // Once a code point does not fit, full stays set, so no later narrower one is appended: for
    // width 5, three wide characters give 2 + 2 = 4 columns, the third would make 6, and one space
    // pads it to 5.
    ForEachCodePoint(text, [&](char32_t cp, std::string_view raw) {
        int w = CodePointWidth(cp);
        if (full || used + w > width) {
            full = true;
            return;
        }
        out.append(raw);
        used += w;
    });
    // A width of zero or less yields an empty string.
    if (used < width) out.append(static_cast<size_t>(width - used), ' ');
    return out;
}

}  // namespace scx
