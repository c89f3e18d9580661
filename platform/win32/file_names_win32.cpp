/*
 * Windows versions of the file-name operations, each turning its UTF-8 paths into UTF-16 before
 * calling the system. The replacing rename may copy across volumes; the other refuses an existing
 * target.
 */
#include "platform/file_names.h"

#include "platform/win32/wide.h"

namespace scx::platform {

using win32::Wide;

// The 255 limit counts UTF-16 units, not UTF-8 bytes.
bool FileNameFits(std::string_view name) { return Wide(name).size() <= 255; }

bool LinkFile(const std::string& existing, const std::string& newName) {
    return CreateHardLinkW(Wide(newName).c_str(), Wide(existing).c_str(), nullptr) != 0;
}

bool RenameFile(const std::string& from, const std::string& to) {
    return MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED) != 0;
}

bool RenameFileNoReplace(const std::string& from, const std::string& to) {
    return MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), 0) != 0;
}

}  // namespace scx::platform
