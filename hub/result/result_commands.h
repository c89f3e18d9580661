#pragma once
// The file work of the result commands "점검결과추가" (add inspection results) and "취합파일병합"
// (merge results), without their file dialogs.

#include <string>
#include <utility>
#include <vector>

#include "core/db/file_package.h"
#include "core/docs/file_rst.h"
#include "core/prompter.h"

namespace scx {

// The chosen .ipt files sorted by what CheckOut/IPT already holds under their names.
struct InspectionFileCheck {
    std::vector<std::string> fresh;     // the name is free there: may be added, then moved in
    std::vector<std::string> skipped;   // the same file is there (added before): left in place
    std::vector<std::string> clashing;  // another file of that name is there: left in place
};
InspectionFileCheck CheckInspectionFiles(const std::vector<std::string>& paths);

struct InspectionFileMove {
    std::vector<std::string> moved;                            // new paths in CheckOut/IPT
    std::vector<std::pair<std::string, std::string>> failed;  // chosen files left in place, and why
};

// Moves files that were added into CheckOut/IPT: each is copied into a temporary of this run there,
// takes its name only when no file has it (never replacing one, never leaving a partial copy) and
// is then removed from where it was. Called once what depends on the move is done (the result
// holding the added PCs was saved).
InspectionFileMove MoveIntoInspectionFolder(const std::vector<std::string>& paths);

// Sets PC_COUNT to the number of PCs.
void UpdatePcCount(CFileRST& result);

// Adds inspection results (folding packages with the list, when given), orders the software by
// company and product and updates the PC count. 0 when the user chose to stop (what was added
// before stays), else 1. `added` and `failed` as in CFileRST::AddInspectionFiles.
int AddInspectionResults(CFileRST& result, const std::vector<std::string>& paths,
                         const CFilePackage* packages, Prompter& prompter,
                         std::vector<std::string>* added = nullptr,
                         std::vector<std::pair<std::string, std::string>>* failed = nullptr);

// Merges the other result files, orders the software by company and product and updates the PC
// count. 0 when the user chose to stop (what was merged before stays), else 1.
// `failed`: the files not merged, each with the reason.
int MergeResultFiles(CFileRST& result, const std::vector<std::string>& paths, Prompter& prompter,
                     std::vector<std::pair<std::string, std::string>>* failed = nullptr);

}  // namespace scx
