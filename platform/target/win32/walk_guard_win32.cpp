// The walk guard on Windows: a drive is its volume, a folder is known by volume serial number and
// file index, and a reparse point is followed only to a place on the drive's own volume. Folders
// other than reparse points never change the volume, so only reparse points are asked for theirs.

#include "platform/target/walk_guard.h"

#include "platform/target/win32/host_files_win32.h"

namespace scx::target {

std::optional<DriveBounds> DriveBounds::Of(const Drive& drive) {
    auto root = win32::FollowedInformation(drive.hostRoot);
    if (!root) return std::nullopt;
    DriveBounds bounds;
    bounds.realRoot_ = drive.hostRoot;
    bounds.mount_ = root->dwVolumeSerialNumber;
    bounds.root_ = {root->dwVolumeSerialNumber, win32::FileIndexOf(*root)};
    return bounds;
}

bool DriveBounds::IsRootMount(std::uint64_t mount, bool) const { return mount == mount_; }

bool DriveBounds::Contains(const std::string& hostPath) const {
    auto place = win32::FollowedInformation(hostPath);
    return place && IsRootMount(place->dwVolumeSerialNumber, false);
}

bool WalkGuard::LinkInside(const std::string& hostPath) { return bounds_ && bounds_->Contains(hostPath); }

std::optional<FileFacts> WalkGuard::EntryFacts(const std::string& hostPath, const HostEntry& entry) {
    if (entry.kind != EntryKind::Link) {
        auto facts = ListedEntryFacts(hostPath, entry);
        // Only an entry the listing told nothing about may turn out to be a link.
        if (!facts || !(facts->attributes & kAttrReparsePoint) || entry.facts) return facts;
    }
    // One opening tells both where the link leads and the facts of what it leads to.
    if (!bounds_) return std::nullopt;
    auto target = win32::FollowedInformation(hostPath);
    if (!target || !bounds_->IsRootMount(target->dwVolumeSerialNumber, false)) return std::nullopt;
    FileFacts facts = win32::FactsOf(*target);
    facts.attributes |= kAttrReparsePoint;
    return facts;
}

bool WalkGuard::EnterFolder(const std::string& hostPath) {
    if (!bounds_) return false;
    // Only a reparse point leads to another volume: a plain folder is on the drive's volume, which
    // the folder holding it was found to be on when it was entered.
    if (auto index = win32::PlainFolderIndex(hostPath)) return entered_.insert({bounds_->mount_, *index}).second;
    auto place = win32::FollowedInformation(hostPath);
    if (!place || !bounds_->IsRootMount(place->dwVolumeSerialNumber, false)) return false;
    return entered_.insert({place->dwVolumeSerialNumber, win32::FileIndexOf(*place)}).second;
}

bool WalkGuard::EnterFolder(const std::string& hostPath, const HostEntry& entry) {
    // A folder the listing knows by its index is no reparse point: it is on the drive's volume.
    if (bounds_ && entry.folderIndex) return entered_.insert({bounds_->mount_, *entry.folderIndex}).second;
    return EnterFolder(hostPath);
}

}  // namespace scx::target
