// The system's own per-user values in the running Windows' HKEY_CURRENT_USER, with the same
// limits as the per-user file elsewhere.

#include <windows.h>

#include "platform/registry/reg_value.h"
#include "platform/registry/registry.h"
#include "platform/registry/user_registry.h"
#include "platform/win32/wide.h"

namespace scx {
namespace {

using platform::win32::Wide;

constexpr DWORD kValueBufferBytes = 510;  // 255 wide characters
constexpr std::size_t kMaxNameChars = 254;

bool NameFits(std::string_view name) { return Wide(name).size() <= kMaxNameChars; }

// The key when it exists and has a path (the root itself is no key of ours).
HKEY OpenUserKey(std::string_view subKey, REGSAM access) {
    if (reg::SplitKeyPath(subKey).empty() || !NameFits(subKey)) return nullptr;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, Wide(subKey).c_str(), 0, access, &key) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

}  // namespace

int RegReadString(std::string_view subKey, std::string_view valueName, std::string& value) {
    if (!NameFits(valueName)) return 0;
    HKEY key = OpenUserKey(subKey, KEY_QUERY_VALUE);
    if (!key) return 0;
    // Room for a terminator the system may add to text stored without one; the text itself must
    // fit the buffer.
    reg::RegValue stored{std::string(valueName), reg::kRegNone, std::string(kValueBufferBytes + 2, '\0')};
    DWORD type = 0;
    DWORD size = kValueBufferBytes + 2;
    LONG status = RegQueryValueExW(key, Wide(valueName).c_str(), nullptr, &type,
                                   reinterpret_cast<BYTE*>(stored.data.data()), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || type == reg::kRegDword) return 0;
    stored.data.resize(size);
    if (size > kValueBufferBytes) {
        if (size != kValueBufferBytes + 2 || stored.data.back() != '\0' || stored.data[size - 2] != '\0') return 0;
        stored.data.resize(kValueBufferBytes);
    }
    stored.type = type;
    auto text = reg::ValueText(stored, kValueBufferBytes);
    if (!text) return 0;
    value = std::move(*text);
    return 1;
}

int RegWriteString(std::string_view subKey, std::string_view valueName, std::string_view value,
                   std::uint32_t type) {
    if (!NameFits(valueName) || (type != reg::kRegSz && type != reg::kRegExpandSz)) return 0;
    HKEY key = OpenUserKey(subKey, KEY_SET_VALUE);
    if (!key) return 0;
    std::string data = reg::Utf16FromUtf8(value);
    LONG status = RegSetValueExW(key, Wide(valueName).c_str(), 0, type,
                                 reinterpret_cast<const BYTE*>(data.data()), static_cast<DWORD>(data.size()));
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? 1 : 0;
}

int RegCreateKey(std::string_view subKey) {
    if (reg::SplitKeyPath(subKey).empty() || !NameFits(subKey)) return 0;
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, Wide(subKey).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_READ, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return 0;
    RegCloseKey(key);
    return 1;
}

}  // namespace scx
