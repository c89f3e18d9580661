/*
 * Wraps POSIX calls for name length, hard links and renames, each reporting only success or
 * failure; errno keeps the reason.
 */
#include "platform/file_names.h"

#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <unistd.h>

#include <cstdio>

namespace scx::platform {

// Counts the bytes of one name, not of a whole path.
bool FileNameFits(std::string_view name) { return name.size() <= NAME_MAX; }

bool LinkFile(const std::string& existing, const std::string& newName) {
    return ::linkat(AT_FDCWD, existing.c_str(), AT_FDCWD, newName.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool RenameFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool RenameFileNoReplace(const std::string& from, const std::string& to) {
    // Fails with EEXIST rather than replacing an existing `to`.
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

}  // namespace scx::platform
