/*
 * Lists a result's PCs (#USERINFO rows) with check boxes, and each list row carries its #USERINFO
 * row as row data. Given a software row, it lists only PcsWithoutSoftware, and exec ends at once
 * with a message when that list is empty; accept then adds install records for the checked PCs.
 * Given none, it lists every row, and accept just keeps the checked rows for ChosenPcs.
 */
#include "hub/shell/ui/pc_select_dlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/docs/file_rst.h"
#include "core/docs/record_fields.h"
#include "core/prompter.h"
#include "hub/result/result_edit.h"
#include "hub/shell/ui/hub_desktop.h"
#include "widgets/scx_list_ctrl.h"

namespace scx::hub {

using namespace scx::fields;

CPcSelectDlg::CPcSelectDlg(CFileRST& result, int softwareRow, std::string exeFile, QWidget* parent)
    : QDialog(parent), result_(result), softwareRow_(softwareRow), exeFile_(std::move(exeFile)) {
    setWindowTitle("대상 PC를 선택해 주세요.");
    resize(420, 360);
    selectAll_ = new QCheckBox("전체선택");
    selectAll_->setObjectName("selectAll");
    list_ = new CScxListCtrl;
    list_->setObjectName("pcList");
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const struct {
        const char* title;
        int width;
    } columns[] = {{"순번", 40}, {"회사(부서)명", 90}, {"사용자명", 80}, {"컴퓨터명", 80}, {"PC종류", 60}};
    for (int c = 0; c < 5; ++c) list_->InsertColumn(c, columns[c].title, columns[c].width);

    if (softwareRow_ >= 0) {
        listed_ = PcsWithoutSoftware(result_, softwareRow_);
        nothingToAdd_ = listed_.empty();
    } else {
        for (int row = 0; row < result_.UserInfo().GetRowCount(); ++row) listed_.push_back(row);
    }
    // Column 0 is a 1-based number in fill order. A PC kind of "0" shows 브랜드 and any other value
    // shows 조립. Every row starts unchecked.
    for (size_t k = 0; k < listed_.size(); ++k) {
        const Row& pc = *result_.UserInfo().GetRow(listed_[k]);
        const int at = list_->InsertItem(static_cast<int>(k), std::to_string(k + 1));
        list_->SetItemText(at, 1, pc[kUserGroupName]);
        list_->SetItemText(at, 2, pc[kUserUserName]);
        list_->SetItemText(at, 3, pc[kUserPcName]);
        list_->SetItemText(at, 4, pc[kUserPcKinds] == "0" ? "브랜드" : "조립");
        list_->SetRowData(at, listed_[k]);
        list_->SetCheck(at, 0);
    }
    list_->EndUpdate();
    // Toggling 전체선택 sets the same check on every row, in either direction, and repaints the
    // viewport so the marks show.
    connect(selectAll_, &QCheckBox::toggled, this, [this](bool on) {
        for (int row = 0; row < list_->GetItemCount(); ++row) list_->SetCheck(row, on ? 1 : 0);
        list_->viewport()->update();
    });

    auto* select = new QPushButton("선 택");
    select->setObjectName("ok");
    select->setDefault(true);
    auto* cancel = new QPushButton("취 소");
    cancel->setObjectName("cancel");
    connect(select, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(select);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectAll_);
    layout->addWidget(list_);
    layout->addLayout(buttons);
}

int CPcSelectDlg::exec() {
    // Here no window appears: when every PC already has the software, the message is all the user
    // sees and the caller gets Rejected.
    if (nothingToAdd_) {
        HubPrompter().ShowMessage(kNoPcToAddMessage);
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void CPcSelectDlg::accept() {
    // Rows are found through the row data the fill recorded, whatever order a header sort left.
    std::vector<int> checked;
    for (int row = 0; row < list_->GetItemCount(); ++row)
        if (list_->GetCheck(row)) checked.push_back(list_->GetRowData(row));
    // With nothing checked, the message shows and the dialog stays open, because QDialog::accept
    // is never reached.
    if (checked.empty()) {
        HubPrompter().ShowMessage(kNothingCheckedMessage);
        return;
    }
    // In software mode the records are added before the window closes, and AddedCount returns what
    // AddInstallRecords returned.
    if (softwareRow_ >= 0) added_ = AddInstallRecords(result_, softwareRow_, checked, exeFile_);
    else chosen_ = std::move(checked);
    QDialog::accept();
}

}  // namespace scx::hub
