// Growing a result: inspection results added one by one, other results merged in.

#include <unordered_map>

#include "core/docs/file_rst.h"
#include "core/docs/record_fields.h"
#include "core/docs/table_order.h"
#include "core/text_util.h"

namespace scx {

using namespace fields;

// Supplies the result's PC, software and install-record tables to the shared merge helpers; the
// fifth slot is left empty.
LinkedSections CFileRST::Sections() {
    return {LinkedSections::Kind::Result, *userInfo_, *swList_, *pcHistory_, nullptr};
}

int CFileRST::AddInspectionFiles(const std::vector<std::string>& names, const CFilePackage* packages,
                                 Prompter& prompter, std::vector<std::string>* added,
                                 std::vector<std::pair<std::string, std::string>>* failed,
                                 const AdmitInspection& admit) {
    // Replaced on every call, so a call without a list also drops folding set up by an earlier
    // one.
    packages_ = packages ? std::make_unique<PackageSuits>(*packages) : nullptr;
    for (const auto& name : names) {
        CFileIPT ipt;
        const bool loaded = LoadInspectionResult(ipt, name);
        // A loaded file the callback turns down is skipped silently: it is neither added nor
        // failed, and no prompt appears.
        if (loaded && admit && !admit(name, ipt)) continue;
        if (loaded && AddIpt(ipt)) {
            if (added) added->push_back(name);
            continue;
        }
        // Answering yes ends the batch with 0; files added before stay in the result.
        if (failed) failed->emplace_back(name, ipt.LastError());
        if (prompter.AskYesNo(Format("%s 파일을 취합할 수 없습니다. 중지하시겠습니까?", name.c_str())))
            return 0;
    }
    return 1;
}

int CFileRST::AddIpt(CFileIPT& ipt) {
    // The inspection result's own software rows are reordered in memory before merging.
    SortSoftwareRows(ipt, "COMPANY", true, "PRODUCT");
    LinkedSections sections = Sections();
    // A refused PC row adds nothing, and the result still counts the file as added.
    MergeIptRows(sections, ipt, packages_.get());
    return 1;
}

int CFileRST::MergeResults(const std::vector<std::string>& paths, Prompter& prompter,
                           std::vector<std::pair<std::string, std::string>>* failed,
                           std::vector<std::string>* merged) {
    for (const auto& path : paths) {
        CFileRST other;
        const bool loaded = other.Load(path, true);
        if (loaded && MergeInto(other, *this)) {
            if (merged) merged->push_back(path);
            continue;
        }
        // A load failure reports the file's own error; a refused row gets a fixed text.
        if (failed) failed->emplace_back(path, loaded ? "its rows could not be added" : other.LastError());
        if (prompter.AskYesNo(Format("%s 파일을 병합할 수 없습니다. 중지하시겠습니까?", path.c_str())))
            return 0;
    }
    return 1;
}

int CFileRST::MergeInto(const CFileRST& other, CFileRST& target) {
    // Row counts are taken first, so that merging a result into itself adds each row once.
    const int pcs = other.UserInfo().GetRowCount();
    const int programs = other.SwList().GetRowCount();
    const int records = other.PcHistory().GetRowCount();

    std::unordered_map<std::string, std::string> newPcId;
    for (int i = 0; i < pcs; ++i) {
        RowValues pc = other.UserInfo().GetRow(i)->Values();
        // New IDs continue after the target's largest: other PCs 1 and 2 merged into a target
        // whose largest ID is 7 become 8 and 9.
        long long n = NextId(target.UserInfo());
        // -1 means no ID is left after the 64-bit maximum; rows added so far stay.
        if (n < 0) return 0;
        std::string oldId = pc[kUserId];
        pc[kUserId] = CountText(n);
        if (target.UserInfo().AddRow(pc) < 0) return 0;
        newPcId[oldId] = CountText(n);
    }

    // The other result's install records per software ID, compared without regard to case.
    std::unordered_map<std::string, std::vector<int>> recordsOf;
    // Built before any software is added, and from the first `records` rows only, so in a
    // self-merge new records are never read back.
    for (int i = 0; i < records; ++i)
        recordsOf[LowerCase((*other.PcHistory().GetRow(i))[kHistSwId])].push_back(i);

    for (int i = 0; i < programs; ++i) {
        RowValues s = other.SwList().GetRow(i)->Values();
        std::string targetId;
        // When a match is found, counts are summed into the existing row and its records take that
        // row's ID; otherwise the row is added under a new ID.
        int k = target.SwList().FindSoftware(s[kSwGubun], s[kSwCompany], s[kSwProduct]);
        if (k >= 0) {
            const Row& found = *target.SwList().GetRow(k);
            std::string installs =
                CountText(AddCounts(ParseDigits(found[kSwInstallCnt]), ParseDigits(s[kSwInstallCnt])));
            std::string rights =
                CountText(AddCounts(ParseDigits(found[kSwRightCnt]), ParseDigits(s[kSwRightCnt])));
            targetId = found[kSwId];
            target.SwList().SetCell(k, "INSTALL_CNT", installs);
            target.SwList().SetCell(k, "RIGHT_CNT", rights);
        } else {
            long long n = NextId(target.SwList());
            if (n < 0) return 0;
            targetId = CountText(n);
            s[kSwId] = targetId;
            if (target.SwList().AddRow(s) < 0) return 0;
        }
        // Records are matched to this software by lowercased ID, like the map's keys.
        auto mine = recordsOf.find(LowerCase((*other.SwList().GetRow(i))[kSwId]));
        if (mine == recordsOf.end()) continue;
        for (int r : mine->second) {
            RowValues record = other.PcHistory().GetRow(r)->Values();
            // PC IDs are rewritten through newPcId so each record points at the PC's copy in the
            // target.
            auto pc = newPcId.find(record[kHistUserId]);
            if (pc == newPcId.end()) continue;  // a record of no PC of the other result
            record[kHistUserId] = pc->second;
            record[kHistSwId] = targetId;
            if (target.PcHistory().AddRow(record) < 0) return 0;
        }
    }
    return 1;
}

}  // namespace scx
