#include "platform/version_resource.h"

#include <windows.h>

#include <cstring>

#include "platform/win32/wide.h"

namespace scx::platform {

using win32::Wide;

std::optional<std::string> ReadSystemVersionResource(const std::string& path) {
    std::wstring widePath = Wide(path);
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeW(widePath.c_str(), &handle);
    if (size == 0) return std::nullopt;
    std::string block(size, '\0');
    if (!GetFileVersionInfoW(widePath.c_str(), 0, size, block.data())) return std::nullopt;
    // The buffer is larger than the block: the system keeps room behind it for converted texts.
    std::uint16_t length = 0;
    std::memcpy(&length, block.data(), sizeof length);
    if (length < 6 || length > block.size()) return std::nullopt;
    block.resize(length);
    return block;
}

}  // namespace scx::platform
