// Host files on Windows: one listing of a folder's handle gives each entry's name with its
// attributes, size, times and file index; reparse points are opened to learn where they lead.

#include "platform/target/win32/host_files_win32.h"

#include <winternl.h>

#include <cerrno>
#include <memory>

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

HostEntry ListedEntry(std::wstring_view name, const FILE_ID_BOTH_DIR_INFO& info) {
    HostEntry entry;
    entry.name = Utf8(name);
    const DWORD attributes = info.FileAttributes;
    // A reparse point's tag stands where the extended attributes' size would.
    if (LeadsElsewhere(attributes, info.EaSize)) {
        entry.kind = EntryKind::Link;
        return entry;
    }
    entry.kind = (attributes & FILE_ATTRIBUTE_DIRECTORY) ? EntryKind::Folder : EntryKind::File;
    FILETIME created{info.CreationTime.LowPart, static_cast<DWORD>(info.CreationTime.HighPart)};
    FILETIME accessed{info.LastAccessTime.LowPart, static_cast<DWORD>(info.LastAccessTime.HighPart)};
    entry.facts = win32::FactsOf(attributes, static_cast<std::uint64_t>(info.EndOfFile.QuadPart), created, accessed);
    // Any reparse point's index is its own, not that of what it may stand for.
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        entry.folderIndex = static_cast<std::uint64_t>(info.FileId.QuadPart);
    return entry;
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
    if (openError) *openError = 0;
    // One handle lists the folder with each entry's file index, so the walk guard knows a folder
    // without opening it again (under Wine every opening is a round trip to its server).
    Handle folder(CreateFileW(win32::WidePath(hostFolder).c_str(), FILE_LIST_DIRECTORY,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!folder.Valid()) {
        if (openError) *openError = ErrnoOf(GetLastError());
        return entries;
    }
    constexpr size_t kBufferWords = 8192;  // 64 KiB a call, as a large fetch of FindFirstFileExW
    auto buffer = std::make_unique<std::uint64_t[]>(kBufferWords);
    FILE_INFO_BY_HANDLE_CLASS request = FileIdBothDirectoryRestartInfo;
    while (GetFileInformationByHandleEx(folder.Get(), request, buffer.get(), kBufferWords * sizeof(std::uint64_t))) {
        request = FileIdBothDirectoryInfo;
        const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.get());
        for (;;) {
            const auto& info = *reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(bytes);
            const std::wstring_view name(info.FileName, info.FileNameLength / sizeof(WCHAR));
            if (name != L"." && name != L"..") entries.push_back(ListedEntry(name, info));
            if (info.NextEntryOffset == 0) break;
            bytes += info.NextEntryOffset;
        }
    }
    // The end of the listing; an empty drive root has not even "." and "..". A file opens as well
    // as a folder, and only its listing fails.
    const DWORD error = GetLastError();
    if (error != ERROR_NO_MORE_FILES && error != ERROR_FILE_NOT_FOUND) {
        if (openError) *openError = error == ERROR_INVALID_PARAMETER ? ENOTDIR : ErrnoOf(error);
        entries.clear();
        return entries;
    }
    SortAsWindowsLists(entries);
    return entries;
}

}  // namespace scx::target
