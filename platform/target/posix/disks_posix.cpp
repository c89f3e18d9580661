// Disk labels and sizes on Linux: Wine's label file, /dev/disk/by-label, statvfs.

#include <dirent.h>
#include <sys/statvfs.h>

#include <climits>
#include <cstdlib>

#include "platform/file.h"
#include "platform/target/disks.h"
#include "platform/target/host_facts.h"

namespace scx::target {
namespace {

// Returns an empty string when realpath fails.
std::string RealPath(const std::string& path) {
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

// /dev/disk/by-label names escape characters such as space as \x20.
std::string UnescapeLabel(std::string_view name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        // The escape needs all four characters "\xHH". Its two hex digits become one byte, so
        // "My\x20Disk" gives "My Disk".
        if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x') {
            out += static_cast<char>(std::strtol(std::string(name.substr(i + 2, 2)).c_str(), nullptr, 16));
            i += 3;
        } else {
            out += name[i];
        }
    }
    return out;
}

// Picks the mount whose point is the longest prefix of the root's real path at a "/" boundary. "/"
// always qualifies. With >=, a later entry for the same point replaces an earlier one. Example:
// root /mnt/win/data with mounts "/" and "/mnt/win" gives the device of /mnt/win.
std::string DeviceOf(const std::string& hostRoot) {
    std::string root = RealPath(hostRoot);
    std::string device;
    size_t best = 0;
    for (const auto& mount : ReadMounts()) {
        const std::string& point = mount.mountPoint;
        bool contains = root == point || point == "/" ||
                        (root.starts_with(point) && root.size() > point.size() && root[point.size()] == '/');
        if (contains && point.size() >= best) {
            best = point.size();
            device = mount.device;
        }
    }
    return device;
}

}  // namespace

std::string VolumeLabelOf(const std::string& hostRoot) {
    // Wine's label file wins when it holds anything after trailing newlines and spaces are
    // trimmed.
    if (auto label = platform::ReadFileBytes(hostRoot + "/.windows-label")) {
        std::string text = *label;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
        if (!text.empty()) return text;
    }
    std::string device = DeviceOf(hostRoot);
    // Devices outside /dev, such as tmpfs or network shares, cannot appear under
    // /dev/disk/by-label.
    if (!device.starts_with("/dev/")) return {};
    device = RealPath(device);
    DIR* dir = opendir("/dev/disk/by-label");
    if (!dir) return {};
    std::string label;
    while (dirent* entry = readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        // Compares resolved paths, because by-label entries are symbolic links to the device node.
        if (RealPath("/dev/disk/by-label/" + std::string(name)) == device) {
            label = UnescapeLabel(name);
            break;
        }
    }
    closedir(dir);
    return label;
}

std::optional<std::uint64_t> DiskTotalBytes(const std::string& hostRoot) {
    struct statvfs fs;
    if (statvfs(hostRoot.c_str(), &fs) != 0) return std::nullopt;
    // Total is blocks times fragment size: 1000 blocks of 4096 bytes give 4096000.
    return static_cast<std::uint64_t>(fs.f_blocks) * fs.f_frsize;
}

}  // namespace scx::target
