/*
 * Starts each drive's walk and lists folders through the guard. BeginDrive replaces the bounds and
 * records the root as entered. List then filters a folder's entries by pattern and by EntryFacts,
 * which needs bounds set by BeginDrive.
 */
#include "platform/target/walk_guard.h"

namespace scx::target {

const Drive* WalkGuard::BeginDrive(char letter) {
    bounds_.reset();
    const Drive* drive = target_.FindDrive(letter);
    if (!drive) return nullptr;
    bounds_ = DriveBounds::Of(*drive);
    if (!bounds_) return nullptr;
    // A root already entered in this run, for example through another drive, makes the drive
    // return none.
    if (!entered_.insert(bounds_->root_).second) return nullptr;
    return drive;
}

std::vector<FileEntry> WalkGuard::List(const std::string& hostFolder, std::string_view pattern) {
    std::vector<FileEntry> entries;
    for (const HostEntry& entry : ReadHostFolder(hostFolder)) {
        if (!MatchesPattern(entry.name, pattern)) continue;
        if (auto facts = EntryFacts(HostChildPath(hostFolder, entry.name), entry))
            entries.push_back(FileEntry{entry.name, *facts});
    }
    return entries;
}

}  // namespace scx::target
