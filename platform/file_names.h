#pragma once
// Names of whole files: a second name for a file (a hard link) and a rename that replaces the
// target or never does, each as the system does it (link/rename; CreateHardLinkW/MoveFileExW on Windows, whose
// C library's rename neither replaces a file nor takes UTF-8 names).

#include <string>
#include <string_view>

namespace scx::platform {

// True when `name` (one file name, no folder) is short enough for the file system: 255 bytes of
// UTF-8 here, 255 UTF-16 code units on Windows.
bool FileNameFits(std::string_view name);

// `newName` as a second name of `existing` (of the file it names, when it is a symbolic link);
// false where the file system has no hard links.
bool LinkFile(const std::string& existing, const std::string& newName);
// `from` renamed to `to`, replacing a file of that name; false with LastErrorText() set.
bool RenameFile(const std::string& from, const std::string& to);
// `from` renamed to `to` on the same file system, never replacing a file of that name: false
// when `to` exists (renameat2 with RENAME_NOREPLACE; MoveFileExW without replacing on Windows).
bool RenameFileNoReplace(const std::string& from, const std::string& to);

}  // namespace scx::platform
