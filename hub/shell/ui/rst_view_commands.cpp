// The result window's editing commands: adding inspection results and results, software from the
// checklist or typed in, PCs and install records, deleting them, copying records between PCs,
// blanking personal data and the install-record exports.
#include <QMimeData>

#include "core/db/checklist_database.h"
#include "core/docs/record_fields.h"
#include "core/export/spreadsheet_export.h"
#include "core/folders.h"
#include "core/prompter.h"
#include "hub/report/install_export.h"
#include "hub/result/aggregation_run.h"
#include "hub/result/result_commands.h"
#include "hub/shell/drag_payload.h"
#include "hub/shell/ui/corp_dlg.h"
#include "hub/shell/ui/del_privacy_dlg.h"
#include "hub/shell/ui/hub_desktop.h"
#include "hub/shell/ui/main_frame.h"
#include "hub/shell/ui/pc_select_dlg.h"
#include "hub/shell/ui/rst_doc.h"
#include "hub/shell/ui/rst_list_ctrl.h"
#include "hub/shell/ui/rst_view.h"
#include "hub/shell/ui/sw_input_dlg.h"
#include "hub/shell/ui/user_dlg.h"

namespace scx::hub {

using namespace scx::fields;

namespace {

// Shown when the file refuses a software or PC deletion, and when the PC list's record deletion
// removes nothing.
constexpr std::string_view kDeleteFailed = "삭제하지 못하였습니다.";

// Keeps the dialog's order; each QString becomes a UTF-8 std::string.
std::vector<std::string> ToPaths(const QStringList& files) {
    std::vector<std::string> paths;
    for (const QString& file : files) paths.push_back(file.toStdString());
    return paths;
}

// The files whose PC the result held already, the first few by name.
std::string AlreadyThereMessage(const std::vector<std::pair<std::string, std::string>>& present) {
    // Names at most ten files and counts the rest: with 13 PCs already present, ten lines of "file
    // name (second field)" follow, then one line counting the remaining 3.
    constexpr size_t kNamed = 10;
    std::string text = "결과에 이미 있는 PC는 다시 추가하지 않았습니다.";
    for (size_t i = 0; i < present.size() && i < kNamed; ++i)
        text += "\n" + GetFileNameOf(present[i].first) + " (" + present[i].second + ")";
    if (present.size() > kNamed) text += "\n외 " + std::to_string(present.size() - kNamed) + "개";
    return text;
}

}  // namespace

// The lower list's selection counts as zero while the lower list is hidden, even if rows stay
// selected in it. The rule itself sits in IsRstCommandEnabled, which gets the mode, both selection
// counts and whether a copy buffer exists.
bool CRstView::IsEnabled(RstCommand command) const {
    const bool swView = mode_ == RstViewMode::kSoftware;
    const CRstListCtrl& upper = swView ? *swList_ : *pcList_;
    const CRstListCtrl& lower = swView ? *pcList_ : *swList_;
    return IsRstCommandEnabled(command, {mode_, static_cast<int>(upper.SelectedRows().size()),
                                         lowerShown_ ? static_cast<int>(lower.SelectedRows().size()) : 0,
                                         !copyBuffer_.empty()});
}

// Recomputes the PC count stored in the file first, then shows the number of UserInfo rows in the
// form.
void CRstView::UpdatePcCountShown() {
    UpdatePcCount(doc_.File());
    corp_->SetPcCount(QString::number(doc_.File().UserInfo().GetRowCount()));
}

int CRstView::SelectedPcRow() const {
    const QList<int> selected = pcList_->SelectedRows();
    // Gives a table row, not a list row, and is -1 in the software view even when one PC is
    // selected there.
    return mode_ == RstViewMode::kPc && selected.size() == 1 ? pcList_->TableRowOf(selected.first()) : -1;
}

// Callers pass the lower list's row count from before an addition, so the rows past it end up
// selected.
void CRstView::SelectLowerFrom(int first) {
    CRstListCtrl& lower = LowerList();
    lower.clearSelection();
    // A negative `first` is clamped to 0, so passing GetItemCount() - 1 on an empty list selects
    // nothing.
    for (int row = std::max(first, 0); row < lower.GetItemCount(); ++row) SelectListItem(row, lower, true);
}

void CRstView::OnAddInspectionResults() {
    auto packages = GetPackageList();
    // Without a package list the user may still go on. Answering no continues with a null package
    // list.
    if (!packages && HubPrompter().AskYesNo(kAskStopWithoutPackages)) return;
    // The picker opens in the CheckOut TMP_IPT folder and offers only .ipt files.
    const QStringList chosen = GetHubDesktop().chooseOpenFiles(
        QString::fromStdString(GetCheckOutFolder("TMP_IPT")), "IPT 문서 (*.ipt)");
    if (chosen.isEmpty()) return;
    // A file of another folder whose name CheckOut/IPT holds already was added before (or is
    // another PC's): skipped. One of CheckOut/IPT itself is added where it is.
    const InspectionFileCheck check = CheckInspectionFiles(ToPaths(chosen));
    // Nothing is fresh when every chosen file was skipped; then nothing is loaded, moved or
    // refreshed.
    if (check.fresh.empty()) return;
    const InspectionAdd add = AddInspectionResults(doc_.File(), check.fresh, packages.get(), HubPrompter());
    if (!add.present.empty()) HubPrompter().ShowMessage(AlreadyThereMessage(add.present));
    // Moved once added: a file that did not load stays where it was.
    const InspectionFileMove move = MoveIntoInspectionFolder(add.Taken());
    for (const auto& [path, reason] : move.failed)
        HubPrompter().ShowMessage(path + " 파일을 CheckOut\\IPT로 옮기지 못하였습니다.\n" + reason);
    // The file panes are refreshed even when nothing was added, because files may have moved.
    frame_.RefreshFilePanes();
    // With no PC added, the document keeps its modified state and the lists stay as they were.
    if (add.added.empty()) return;
    UpdatePcCountShown();
    // RefillUpper(-1) empties both lists and refills the current mode's upper list, so no earlier
    // selection survives.
    RefillUpper(-1);
    doc_.SetModified(true);
}

void CRstView::OnMergeResults() {
    const QStringList chosen =
        GetHubDesktop().chooseOpenFiles(QString::fromStdString(GetCheckOutFolder("RST")), "RST 문서 (*.rst)");
    if (chosen.isEmpty()) return;
    // An empty merged list leaves the document untouched.
    if (MergeResultFiles(doc_.File(), ToPaths(chosen), HubPrompter()).merged.empty()) return;
    UpdatePcCountShown();
    RefillUpper(-1);
    doc_.SetModified(true);
}

void CRstView::OnRemovePrivacy() {
    CDelPrivacyDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted) return;
    // Uses whatever fields the dialog returned; the upper list is refilled afterwards so the
    // blanked values show.
    ClearPersonalData(doc_.File(), dialog.Chosen());
    doc_.SetModified(true);
    RefillUpper(-1);
}

