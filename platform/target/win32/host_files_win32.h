#pragma once
// What the Win32 sides of the target's files share: host paths in the wide API's form, and the
// facts of the file a path leads to with reparse points followed.

#include <windows.h>

#include <optional>
#include <string>

#include "platform/target/file_facts.h"

namespace scx::target::win32 {

// A host path for the wide API; a bare drive ("C:", as a drive's root is kept) gets its
// backslash, which makes it the root and not the drive's current folder.
std::wstring WidePath(const std::string& hostPath);

// The information of the file or folder a host path leads to, reparse points followed; none when
// it cannot be opened.
std::optional<BY_HANDLE_FILE_INFORMATION> FollowedInformation(const std::string& hostPath);

// Facts from what the system tells of a file.
FileFacts FactsOf(DWORD attributes, std::uint64_t size, const FILETIME& created, const FILETIME& accessed);
FileFacts FactsOf(const BY_HANDLE_FILE_INFORMATION& info);

// The file index of a folder that is no reparse point (none for one that is, or that cannot be
// opened). Such a folder lies on the volume of the folder that holds it; asking for the volume
// itself costs a round trip to the mount manager under Wine, per folder.
std::optional<std::uint64_t> PlainFolderIndex(const std::string& hostPath);

inline std::uint64_t FileIndexOf(const BY_HANDLE_FILE_INFORMATION& info) {
    return (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
}

}  // namespace scx::target::win32
