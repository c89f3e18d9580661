// Disk labels and sizes on Windows: the volume's own label and size.

#include <windows.h>

#include "platform/target/disks.h"
#include "platform/target/win32/host_files_win32.h"
#include "platform/win32/wide.h"

namespace scx::target {
namespace {

// The root of the volume holding a host path ("C:\"); empty when unknown.
std::wstring VolumeRootOf(const std::string& hostPath) {
    wchar_t root[MAX_PATH + 1];
    if (!GetVolumePathNameW(win32::WidePath(hostPath).c_str(), root, MAX_PATH + 1)) return {};
    return root;
}

}  // namespace

std::string VolumeLabelOf(const std::string& hostRoot) {
    const std::wstring root = VolumeRootOf(hostRoot);
    wchar_t label[MAX_PATH + 1];
    if (root.empty() || !GetVolumeInformationW(root.c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0))
        return {};
    return platform::win32::Utf8(label);
}

std::optional<std::uint64_t> DiskTotalBytes(const std::string& hostRoot) {
    const std::wstring root = VolumeRootOf(hostRoot);
    ULARGE_INTEGER total;
    if (root.empty() || !GetDiskFreeSpaceExW(root.c_str(), nullptr, &total, nullptr)) return std::nullopt;
    return total.QuadPart;
}

}  // namespace scx::target
