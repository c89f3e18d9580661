/*
 * Starts a result with its header and #USERINFO rows, and ends an inspection by folding package
 * rows and releasing the user checklist.
 */
#include "agent/scan/scan_session.h"

#include "agent/identify/pc_identity.h"
#include "core/db/checklist_database.h"
#include "core/safe_cell.h"
#include "core/text_util.h"

namespace scx::scan {

void PrepareResult(CFileIPT& result, const UserInfo& info, std::string_view hardwareAddress) {
    result.Header().AddRowText("0\t" + NowStamp(true) + "\t-", "\t");
    result.UserInfo().AddRowText(JoinCells({info.groupName, info.pcName, info.userName, "-", "-",
                                            std::to_string(info.pcKind), PcIpText(info.ipAddress, hardwareAddress)}),
                                 "\t");
}

int CompleteInspection(CFileIPT& result, const std::string& resultPath, bool packaging, EditionChooser& chooser) {
    int count = 0;
    if (packaging) {
        auto packages = GetPackageList();
        count = FoldResultPackages(packages.get(), result.SwList(), chooser);
        // The result is rewritten only when at least one package was folded.
        if (count > 0) result.SaveAs(resultPath, true);
    }
    // The user checklist is released whether or not packaging ran.
    ReleaseCheckListFile(CheckListFile::User);
    return count;
}

}  // namespace scx::scan
