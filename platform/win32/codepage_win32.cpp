#include "platform/codepage_backend.h"

#include <algorithm>

#include "base/utf8.h"
#include "platform/win32/wide.h"

namespace scx::platform {
namespace {

constexpr UINT kKorean = 949;

// A lead byte of a double-byte character takes its trail byte with it when that byte is not
// itself plain ASCII; anything else is one character.
size_t Cp949SequenceLength(std::string_view bytes, size_t at) {
    unsigned char c = static_cast<unsigned char>(bytes[at]);
    if (c >= 0x81 && c <= 0xFE && at + 1 < bytes.size() && static_cast<unsigned char>(bytes[at + 1]) >= 0x41)
        return 2;
    return 1;
}

// UTF-16 of `bytes` when every byte sequence is valid code page 949, else empty.
bool StrictWide(std::string_view bytes, std::wstring& wide) {
    int n = MultiByteToWideChar(kKorean, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    if (n <= 0) return false;
    wide.resize(static_cast<size_t>(n));
    return MultiByteToWideChar(kKorean, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                               wide.data(), n) == n;
}

}  // namespace

std::string Cp949FromNonAsciiUtf8(std::string_view utf8) {
    // One UTF-16 unit per code point: a malformed byte or a character beyond the BMP becomes
    // U+FFFD, which the code page lacks, so each turns into exactly one "?".
    std::wstring wide;
    wide.reserve(utf8.size());
    ForEachCodePoint(utf8, [&](char32_t cp, std::string_view) {
        wide += cp > 0xFFFF || (cp >= 0xD800 && cp <= 0xDFFF) ? wchar_t(kReplacementChar) : wchar_t(cp);
    });
    int n = WideCharToMultiByte(kKorean, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                                nullptr, 0, "?", nullptr);
    std::string out(static_cast<size_t>(std::max(n, 0)), '\0');
    WideCharToMultiByte(kKorean, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()), out.data(), n,
                        "?", nullptr);
    return out;
}

void AppendUtf8FromNonAsciiCp949(std::string& out, std::string_view bytes) {
    std::wstring wide;
    if (StrictWide(bytes, wide)) {
        out += win32::Utf8(wide);
        return;
    }
    // Something is not code page 949: character by character, each bad one as U+FFFD.
    out.reserve(out.size() + bytes.size() * 3 / 2);
    for (size_t at = 0; at < bytes.size();) {
        size_t n = Cp949SequenceLength(bytes, at);
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            out += bytes[at];
        } else if (StrictWide(bytes.substr(at, n), wide)) {
            out += win32::Utf8(wide);
        } else {
            AppendUtf8(out, kReplacementChar);
        }
        at += n;
    }
}

}  // namespace scx::platform
