#pragma once
// Code page 949 (Korean) conversion: the one place where text crosses between the UTF-8 held in
// memory and the bytes kept in every file the system writes.

#include <cstddef>
#include <string>
#include <string_view>

namespace scx::platform {

// The length of the plain ASCII that `text` starts with (the same in both encodings).
size_t AsciiPrefix(std::string_view text);

// UTF-8 to code page 949. A character the code page lacks, or a malformed UTF-8 sequence, becomes
// "?". Zero bytes are passed through; callers that must not write them drop them.
std::string Cp949FromUtf8(std::string_view utf8);
// The same, appended to `out` (plain ASCII without a copy in between).
void AppendCp949FromUtf8(std::string& out, std::string_view utf8);

// The characters of `utf8` that code page 949 cannot hold, each once in the order they first
// appear (a malformed byte as U+FFFD); empty when it holds them all. Checked where a value is
// typed, so that no value turns into "?" without a word.
std::string CharactersOutsideCp949(std::string_view utf8);

// Code page 949 to UTF-8, up to the first zero byte. A byte sequence that is not valid code page
// 949 becomes U+FFFD.
std::string Utf8FromCp949(std::string_view bytes);
// The same, appended to `out`: a reader that decodes slice after slice keeps one buffer.
void AppendUtf8FromCp949(std::string& out, std::string_view bytes);

// The room WriteUtf8FromCp949 needs for `n` bytes: a lone byte may become the three of U+FFFD,
// and the last step may write one byte past its text.
constexpr size_t MaxUtf8FromCp949(size_t n) { return 3 * n + 1; }
// The same decode written to `out`, which has room for MaxUtf8FromCp949(bytes.size()); the
// number of bytes of text written.
size_t WriteUtf8FromCp949(char* out, std::string_view bytes);

}  // namespace scx::platform
