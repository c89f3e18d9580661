/*
 * Scrambles and unscrambles record bytes with a repeating 16-byte XOR key and a reversal, and
 * converts between UTF-8 and code page 949 at the edges. ReadScrambledLines unscrambles a whole
 * file and splits it into lines, and AppendCodePageBytes encodes text for writing.
 */
#include "core/codec.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "core/text_util.h"
#include "platform/codepage.h"
#include "platform/file.h"

namespace scx {

bool ScrambleBytes(std::string& bytes) {
    const size_t n = bytes.size();
    for (size_t j = 0; j < n; ++j) bytes[j] = static_cast<char>(bytes[j] ^ kCodecKey[j % 16]);
    // The XOR runs before the reversal, so UnscrambleBytes must reverse first to put each byte
    // back at the index that chose its key byte.
    std::reverse(bytes.begin(), bytes.end());
    return true;
}

void UnscrambleBytes(std::string& bytes) {
    std::reverse(bytes.begin(), bytes.end());
    const size_t n = bytes.size();
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>(bytes[i] ^ kCodecKey[i % 16]);
}

std::string DecodeScrambledText(std::string bytes) {
    UnscrambleBytes(bytes);
    return platform::Utf8FromCp949(bytes);
}

bool ReadScrambledLines(const platform::LockedFile& file, std::vector<std::string>& lines) {
    lines.clear();
    auto size = file.Size();
    // A file of size zero, or one whose size cannot be read, returns false with no lines. A failed
    // read after that still returns true.
    if (!size || *size == 0) return false;
    auto bytes = file.ReadAll();
    if (!bytes) return true;  // the read delivered nothing: no lines, as the format allows
    SplitFields(DecodeScrambledText(std::move(*bytes)), "\r\n", lines);
    return true;
}

void AppendCodePageBytes(std::string& buffer, std::string_view text) {
    const size_t from = buffer.size();
    platform::AppendCp949FromUtf8(buffer, text);
    // NUL bytes are left out.
    if (std::memchr(buffer.data() + from, '\0', buffer.size() - from))
        buffer.erase(std::remove(buffer.begin() + static_cast<std::ptrdiff_t>(from), buffer.end(), '\0'), buffer.end());
}

}  // namespace scx
