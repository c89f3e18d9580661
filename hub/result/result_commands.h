#pragma once
// The file work of the result commands "점검결과추가" (add inspection results) and "취합파일병합"
// (merge results), without their file dialogs.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/db/file_package.h"
#include "core/docs/file_rst.h"
#include "core/prompter.h"

namespace scx {

// Paths taken each once: a path naming a file given before (another spelling of its path, a
// link to it) is left out and listed in `repeated`. Paths of no file are compared as written.
// With `folderOfNames`, a bare file name (no folder separator) names a file in that folder.
struct DistinctFiles {
    std::vector<std::string> distinct;
    std::vector<std::string> repeated;
};
DistinctFiles TakeEachFileOnce(const std::vector<std::string>& paths, const std::string& folderOfNames = {});

// The chosen .ipt files sorted by what CheckOut/IPT already holds under their names.
struct InspectionFileCheck {
    std::vector<std::string> fresh;     // the name is free there, or it is that very file: may be added
    std::vector<std::string> skipped;   // a copy of the same bytes is there (added before): left in place
    std::vector<std::string> clashing;  // another file of that name is there: left in place
    std::vector<std::string> repeated;  // chosen again: taken once
};
InspectionFileCheck CheckInspectionFiles(const std::vector<std::string>& paths);

struct InspectionFileMove {
    std::vector<std::string> moved;                            // new paths in CheckOut/IPT
    std::vector<std::pair<std::string, std::string>> failed;  // chosen files left in place, and why
};

// Moves files that were added into CheckOut/IPT: each is copied into a temporary of this run there,
// takes its name only when no file has it (never replacing one, never leaving a partial copy) and
// is then removed from where it was. A file already in CheckOut/IPT stays as it is. Called once
// what depends on the move is done (the result holding the added PCs was saved).
InspectionFileMove MoveIntoInspectionFolder(const std::vector<std::string>& paths);

// Sets PC_COUNT to the number of PCs.
void UpdatePcCount(CFileRST& result);

// A PC as the result knows it: GROUP_NAME, PC_NAME, USER_NAME and PC_IP of that #USERINFO row, as
// stored, joined by `separator`.
std::string PcIdentity(const CTable& users, int row, std::string_view separator);

// What adding inspection results did with each file.
struct InspectionAdd {
    int completed = 1;                  // 0 when the user chose to stop (what was added before stays)
    std::vector<std::string> added;     // their PC was added
    // Their PC was in the result already (added before, or by an earlier file of this add): not
    // added again. Each with the PC's identity.
    std::vector<std::pair<std::string, std::string>> present;
    std::vector<std::pair<std::string, std::string>> failed;  // not loaded, each with the reason

    // The files that belong with the result now, to be moved into CheckOut/IPT: those added and
    // those whose PC was there (an add stopped before its move, repeated).
    std::vector<std::string> Taken() const;
};

// Adds inspection results (folding packages with the list, when given), each PC once: a file
// whose PC the result holds already is passed over, so an add can be repeated after it was
// interrupted. When a PC was added, orders the software by company and product and updates the
// PC count.
InspectionAdd AddInspectionResults(CFileRST& result, const std::vector<std::string>& paths,
                                   const CFilePackage* packages, Prompter& prompter);

// What merging other results did.
struct ResultMerge {
    int completed = 1;                  // 0 when the user chose to stop (what was merged before stays)
    std::vector<std::string> merged;
    std::vector<std::string> repeated;  // given again: merged once
    std::vector<std::pair<std::string, std::string>> failed;  // not merged, each with the reason
};

// Merges the other result files, each file once (the result's own file is not merged). When one
// was merged, orders the software by company and product and updates the PC count; when none was,
// the result is left as it was.
ResultMerge MergeResultFiles(CFileRST& result, const std::vector<std::string>& paths, Prompter& prompter);

}  // namespace scx
