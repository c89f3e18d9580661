#pragma once
// How many terminal columns a UTF-8 text takes: Hangul, CJK and full-width forms take two, combining
// marks none, everything else one. Tables printed on a terminal line up by this width.

#include <string>
#include <string_view>

namespace scx {

// Columns of one code point: 0, 1 or 2.
int CodePointWidth(char32_t cp);
// Columns of the whole text.
int DisplayWidth(std::string_view text);
// The text cut to at most `width` columns (a wide character that would cross the edge is left
// out), then padded with spaces to exactly `width` columns.
std::string FitToWidth(std::string_view text, int width);

}  // namespace scx
