#pragma once
// std::filesystem paths of the system's UTF-8 texts. A path made from a narrow string takes the
// ANSI code page on Windows, which loses what it cannot write (Korean names on most PCs outside
// Korea); made from UTF-8 code units it is exact everywhere.

#include <filesystem>
#include <string>
#include <string_view>

namespace scx {

inline std::filesystem::path FsPath(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8Path(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace scx
