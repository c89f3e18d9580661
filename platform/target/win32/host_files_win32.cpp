// Host files on Windows: one FindFirstFileExW pass gives each entry's name with its attributes,
// size and times; reparse points are opened to learn where they lead.

#include "platform/target/win32/host_files_win32.h"

#include <winternl.h>

#include <cerrno>

#include "platform/win32/wide.h"

namespace scx::target {
namespace {

using platform::win32::Handle;
using platform::win32::Utf8;

// Seconds since 1970 of a FILETIME (100-nanosecond steps since 1601); none for a zero time.
std::optional<std::int64_t> UnixSeconds(const FILETIME& time) {
    const std::uint64_t ticks = (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
    if (ticks == 0) return std::nullopt;
    return static_cast<std::int64_t>(ticks / 10000000) - 11644473600LL;
}

int ErrnoOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return ENOENT;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return EACCES;
    default: return EIO;
    }
}

// Symbolic links and junctions lead elsewhere; other reparse points (deduplicated or cloud files)
// are the file itself.
bool LeadsElsewhere(DWORD attributes, DWORD reparseTag) {
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
           (reparseTag == IO_REPARSE_TAG_SYMLINK || reparseTag == IO_REPARSE_TAG_MOUNT_POINT);
}

}  // namespace

namespace win32 {

std::wstring WidePath(const std::string& hostPath) {
    std::wstring path = platform::win32::Wide(hostPath);
    if (path.size() == 2 && path[1] == L':') path += L'\\';
    return path;
}

std::optional<BY_HANDLE_FILE_INFORMATION> FollowedInformation(const std::string& hostPath) {
    Handle file(CreateFileW(WidePath(hostPath).c_str(), FILE_READ_ATTRIBUTES,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!file.Valid() || !GetFileInformationByHandle(file.Get(), &info)) return std::nullopt;
    return info;
}

std::optional<std::uint64_t> PlainFolderIndex(const std::string& hostPath) {
    // Wine shows a Unix symbolic link as a reparse point here and in listings, but opens it as the
    // folder it leads to even when asked for the link itself.
    const DWORD attributes = GetFileAttributesW(WidePath(hostPath).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return std::nullopt;
    Handle folder(CreateFileW(WidePath(hostPath).c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    FILE_BASIC_INFO basic;
    if (!folder.Valid() || !GetFileInformationByHandleEx(folder.Get(), FileBasicInfo, &basic, sizeof basic) ||
        (basic.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return std::nullopt;
    // The index GetFileInformationByHandle gives, without the volume it also asks for.
    IO_STATUS_BLOCK status;
    FILE_INTERNAL_INFORMATION internal;
    if (!NT_SUCCESS(NtQueryInformationFile(folder.Get(), &status, &internal, sizeof internal,
                                           FileInternalInformation)))
        return std::nullopt;
    return static_cast<std::uint64_t>(internal.IndexNumber.QuadPart);
}

FileFacts FactsOf(DWORD attributes, std::uint64_t size, const FILETIME& created, const FILETIME& accessed) {
    FileFacts facts;
    facts.attributes = attributes;
    facts.size = (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 0 : size;
    facts.created = UnixSeconds(created);
    facts.accessed = UnixSeconds(accessed);
    return facts;
}

FileFacts FactsOf(const BY_HANDLE_FILE_INFORMATION& info) {
    return FactsOf(info.dwFileAttributes, (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow,
                   info.ftCreationTime, info.ftLastAccessTime);
}

}  // namespace win32

std::optional<FileFacts> HostFileFacts(const std::string& hostPath) {
    const std::wstring path = win32::WidePath(hostPath);
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        // The facts are those of the place it leads to; one that leads nowhere is a bare link.
        auto target = win32::FollowedInformation(hostPath);
        FileFacts facts;
        facts.attributes = kAttrReparsePoint | kAttrSystem;
        if (target) {
            facts = win32::FactsOf(*target);
            facts.attributes |= kAttrReparsePoint;
        }
        return facts;
    }
    return win32::FactsOf(data.dwFileAttributes,
                          (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow, data.ftCreationTime,
                          data.ftLastAccessTime);
}

bool HostEntryExists(const std::string& hostPath) {
    return GetFileAttributesW(win32::WidePath(hostPath).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool HostFileRefused(const std::string& hostPath) {
    Handle file(CreateFileW(win32::WidePath(hostPath).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Valid()) return false;
    const DWORD error = GetLastError();
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
}

std::vector<HostEntry> ReadHostFolder(const std::string& hostFolder, int* openError) {
    std::vector<HostEntry> entries;
    std::wstring pattern = win32::WidePath(hostFolder);
    if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                   FIND_FIRST_EX_LARGE_FETCH);
    if (find == INVALID_HANDLE_VALUE) {
        // Nothing found in a folder that exists: an empty drive root has not even "." and "..".
        const DWORD error = GetLastError();
        if (openError) *openError = error == ERROR_FILE_NOT_FOUND ? 0 : ErrnoOf(error);
        return entries;
    }
    if (openError) *openError = 0;
    do {
        const std::wstring_view name = data.cFileName;
        if (name == L"." || name == L"..") continue;
        HostEntry entry;
        entry.name = Utf8(name);
        const DWORD attributes = data.dwFileAttributes;
        if (LeadsElsewhere(attributes, data.dwReserved0)) {
            entry.kind = EntryKind::Link;
        } else {
            entry.kind = (attributes & FILE_ATTRIBUTE_DIRECTORY) ? EntryKind::Folder : EntryKind::File;
            entry.facts = win32::FactsOf(attributes, (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow,
                                         data.ftCreationTime, data.ftLastAccessTime);
        }
        entries.push_back(std::move(entry));
    } while (FindNextFileW(find, &data));
    FindClose(find);
    SortAsWindowsLists(entries);
    return entries;
}

}  // namespace scx::target
