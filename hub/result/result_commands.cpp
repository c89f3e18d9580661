/*
 * File-list and result-editing steps around inspection files (CheckOut/IPT) and results.
 * TakeEachFileOnce splits a list into first occurrences and repeats, by canonical path and, for
 * hard-linked files, by file identity; CheckInspectionFiles and MergeResultFiles build on it.
 * CheckInspectionFiles sorts chosen files against CheckOut/IPT by content, and
 * MoveIntoInspectionFolder copies them there and removes the source. AddInspectionResults and
 * MergeResultFiles change a result, then sort its software rows and refresh its PC count only when
 * something came in.
 */
#include "hub/result/result_commands.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <unordered_set>

#include "base/fs_path.h"
#include "core/docs/table_order.h"
#include "core/folders.h"
#include "platform/file.h"
#include "platform/folders.h"

namespace scx {
namespace {

bool IsSameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    // An error, such as a file that does not exist, counts as not the same file.
    return std::filesystem::equivalent(FsPath(a), FsPath(b), error) && !error;
}

}  // namespace

DistinctFiles TakeEachFileOnce(const std::vector<std::string>& paths, const std::string& folderOfNames) {
    DistinctFiles files;
    std::unordered_set<std::string> seen;
    // Files of more than one name: a second name of one is found only by asking the file system.
    std::vector<std::string> linked;
    for (const auto& path : paths) {
        // A bare name is taken inside `folderOfNames`, joined without a separator, so that folder
        // text is expected to end with one.
        const bool bare = !folderOfNames.empty() && path.find_first_of("/\\") == std::string::npos;
        std::error_code error;
        const std::filesystem::path canonical =
            std::filesystem::weakly_canonical(FsPath(bare ? folderOfNames + path : path), error);
        // When canonicalising fails the path text itself is the key, so only identical spellings
        // match.
        const std::string key = error ? path : Utf8Path(canonical);
        bool again = !seen.insert(key).second;
        // Only files with more than one link are compared by identity, and only against earlier
        // linked files, which keeps the file-system queries to files that can have a second name.
        if (!again && !error && std::filesystem::hard_link_count(canonical, error) > 1 && !error) {
            again = std::any_of(linked.begin(), linked.end(), [&](const auto& other) { return IsSameFile(other, key); });
            if (!again) linked.push_back(key);
        }
        (again ? files.repeated : files.distinct).push_back(path);
    }
    return files;
}

InspectionFileCheck CheckInspectionFiles(const std::vector<std::string>& paths) {
    InspectionFileCheck check;
    // No folder is given, so names are resolved as paths from the working folder.
    DistinctFiles files = TakeEachFileOnce(paths);
    check.repeated = std::move(files.repeated);
    std::string folder = GetCheckOutFolder("IPT");
    for (const auto& path : files.distinct) {
        std::string target = folder + GetFileNameOf(path);
        // Where scan and the agent write: the file is where it belongs already.
        if (!platform::FileExists(target) || IsSameFile(path, target)) {
            check.fresh.push_back(path);
            continue;
        }
        // A file whose bytes equal the one already in CheckOut/IPT is skipped; a differing or
        // unreadable pair clashes.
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
        // Already in CheckOut/IPT: counted as moved with no copy and no removal.
        if (IsSameFile(path, target)) {
            move.moved.push_back(target);
            continue;
        }
        std::string error;
        auto bytes = platform::ReadFileBytes(path, &error);
        platform::FileReplacement copy;
        if (!bytes || !copy.Begin(target, &error) || !copy.Append(*bytes) || !copy.Commit(true, true, &error)) {
            // Error text from the failing step, or the system's last error when that step gave
            // none.
            move.failed.emplace_back(path, error.empty() ? platform::LastErrorText() : error);
            continue;
        }
        // The source is removed only after the copy was committed.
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

std::string PcIdentity(const CTable& users, int row, std::string_view separator) {
    std::string identity;
    // Fixed column order, so the same PC always yields the same text.
    for (std::string_view column : {"GROUP_NAME", "PC_NAME", "USER_NAME", "PC_IP"}) {
        if (!identity.empty()) identity += separator;
        identity += users.GetCell(row, column);
    }
    return identity;
}

std::vector<std::string> InspectionAdd::Taken() const {
    std::vector<std::string> taken = added;
    for (const auto& [file, pc] : present) taken.push_back(file);
    return taken;
}

InspectionAdd AddInspectionResults(CFileRST& result, const std::vector<std::string>& paths,
                                   const CFilePackage* packages, Prompter& prompter) {
    InspectionAdd add;
    // Joined by a TAB, which no cell holds, so that two PCs never share a key.
    std::unordered_set<std::string> pcs;
    // Seeded with the result's own PCs, so an input of a PC already present is refused.
    for (int i = 0; i < result.UserInfo().GetRowCount(); ++i) pcs.insert(PcIdentity(result.UserInfo(), i, "\t"));
    auto admit = [&](const std::string& name, const CFileIPT& ipt) {
        // An input's PC is its first user row; inserting it here also refuses a second file of the
        // same PC within one call.
        if (pcs.insert(PcIdentity(ipt.UserInfo(), 0, "\t")).second) return true;
        add.present.emplace_back(name, PcIdentity(ipt.UserInfo(), 0, ", "));
        return false;
    };
    add.completed = result.AddInspectionFiles(paths, packages, prompter, &add.added, &add.failed, admit);
    // Nothing added: the rows keep their order and the PC count is left alone.
    if (add.added.empty()) return add;
    SortSoftwareRows(result, "COMPANY", true, "PRODUCT");
    UpdatePcCount(result);
    return add;
}

ResultMerge MergeResultFiles(CFileRST& result, const std::vector<std::string>& paths, Prompter& prompter) {
    ResultMerge merge;
    DistinctFiles files = TakeEachFileOnce(paths);
    merge.repeated = std::move(files.repeated);
    // Into itself it would count every PC twice.
    std::erase_if(files.distinct, [&](const std::string& path) {
        // A path naming the result's own file is dropped and reported as failed.
        if (!IsSameFile(path, result.GetPath())) return false;
        merge.failed.emplace_back(path, "the result itself");
        return true;
    });
    merge.completed = result.MergeResults(files.distinct, prompter, &merge.failed, &merge.merged);
    // Nothing merged: no sort and no PC count update, as with AddInspectionResults.
    if (merge.merged.empty()) return merge;
    SortSoftwareRows(result, "COMPANY", true, "PRODUCT");
    UpdatePcCount(result);
    return merge;
}

}  // namespace scx
