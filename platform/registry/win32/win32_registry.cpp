/*
 * Reads the running Windows registry through the Win32 API. Win32Key wraps an open key handle
 * together with the view flag it was opened in, and passes that flag to every child it opens, so a
 * whole path stays in one view. Win32Registry hands out the predefined root handles, with no flag
 * for the native view and KEY_WOW64_32KEY for the 32-bit one. Because it answers Wow32Root,
 * OpenKey uses the system's own redirection instead of looking for Wow6432Node.
 */
#include "platform/registry/win32/win32_registry.h"

#include <windows.h>

#include "platform/win32/wide.h"

namespace scx::reg {
namespace {

using platform::win32::Utf8;
using platform::win32::Wide;

constexpr DWORD kMaxKeyNameChars = 256;  // 255 and the terminator

class Win32Key : public RegKey {
public:
    // `owned`: the handle is closed with the key (a predefined root is not).
    Win32Key(HKEY key, REGSAM view, bool owned) : key_(key), view_(view), owned_(owned) {}
    // Predefined roots are not closed, and copying is deleted so that no handle is closed twice.
    ~Win32Key() override {
        if (owned_) RegCloseKey(key_);
    }
    Win32Key(const Win32Key&) = delete;
    Win32Key& operator=(const Win32Key&) = delete;

    std::vector<std::string> SubKeyNames() const override {
        std::vector<std::string> names;
        wchar_t name[kMaxKeyNameChars];
        for (DWORD index = 0;; ++index) {
            // On input this is the buffer's size in characters; on output it is the name's length
            // without the terminator.
            DWORD chars = kMaxKeyNameChars;
            LONG status = RegEnumKeyExW(key_, index, name, &chars, nullptr, nullptr, nullptr, nullptr);
            if (status == ERROR_NO_MORE_ITEMS) break;
            if (status != ERROR_SUCCESS) continue;  // a name longer than a key name may be: skipped
            names.push_back(Utf8(std::wstring_view(name, chars)));
        }
        return names;
    }

    std::size_t SubKeyCount() const override {
        DWORD count = 0;
        // Only the sub-key count is asked for, and a failed query counts as zero sub-keys.
        if (RegQueryInfoKeyW(key_, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            return 0;
        return count;
    }

    std::optional<RegValue> Value(std::string_view name) const override {
        std::wstring wideName = Wide(name);
        RegValue value{std::string(name), kRegNone, {}};
        DWORD type = 0;
        DWORD size = 0;
        // The value may grow between the two calls: ask again until the buffer holds it.
        LONG status = RegQueryValueExW(key_, wideName.c_str(), nullptr, &type, nullptr, &size);
        // The first call gives only the size. ERROR_MORE_DATA updates size to what is needed now,
        // so the buffer is resized and the read retried, with nine reads at most. A missing value
        // fails the first call and gives none.
        for (int attempt = 0; status == ERROR_SUCCESS || status == ERROR_MORE_DATA; ++attempt) {
            value.data.resize(size);
            status = RegQueryValueExW(key_, wideName.c_str(), nullptr, &type,
                                      reinterpret_cast<BYTE*>(value.data.data()), &size);
            if (status == ERROR_SUCCESS) {
                // The data is kept as stored, including any terminator.
                value.data.resize(size);
                value.type = type;
                return value;
            }
            if (attempt == 8) break;
        }
        return std::nullopt;
    }

    std::unique_ptr<RegKey> OpenChild(std::string_view name) const override {
        // Refused because RegOpenKeyExW would accept a whole path, while OpenChild opens one level
        // only. An empty name opens a new handle to this key.
        if (name.find('\\') != std::string_view::npos) return nullptr;
        HKEY child = nullptr;
        // KEY_READ combined with the view flag keeps the child in this key's view.
        if (RegOpenKeyExW(key_, Wide(name).c_str(), 0, KEY_READ | view_, &child) != ERROR_SUCCESS)
            return nullptr;
        return std::make_unique<Win32Key>(child, view_, true);
    }

private:
    HKEY key_;
    REGSAM view_;
    bool owned_;
};

class Win32Registry : public Registry {
public:
    std::unique_ptr<RegKey> Root(RegRoot root) const override { return RootIn(root, 0); }

protected:
    std::unique_ptr<RegKey> Wow32Root(RegRoot root) const override { return RootIn(root, KEY_WOW64_32KEY); }

private:
    static std::unique_ptr<RegKey> RootIn(RegRoot root, REGSAM view) {
        HKEY key = root == RegRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
        return std::make_unique<Win32Key>(key, view, false);
    }
};

}  // namespace

std::unique_ptr<Registry> OpenWin32Registry() { return std::make_unique<Win32Registry>(); }

}  // namespace scx::reg
