#pragma once
// UTF-8 texts of this system to and from the wide (UTF-16) texts of the Win32 API.

#include <cstring>
#include <string>
#include <string_view>

#include "base/utf8.h"

namespace scx::platform {

inline std::wstring WideFromUtf8(std::string_view text) {
    std::string bytes = Utf16LeFromUtf8(text);
    std::wstring wide(bytes.size() / 2, L'\0');
    std::memcpy(wide.data(), bytes.data(), wide.size() * sizeof(wchar_t));
    return wide;
}

// Up to the first zero character, as a wide buffer shows it.
inline std::string Utf8FromWide(std::wstring_view wide) {
    wide = wide.substr(0, wide.find(L'\0'));
    return Utf8FromUtf16Le(std::string_view(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t)));
}

}  // namespace scx::platform
