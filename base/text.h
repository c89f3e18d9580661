#pragma once
// Text basics every layer needs: case-blind comparison and printf-style formatting. Texts are UTF-8.

#include <cstdint>
#include <string>
#include <string_view>

namespace scx {

// 1 when equal, else 0; with `ignoreCase` letters compare without regard to case.
int IsSameText(std::string_view a, std::string_view b, bool ignoreCase);

// Lower-case copy: ASCII letters, and beyond ASCII the one-to-one lower case of a code point.
std::string LowerCase(std::string_view text);
// Appends what LowerCase gives, without a text of its own.
void AppendLowerCase(std::string& out, std::string_view text);

// A hash of LowerCase(text), taken without a copy for ASCII texts: texts LowerCase makes equal
// hash alike. `seed` chains several texts into one hash (their lengths go in too).
std::uint64_t HashLowerCase(std::string_view text, std::uint64_t seed = 0);

// Copy without the white space (space, tab, line breaks) at both ends.
std::string TrimBlank(std::string_view text);

// printf-style formatting into a std::string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace scx
