// Host files on Linux: statx, the extended attributes Wine and ntfs-3g keep DOS attributes in,
// readdir.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/target/file_facts.h"

namespace scx::target {
namespace {

// DOS attributes kept in extended attributes; none when the file has none.
std::optional<std::uint32_t> StoredDosAttributes(const std::string& path) {
    char buffer[64];
    // Reads at most one byte less than the buffer, so the terminator written below always fits.
    // The value counts only when it is text starting with 0x and holds hex digits.
    ssize_t n = getxattr(path.c_str(), "user.DOSATTRIB", buffer, sizeof buffer - 1);
    if (n > 2 && buffer[0] == '0' && (buffer[1] == 'x' || buffer[1] == 'X')) {
        buffer[n] = '\0';
        return static_cast<std::uint32_t>(std::strtoul(buffer + 2, nullptr, 16));
    }
    // Otherwise ntfs-3g's attribute is taken, which must be exactly four bytes, big-endian.
    n = getxattr(path.c_str(), "system.ntfs_attrib_be", buffer, sizeof buffer);
    if (n == 4) {
        auto b = reinterpret_cast<unsigned char*>(buffer);
        // Bytes 00 00 00 21 give 0x21.
        return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
    }
    return std::nullopt;
}

EntryKind KindOf(unsigned char type) {
    switch (type) {
    case DT_DIR: return EntryKind::Folder;
    case DT_REG: return EntryKind::File;
    case DT_LNK: return EntryKind::Link;
    case DT_UNKNOWN: return EntryKind::Unknown;
    default: return EntryKind::Other;
    }
}

std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::optional<FileFacts> HostFileFacts(const std::string& hostPath) {
    struct statx sx;
    // The first statx does not follow links, so a link is seen as itself.
    if (statx(AT_FDCWD, hostPath.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0)
        return std::nullopt;
    FileFacts facts;
    std::uint32_t extra = 0;
    if (S_ISLNK(sx.stx_mode)) {
        extra = kAttrReparsePoint;
        // The second statx follows the link. A dangling link gets only the reparse-point and
        // system attributes, with no size or times.
        if (statx(AT_FDCWD, hostPath.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0) {
            facts.attributes = kAttrReparsePoint | kAttrSystem;
            return facts;
        }
    }
    bool folder = S_ISDIR(sx.stx_mode);
    facts.size = folder ? 0 : sx.stx_size;
    // Birth time is used when the file system reports it; otherwise the status-change time is
    // used.
    facts.created = (sx.stx_mask & STATX_BTIME) ? sx.stx_btime.tv_sec : sx.stx_ctime.tv_sec;
    facts.accessed = sx.stx_atime.tv_sec;

    if (auto stored = StoredDosAttributes(hostPath)) {
        // Directory and Normal are cleared from the stored value and set again from the real type.
        // Normal stands only when no other bit remains.
        facts.attributes = *stored & ~std::uint32_t{kAttrDirectory | kAttrNormal};
        if (folder) facts.attributes |= kAttrDirectory;
        if (facts.attributes == 0) facts.attributes = kAttrNormal;
    } else if (folder) {
        facts.attributes = kAttrDirectory;
    } else {
        // Without stored attributes, a regular file is Archive, and anything else that is not a
        // folder (device, socket, FIFO) is System.
        facts.attributes = S_ISREG(sx.stx_mode) ? kAttrArchive : kAttrSystem;
    }
    std::string name = BaseName(hostPath);
    // A leading dot marks the entry hidden, as Unix listings hide it.
    if (!name.empty() && name[0] == '.') facts.attributes |= kAttrHidden;
    // The reparse bit is added last, so it survives both attribute branches above.
    facts.attributes |= extra;
    return facts;
}

std::vector<HostEntry> ReadHostFolder(const std::string& hostFolder, int* openError) {
    std::vector<HostEntry> entries;
    DIR* dir = opendir(hostFolder.empty() ? "/" : hostFolder.c_str());
    // openError is set to 0 on success and to errno on failure. A folder that cannot be opened
    // gives an empty list.
    if (openError) *openError = dir ? 0 : errno;
    if (!dir) return entries;
    while (dirent* entry = readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        // d_type may be DT_UNKNOWN on some file systems; callers then have to look at the entry
        // themselves.
        entries.push_back(HostEntry{std::string(name), KindOf(entry->d_type), std::nullopt, std::nullopt});
    }
    closedir(dir);
    SortAsWindowsLists(entries);
    return entries;
}

bool HostEntryExists(const std::string& hostPath) {
    struct stat st;
    // lstat counts a dangling link as existing.
    return lstat(hostPath.c_str(), &st) == 0;
}

bool HostFileRefused(const std::string& hostPath) {
    // Checks read access with effective ids. Only permission errors count as refused; a missing
    // file gives false.
    return faccessat(AT_FDCWD, hostPath.c_str(), R_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM);
}

}  // namespace scx::target
