#include "platform/codepage.h"

#include <algorithm>

#include "platform/codepage_backend.h"

namespace scx::platform {
namespace {

bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string Cp949FromUtf8(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    return Cp949FromNonAsciiUtf8(utf8);
}

std::string Utf8FromCp949(std::string_view bytes) {
    std::string out;
    AppendUtf8FromCp949(out, bytes);
    return out;
}

void AppendUtf8FromCp949(std::string& out, std::string_view bytes) {
    bytes = bytes.substr(0, std::min(bytes.size(), bytes.find('\0')));
    if (IsAscii(bytes))
        out.append(bytes);
    else
        AppendUtf8FromNonAsciiCp949(out, bytes);
}

}  // namespace scx::platform
