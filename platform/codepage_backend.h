#pragma once
// What each code-page backend supplies (posix/codepage_iconv.cpp, win32/codepage_win32.cpp):
// the conversions of text that is not plain ASCII. codepage.cpp handles zero bytes and ASCII,
// which need no converter.

#include <string>
#include <string_view>

namespace scx::platform {

// `utf8` holds at least one byte past ASCII.
std::string Cp949FromNonAsciiUtf8(std::string_view utf8);
// `bytes` holds no zero byte and at least one byte past ASCII.
void AppendUtf8FromNonAsciiCp949(std::string& out, std::string_view bytes);

}  // namespace scx::platform