void CRstView::OnExport(CRstListCtrl* selectedOf) {
    const ExportChoice chosen = GetHubDesktop().chooseExportFolder(QString::fromUtf8(kExportFolderTitle.data()));
    // An empty folder means the folder dialog was cancelled.
    if (chosen.folder.isEmpty()) return;
    CRstListCtrl& list = selectedOf ? *selectedOf : UpperList();
    std::vector<int> rows;
    std::vector<int> records;
    const bool lower = &list == &LowerList();
    if (!selectedOf) {
        // A whole-list export takes every list row in its shown order, mapped to table rows, so a
        // sorted list exports in that order.
        for (int at = 0; at < list.GetItemCount(); ++at) rows.push_back(list.TableRowOf(at));
    } else {
        // Several selected list rows can name the same item row, so each item row is kept once and
        // negative ones are dropped.
        for (int at : list.SelectedRows()) {
            const int row = list.ItemRowOf(at);
            if (row >= 0 && std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
        }
        // Only a lower list narrows the export to its selected install records. On an upper list,
        // every record of the chosen rows goes out.
        if (lower) records = list.SelectedRecords();
    }
    // The kind follows the list's type, not the view mode. The lower software list of the PC view
    // still exports per software.
    const auto kind = list.IsSoftwareList() ? InstallExportKind::kPerSoftware : InstallExportKind::kPerPc;
    ExportInstallRecords(kind, doc_.File(), rows, chosen.folder.toStdString(), HubPrompter(), nullptr,
                         lower && selectedOf ? &records : nullptr, chosen.format);
}

void CRstView::OnSearchChecklist() { frame_.ShowChecklistDialog(); }

// When the software list is the lower one (PC view), each row also carries its row data, so the
// text describes that install record. Otherwise -1 is passed.
QMimeData* CRstView::SoftwareDragData() {
    RstPayload payload;
    const bool lower = &LowerList() == swList_;
    for (int at : swList_->SelectedRows()) {
        const std::string row = SoftwareEntryText(doc_.File(), swList_->ItemRowOf(at), lower ? swList_->GetRowData(at) : -1);
        if (!row.empty()) payload.rows.push_back(row);
    }
    // Returning null leaves nothing to drag. Otherwise the caller receives a new QMimeData.
    if (payload.rows.empty()) return nullptr;
    const std::string bytes = EncodeRstPayload(payload);
    auto* data = new QMimeData;
    data->setData(kRstMimeType, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return data;
}

void CRstView::OnDrop(const QMimeData& data) {
    std::optional<CheckPayload> check;
    std::optional<RstPayload> software;
    // A checklist payload wins when both formats are present. A payload that fails to decode
    // counts as absent.
    if (data.hasFormat(kCheckMimeType)) check = DecodeCheckPayload(data.data(kCheckMimeType).toStdString());
    else if (data.hasFormat(kRstMimeType)) software = DecodeRstPayload(data.data(kRstMimeType).toStdString());
    if (!check && !software) {
        HubPrompter().ShowMessage("정보가 부족하여 복사 할 수 없습니다.");
        return;
    }
    if (!HubPrompter().AskYesNo("복사하시겠습니까?")) return;
    const bool swView = mode_ == RstViewMode::kSoftware;
    std::vector<int> targets;
    // In the PC view the drop goes to the one selected PC. In the software view, the PCs picked in
    // the dialog are the targets.
    if (!swView) {
        const qsizetype selected = pcList_->SelectedRows().size();
        if (selected != 1) {
            HubPrompter().ShowMessage(selected == 0 ? "대상 PC를 선택해 주십시요." : "대상 PC는 하나만 선택할 수 있습니다.");
            return;
        }
        targets.push_back(SelectedPcRow());
    } else {
        CPcSelectDlg picker(doc_.File(), -1, "-", this);
        if (picker.exec() != QDialog::Accepted) return;
        targets = picker.ChosenPcs();
    }
    std::vector<SoftwareEntry> entries;
    if (check) {
        auto checkList = GetWindowCheckList();
        auto packages = GetPackageList();
        // The checklist rows become entries through the checklist and package lists; the view mode
        // is passed along to ChecklistEntries.
        entries = ChecklistEntries(check->productType, check->rows, checkList.get(), packages.get(), swView);
    } else {
        // Software texts that SoftwareEntryFromText cannot parse are dropped silently.
        for (const std::string& row : software->rows)
            if (auto entry = SoftwareEntryFromText(row)) entries.push_back(std::move(*entry));
    }
    // Taken before the addition so SelectLowerFrom can pick out the new records.
    const int lowerBefore = LowerList().GetItemCount();
    // No target, or a negative first target, counts as -1 and gives the same message as adding
    // nothing.
    const int added = targets.empty() || targets.front() < 0 ? -1 : AddEntriesToPcs(doc_.File(), entries, targets);
    if (added <= 0) {
        HubPrompter().ShowMessage("복사 할 수 없습니다. ");
        return;
    }
    doc_.SetModified(true);
    // In the software view a refill is enough. In the PC view the lower records are refilled and
    // the new ones selected.
    if (swView) {
        RefillUpper(-1);
        return;
    }
    RefillLower(false);
    SelectLowerFrom(lowerBefore);
}

void CRstView::OnDirectInput() {
    CSwInputDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted) return;
    SwInput input = dialog.Values();
    CFileRST& file = doc_.File();
    // In the software view, a company and program already in the list are not added again; the
    // existing row is selected instead. After the PCs are picked, the new row is selected by the
    // refill.
    if (mode_ == RstViewMode::kSoftware) {
        const int existing = FindSoftwareByName(file, input.company, input.program);
        if (existing >= 0) {
            HubPrompter().ShowMessage(input.program + std::string(kAlreadyExistsSuffix));
            swList_->clearSelection();
            SelectListItem(existing, *swList_, true);
            return;
        }
        CPcSelectDlg picker(file, -1, "-", this);
        if (picker.exec() != QDialog::Accepted) return;
        const int row = AddTypedSoftware(file, input, picker.ChosenPcs());
        if (row < 0) {
            HubPrompter().ShowMessage(kSoftwareNotAddedMessage);
            return;
        }
        doc_.SetModified(true);
        RefillUpper(-1, {row});
        return;
    }
    // The PC view needs exactly one selected PC; the record is added to it, and only the last
    // lower row is selected afterwards.
    const int pcRow = SelectedPcRow();
    if (pcRow < 0) {
        HubPrompter().ShowMessage("대상 PC를 정확히 선택해 주세요.");
        return;
    }
    if (AddTypedSoftwareToPc(file, input, pcRow) < 0) {
        HubPrompter().ShowMessage(kSoftwareNotAddedMessage);
        return;
    }
    doc_.SetModified(true);
    RefillLower(false);
    SelectLowerFrom(LowerList().GetItemCount() - 1);
}

void CRstView::OnDeleteInSoftwareList() {
    CFileRST& file = doc_.File();
    if (mode_ == RstViewMode::kSoftware) {
        const QList<int> selected = swList_->SelectedRows();
        if (selected.isEmpty()) {
            HubPrompter().ShowMessage("삭제 프로그램을 선택해 주십시요.");
            return;
        }
        if (!HubPrompter().AskYesNo("삭제하시겠습니까?")) return;
        std::vector<int> rows;
        // Selected list rows without a table row (TableRowOf below 0) are skipped.
        for (int at : selected)
            if (swList_->TableRowOf(at) >= 0) rows.push_back(swList_->TableRowOf(at));
        if (!file.DeleteSoftware(rows)) {
            HubPrompter().ShowMessage(kDeleteFailed);
            return;
        }
        doc_.SetModified(true);
        RefillUpper(-1);
        return;
    }
    // In the PC view the software list is the lower one, so its selected install records are
    // deleted, not software rows.
    if (swList_->SelectedRows().isEmpty()) {
        HubPrompter().ShowMessage("삭제 할 프로그램을 선택해 주십시요.");
        return;
    }
    if (!HubPrompter().AskYesNo("삭제하시겠습니까?")) return;
    if (pcList_->SelectedRows().isEmpty()) return;
    // When no record was deleted, nothing is marked modified and no message is shown.
    if (DeleteHistoryRows(file, swList_->SelectedRecords()) == 0) return;
    doc_.SetModified(true);
    RefillLower(false);
}

void CRstView::OnDeleteInPcList() {
    CFileRST& file = doc_.File();
    // Deleting PCs also removes their software records, as the question says. The form's PC count
    // is then reset from the UserInfo rows.
    if (mode_ == RstViewMode::kPc) {
        if (pcList_->SelectedRows().isEmpty()) return;
        if (!HubPrompter().AskYesNo("해당 PC에서 점검된 SW들도 모두 삭제됩니다. 삭제하시겠습니까?")) return;
        std::vector<int> rows;
        for (int at : pcList_->SelectedRows()) rows.push_back(pcList_->TableRowOf(at));
        if (!file.DeletePcs(rows)) {
            HubPrompter().ShowMessage(kDeleteFailed);
            return;
        }
        corp_->SetPcCount(QString::number(file.UserInfo().GetRowCount()));
        doc_.SetModified(true);
        RefillUpper(-1);
        return;
    }
    const QList<int> software = swList_->SelectedRows();
    if (software.size() != 1) {
        HubPrompter().ShowMessage(software.isEmpty() ? "대상 프로그램을 선택해 주십시요."
                                                     : "대상 프로그램은 하나만 선택할 수 있습니다.");
        return;
    }
    if (pcList_->SelectedRows().isEmpty()) {
        HubPrompter().ShowMessage("삭제할 내역을 선택해 주십시요.");
        return;
    }
    if (!HubPrompter().AskYesNo("해당 내역을 삭제하시겠습니까?")) return;
    // The software's id is read before deleting, because the deletion can shift or remove its
    // table row.
    const Row* row = file.SwList().GetRow(swList_->TableRowOf(software.first()));
    if (!row) return;
    const std::string id = (*row)[kSwId];
    if (DeleteHistoryRows(file, pcList_->SelectedRecords()) == 0) {
        HubPrompter().ShowMessage(kDeleteFailed);
        return;
    }
    doc_.SetModified(true);
    // The software keeps its selection, unless its last record went and it with it.
    RefillUpper(-1);
    // After the refill, the software is looked up again by id. filling_ is raised around its
    // selection, and the lower list is then refilled by hand.
    for (int k = 0; k < file.SwList().GetRowCount(); ++k)
        if ((*file.SwList().GetRow(k))[kSwId] == id) {
            filling_ = true;
            SelectListItem(k, *swList_, true);
            filling_ = false;
            RefillLower(false);
        }
}

void CRstView::OnAddInPcList() {
    CFileRST& file = doc_.File();
    if (mode_ == RstViewMode::kPc) {
        // The dialog starts from the PC data remembered by an earlier info copy, or from empty
        // values.
        CUserDlg dialog(rememberedPc_.value_or(IptUserInfo{}), this);
        dialog.OfferInfoCopy();
        if (dialog.exec() != QDialog::Accepted) return;
        // The values are remembered only when the dialog reports that its info copy was used, so
        // they can prefill the next addition.
        if (dialog.InfoCopied()) rememberedPc_ = dialog.Values();
        const int row = AddPc(file, dialog.Values());
        if (row < 0) return;
        UpdatePcCountShown();
        doc_.SetModified(true);
        RefillUpper(-1, {row});
        // After the new PC is selected, the user is asked to add its OS and the checklist dialog
        // opens.
        HubPrompter().ShowMessage("OS를 추가해 주십시요.");
        frame_.ShowChecklistDialog();
        return;
    }
    const QList<int> selected = swList_->SelectedRows();
    if (selected.size() != 1) {
        HubPrompter().ShowMessage("대상 프로그램을 하나만 선택해 주십시요");
        return;
    }
    const int row = swList_->TableRowOf(selected.first());
    if (row < 0) {
        HubPrompter().ShowMessage("대상 프로그램을 정확히 선택해 주십시요");
        return;
    }
    std::string exeFile;
    // Only software whose GUBUN is "1" gets an executable name, taken from the checklist entry
    // with the same DB_ID. In every other case the picker shows "-".
    if (file.SwList().GetCell(row, "GUBUN") == "1") {
        if (auto checkList = GetWindowCheckList()) {
            const int entry = checkList->FindByDbId(file.SwList().GetCell(row, "DB_ID"));
            if (entry >= 0) exeFile = checkList->CheckList().GetCell(entry, "EXE_FILE");
        } else {
            HubPrompter().ShowMessage("체크리스트가 존재하지 않습니다.\n실행파일명이 '-'로 표시됩니다.");
        }
    }
    CPcSelectDlg picker(file, row, exeFile.empty() ? "-" : exeFile, this);
    // The count is taken before the dialog runs. Accepting it refreshes the software rows and
    // selects the lower rows added since then.
    const int lowerBefore = pcList_->GetItemCount();
    if (picker.exec() != QDialog::Accepted) return;
    swList_->RefreshShownRows();
    doc_.SetModified(true);
    RefillLower(false);
    SelectLowerFrom(lowerBefore);
}

void CRstView::OnCopy() {
    // Copying works only in the PC view. The buffer is cleared before the selection is checked, so
    // an empty selection leaves it empty.
    if (mode_ != RstViewMode::kPc) return;
    copyBuffer_.clear();
    const QList<int> selected = swList_->SelectedRows();
    if (selected.isEmpty()) {
        HubPrompter().ShowMessage("복사 할 프로그램을 선택해 주십시요.");
        return;
    }
    for (int at : selected) {
        CopiedInstall record;
        // List column 0 is skipped: record element i comes from list column i + 1.
        for (size_t column = 0; column < record.size(); ++column)
            record[column] = swList_->CellText(at, static_cast<int>(column) + 1);
        copyBuffer_.push_back(std::move(record));
    }
}

void CRstView::OnPaste() {
    if (mode_ != RstViewMode::kPc || copyBuffer_.empty()) return;
    const QList<int> pcs = pcList_->SelectedRows();
    if (pcs.isEmpty()) return;
    // Records go only to the first selected PC.
    const int pcRow = pcList_->TableRowOf(pcs.first());
    if (pcRow < 0) return;
    const int added = PasteInstallRecords(doc_.File(), pcRow, copyBuffer_);
    if (added < 0) HubPrompter().ShowMessage(kSoftwareNotAddedMessage);
    if (added == 0) return;
    doc_.SetModified(true);
    // The pasted records show under the PC they went to.
    if (pcs.size() != 1) {
        pcList_->clearSelection();
        SelectListItem(pcs.first(), *pcList_, true);
    }
    RefillLower(false);
    SelectLowerFrom(LowerList().GetItemCount() - 1);
}

}  // namespace scx::hub
