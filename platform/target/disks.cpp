/*
 * Turns a target's drives into the disk items the user-information dialog lists: the Windows root,
 * a volume label and the size, read from the host folder behind each drive.
 */
#include "platform/target/disks.h"

#include "base/text.h"

namespace scx::target {

std::vector<DiskItem> FixedDisks(const Target& target) {
    std::vector<DiskItem> items;
    for (const auto& drive : target.Drives())
        if (drive.fixed) items.push_back(DiskItemOf(drive));
    return items;
}

DiskItem DiskItemOf(const Drive& drive) {
    DiskItem item;
    item.letter = drive.letter;
    item.root = std::string(1, drive.letter) + ":\\";
    item.label = VolumeLabelOf(drive.hostRoot);
    if (item.label.empty()) item.label = kDefaultDiskLabel;
    item.totalBytes = DiskTotalBytes(drive.hostRoot);
    return item;
}

std::string DiskItemText(const DiskItem& item) {
    // Shifting by 30 keeps whole gibibytes, rounded down: 500,107,862,016 bytes gives 465.
    if (!item.totalBytes) return item.root + " - " + item.label;
    return Format("%s - %s[%llu", item.root.c_str(), item.label.c_str(),
                  static_cast<unsigned long long>(*item.totalBytes >> 30)) + "GB]";
}

}  // namespace scx::target
