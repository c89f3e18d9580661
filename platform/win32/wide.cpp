/*
 * Converts text between UTF-8 and the UTF-16 of the wide Win32 API, and turns a system error code
 * into one line of text. Both conversions make two calls: the first, with no buffer, returns the
 * length, and the second fills a string of exactly that size. ErrorText uses Utf8 for its result.
 */
#include "platform/win32/wide.h"

namespace scx::platform::win32 {

std::wstring Wide(std::string_view utf8) {
    // Empty input returns early, since a zero length would make the API call fail.
    if (utf8.empty()) return {};
    // If the size call fails and returns 0, the result is an empty string.
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

std::string Utf8(std::wstring_view wide) {
    if (wide.empty()) return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n, nullptr, nullptr);
    return utf8;
}

std::string ErrorText(DWORD code) {
    wchar_t* buffer = nullptr;
    DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                             reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // n counts characters without the terminator. On failure buffer is null and n is 0, giving an
    // empty text.
    std::wstring text(buffer ? buffer : L"", n);
    if (buffer) LocalFree(buffer);
    // Trailing line breaks, periods and spaces are removed, so a message ending ".\r\n" ends with
    // its last word.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.' || text.back() == L' '))
        text.pop_back();
    // Codes the system has no message for still give readable text with the number.
    if (text.empty()) return "system error " + std::to_string(code);
    return Utf8(text);
}

}  // namespace scx::platform::win32
