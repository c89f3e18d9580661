/*
 * Searches the chosen disks for files whose names match a pattern, reporting each to an observer
 * while a shared flag stays 1. RunFileSearch first counts the top-level folders of every disk for
 * the total, then walks each disk depth-first through one WalkGuard. In each folder the files come
 * before the subfolders. FileSearchThread runs the same function on its own thread and stops it
 * through the flag.
 */
#include "agent/search/file_search.h"

#include <cstdio>

#include "platform/target/file_facts.h"
#include "platform/target/walk_guard.h"

namespace scx {
namespace {

using target::FileEntry;

// An entry with either the system or the temporary bit is left out, both as a file and as a folder
// to descend into.
bool Skipped(const FileEntry& entry) {
    return (entry.facts.attributes & (target::kAttrSystem | target::kAttrTemporary)) != 0;
}
bool IsFolder(const FileEntry& entry) { return (entry.facts.attributes & target::kAttrDirectory) != 0; }

class Search {
public:
    Search(const FileSearchRequest& request, const std::atomic<int>& searching, FileSearchObserver& observer)
        : request_(request),
          pattern_(SearchPattern(request.pattern)),
          searching_(searching),
          observer_(observer),
          walk_(*request.target) {}

    // Relaxed ordering is enough because the flag carries no other data; a stop is seen at the
    // next entry.
    bool Running() const { return searching_.load(std::memory_order_relaxed) == 1; }

    int CountUnits(char letter) const {
        // Counting uses a guard of its own, so it leaves the record of folders met in walk_
        // untouched for the search.
        target::WalkGuard guard(*request_.target);
        const target::Drive* drive = guard.BeginDrive(letter);
        if (!drive) return 0;
        int units = 0;
        for (const auto& entry : guard.List(drive->hostRoot, "*.*"))
            if (IsFolder(entry) && !Skipped(entry)) ++units;
        return units;
    }

    void SearchDrive(char letter) {
        if (const target::Drive* drive = walk_.BeginDrive(letter))
            SearchFolder(std::string(1, letter) + ":\\", drive->hostRoot);
    }

private:
    // `folder` is the Windows path, ending with a backslash; `host` the host folder it maps to.
    void SearchFolder(const std::string& folder, const std::string& host) {
        // Files are listed with the search pattern; folders need a second listing with "*.*",
        // because the pattern would hide folders whose names do not match.
        for (const auto& entry : walk_.List(host, pattern_)) {
            if (!Running()) return;
            if (IsFolder(entry) || Skipped(entry)) continue;
            observer_.OnFound({entry.name, FileSizeText(entry.facts.size), folder});
        }
        const bool atRoot = folder.size() == 3;  // "C:\"
        for (const auto& entry : walk_.List(host, "*.*")) {
            if (!Running()) return;
            if (!IsFolder(entry) || Skipped(entry)) continue;
            // A step is counted before EnterFolder decides, so a top-level folder the guard
            // refuses still counts toward the total.
            if (atRoot) observer_.OnStep();
            std::string child = target::HostChildPath(host, entry.name);
            if (!walk_.EnterFolder(child)) continue;
            // The Windows path grows alongside the host path: "C:\" and "Docs" give "C:\Docs\".
            SearchFolder(folder + entry.name + "\\", child);
        }
    }

    const FileSearchRequest& request_;
    const std::string pattern_;
    const std::atomic<int>& searching_;
    FileSearchObserver& observer_;
    target::WalkGuard walk_;  // links, other file systems and folders met before
};

// The drive letter of a disk item text ("C:\ - 로컬디스크"); 0 when it names none.
char LetterOf(const std::string& disk) { return disk.size() >= 2 && disk[1] == ':' ? disk[0] : '\0'; }
}  // namespace

std::string SearchPattern(std::string_view text) {
    // "*.hwp" is kept as it is, "word" becomes "*word*", and an empty text becomes "**".
    if (text.find_first_of("*?") != std::string_view::npos) return std::string(text);
    return "*" + std::string(text) + "*";
}

std::string FileSizeText(std::uint64_t bytes) {
    // For example, 1536 bytes is 1.5 KB and gives "1.5 KB", while 1572864 bytes is 1536 KB and
    // gives "1.5 MB".
    float k = static_cast<float>(bytes / 1024.0);
    char text[64];
    if (k < 1024)
        std::snprintf(text, sizeof text, "%.1f KB", static_cast<double>(k));
    else
        std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(k / 1024));
    return text;
}

void RunFileSearch(const FileSearchRequest& request, const std::atomic<int>& searching, FileSearchObserver& observer) {
    // With no target, the only report is OnDone.
    if (request.target) {
        Search search(request, searching, observer);
        int units = 0;
        // The whole total is sent before any search begins, so a progress bar knows its range from
        // the start.
        for (const auto& disk : request.disks) units += search.CountUnits(LetterOf(disk));
        observer.OnTotal(units);
        for (const auto& disk : request.disks) {
            if (!search.Running()) break;
            search.SearchDrive(LetterOf(disk));
        }
    }
    observer.OnDone();
}

FileSearchThread::FileSearchThread(FileSearchRequest request, FileSearchObserver& observer)
    : request_(std::move(request)), thread_([this, &observer] { RunFileSearch(request_, searching_, observer); }) {}

FileSearchThread::~FileSearchThread() {
    // A stop only clears the flag; the join then waits for the worker to notice it and return
    // through OnDone.
    Stop();
    Join();
}

void FileSearchThread::Join() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace scx
