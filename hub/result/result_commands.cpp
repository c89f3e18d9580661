#include "hub/result/result_commands.h"

#include <cstdio>

#include "core/docs/table_order.h"
#include "core/folders.h"
#include "platform/file.h"
#include "platform/folders.h"

namespace scx {

InspectionFileCheck CheckInspectionFiles(const std::vector<std::string>& paths) {
    InspectionFileCheck check;
    std::string folder = GetCheckOutFolder("IPT");
    for (const auto& path : paths) {
        std::string target = folder + GetFileNameOf(path);
        if (!platform::FileExists(target)) {
            check.fresh.push_back(path);
            continue;
        }
        auto there = platform::ReadFileBytes(target);
        auto chosen = platform::ReadFileBytes(path);
        (there && chosen && *there == *chosen ? check.skipped : check.clashing).push_back(path);
    }
    return check;
}

InspectionFileMove MoveIntoInspectionFolder(const std::vector<std::string>& paths) {
    InspectionFileMove move;
    std::string folder = GetCheckOutFolder("IPT");
    EnsureFolder(folder);
    for (const auto& path : paths) {
        std::string target = folder + GetFileNameOf(path);
        std::string error;
        auto bytes = platform::ReadFileBytes(path, &error);
        platform::FileReplacement copy;
        if (!bytes || !copy.Begin(target, &error) || !copy.Append(*bytes) || !copy.Commit(true, true, &error)) {
            move.failed.emplace_back(path, error.empty() ? platform::LastErrorText() : error);
            continue;
        }
        if (std::remove(path.c_str()) != 0) {
            // Both copies are whole; the one in CheckOut/IPT counts.
            move.failed.emplace_back(path, "copied into CheckOut/IPT but not removed: " + platform::LastErrorText());
            continue;
        }
        move.moved.push_back(target);
    }
    return move;
}

void UpdatePcCount(CFileRST& result) { result.SetPcCount(result.UserInfo().GetRowCount()); }

int AddInspectionResults(CFileRST& result, const std::vector<std::string>& paths,
                         const CFilePackage* packages, Prompter& prompter, std::vector<std::string>* added,
                         std::vector<std::pair<std::string, std::string>>* failed) {
    int completed = result.AddInspectionFiles(paths, packages, prompter, added, failed);
    SortSoftwareRows(result, "COMPANY", true, "PRODUCT");
    UpdatePcCount(result);
    return completed;
}

int MergeResultFiles(CFileRST& result, const std::vector<std::string>& paths, Prompter& prompter,
                     std::vector<std::pair<std::string, std::string>>* failed) {
    int merged = result.MergeResults(paths, prompter, failed);
    SortSoftwareRows(result, "COMPANY", true, "PRODUCT");
    UpdatePcCount(result);
    return merged;
}

}  // namespace scx
