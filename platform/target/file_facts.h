#pragma once
// Files of a target as the scan sees them: folder listings with a name pattern, DOS attributes,
// sizes and dates.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/target/target.h"

namespace scx::target {

enum FileAttribute : std::uint32_t {
    kAttrReadOnly = 0x1,
    kAttrHidden = 0x2,
    kAttrSystem = 0x4,
    kAttrDirectory = 0x10,
    kAttrArchive = 0x20,
    kAttrNormal = 0x80,
    kAttrTemporary = 0x100,
    kAttrReparsePoint = 0x400,  // a symbolic link (Wine links profile folders to the host's)
    kAttrCompressed = 0x800,
};

struct FileFacts {
    std::uint32_t attributes = 0;
    std::uint64_t size = 0;
    std::optional<std::int64_t> created;   // seconds since 1970; birth time, else change time
    std::optional<std::int64_t> accessed;  // last access
};

struct FileEntry {
    std::string name;  // as stored
    FileFacts facts;
};

// Windows file-name pattern match: "*" any run, "?" one character, letters without regard to
// case; "*.*" and "*" match every name.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// Facts of a host file or folder. On Linux the DOS attributes come from the extended attributes
// that Wine (user.DOSATTRIB) and ntfs-3g (system.ntfs_attrib_be) keep; without them, from the file
// type: a folder is a folder, a regular file is archive, anything else (device, pipe, socket,
// broken link) is system, and a name beginning with "." is hidden. On Windows they are the file's
// own. A symbolic link (a reparse point on Windows) gives its target's facts with
// kAttrReparsePoint added.
std::optional<FileFacts> HostFileFacts(const std::string& hostPath);

// Whether an entry of that name exists on the host (a link counts, whether or not it leads
// anywhere).
bool HostEntryExists(const std::string& hostPath);

// Whether the system refuses to let a host file be read (permissions; on Windows also a file
// another program holds without sharing it).
bool HostFileRefused(const std::string& hostPath);

// What a folder listing says an entry is, before anything else is asked about it.
enum class EntryKind : unsigned char {
    Unknown,  // the file system did not say
    Folder,
    File,
    Link,  // a symbolic link (a reparse point on Windows): what it leads to is not known yet
    Other,  // device, pipe, socket
};

struct HostEntry {
    std::string name;
    EntryKind kind = EntryKind::Unknown;
    // The entry's own facts when the listing gave them with its name (Windows' does), saving a
    // second look for every entry; none on Linux.
    std::optional<FileFacts> facts;
    // A folder's file index when the listing gave it and the folder is no link (Windows' does).
    std::optional<std::uint64_t> folderIndex;
};

// The entries of a host folder, "." and ".." left out, in the order NTFS lists a folder (see
// SortAsWindowsLists) whatever the file system's own; empty when
// the folder cannot be read, and then `openError` (when given) holds an errno value (ENOENT,
// ENOTDIR, EACCES ...; on Windows translated from the system's error), else 0.
std::vector<HostEntry> ReadHostFolder(const std::string& hostFolder, int* openError = nullptr);

// Puts entries in the order NTFS lists a folder: by name, letters without regard to case (as
// capitals), a tie by the exact spelling. Walks then give the same order on every file system,
// Linux's hashed folders and Windows' alike.
void SortAsWindowsLists(std::vector<HostEntry>& entries);

// Facts of an entry of ReadHostFolder at `hostPath`: the listing's, else HostFileFacts (always
// for a link: the listing's facts are the link's own).
std::optional<FileFacts> ListedEntryFacts(const std::string& hostPath, const HostEntry& entry);

// "folder/name" of a host folder and an entry name ("/" as the folder gives "/name").
std::string HostChildPath(const std::string& hostFolder, std::string_view name);

// The entries of a folder (a Windows path, with or without trailing backslash) whose names match
// the pattern, in the order ReadHostFolder gives; "." and ".." are not listed. Empty when
// the folder cannot be read.
std::vector<FileEntry> ListFolder(const Target& target, std::string_view windowsFolder,
                                  std::string_view pattern);

std::optional<FileFacts> GetFileFacts(const Target& target, std::string_view windowsPath);

// A time as the local date "%d-%02d-%02d"; empty when there is none or it cannot be converted.
std::string LocalDateText(std::optional<std::int64_t> time);
// Creation and last-access dates of a file or folder of the target; empty when unreadable.
std::string CreationDateText(const Target& target, std::string_view windowsPath);
std::string LastAccessDateText(const Target& target, std::string_view windowsPath);

}  // namespace scx::target
