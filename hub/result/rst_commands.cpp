/*
 * Decides each command's availability only from the view mode, the counts of selected rows and
 * whether copies are held. Copy, add inspection and merge are always on.
 */
#include "hub/result/rst_commands.h"

namespace scx {

bool IsRstCommandEnabled(RstCommand command, const RstSelection& s) {
    const bool swView = s.mode == RstViewMode::kSoftware;
    switch (command) {
        case RstCommand::kAddInspection:
        case RstCommand::kMergeResults:
        case RstCommand::kCopy: return true;
        case RstCommand::kSearchChecklist:
        case RstCommand::kDirectInput: return swView || s.upper == 1;
        // In the PC view, deleting software needs exactly one PC above and at least one record
        // below.
        case RstCommand::kDeleteFromSoftwareList: return swView ? s.upper >= 1 : s.upper == 1 && s.lower >= 1;
        case RstCommand::kDeleteFromPcList: return swView ? s.upper == 1 && s.lower >= 1 : s.upper >= 1;
        case RstCommand::kAddFromPcList: return !swView || s.upper == 1;
        case RstCommand::kPaste: return !swView && s.copied;
    }
    return false;
}

}  // namespace scx
