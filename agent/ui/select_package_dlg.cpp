/*
 * Lists tab-separated candidates as checkable DB ID, Product and Price rows and, on OK, returns
 * the candidate indexes of the checked rows. Each row keeps its candidate's index as row data, so
 * Chosen() indexes the candidates vector passed in even when rows are skipped or reordered.
 * Cancelling asks for confirmation first.
 */
#include "agent/ui/select_package_dlg.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/docs/record_fields.h"
#include "core/text_util.h"
#include "widgets/scx_list_ctrl.h"

namespace scx::agent {

CSelectPackageDlg::CSelectPackageDlg(const std::vector<std::string>& candidates, Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter) {
    setObjectName("CSelectPackageDlg");
    setWindowTitle("패키징");
    list_ = new CScxListCtrl(this);
    list_->setObjectName("list");
    list_->InsertColumn(0, "DB ID", 70);
    list_->InsertColumn(1, "Product", 220);
    list_->InsertColumn(2, "Price", 70);
    for (size_t index = 0; index < candidates.size(); ++index) {
        auto values = SplitFields(candidates[index], "\t");
        // Short candidates get no row, so row and candidate numbers can differ: if candidate 0 is
        // short, candidate 1 becomes row 0 with row data 1.
        if (values.size() < fields::kIptSoftwareColumns) continue;
        int row = list_->InsertItem(list_->GetItemCount(), values[fields::kIptDbId]);
        list_->SetItemText(row, 1, values[fields::kIptDispProduct]);
        list_->SetItemText(row, 2, values[fields::kIptPrice]);
        // Rows start with check state 0, so OK is refused until the operator checks one.
        list_->SetCheck(row, 0);
        list_->SetRowData(row, static_cast<int>(index));
    }
    list_->EndUpdate();

    auto* ok = new QPushButton("확인", this);
    ok->setObjectName("ok");
    auto* cancel = new QPushButton("취소", this);
    cancel->setObjectName("cancel");
    ok->setDefault(true);  // Enter in the list confirms the checks; on a focused button, presses it
    connect(ok, &QPushButton::clicked, this, &CSelectPackageDlg::OnOk);
    connect(cancel, &QPushButton::clicked, this, &CSelectPackageDlg::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("패키지 제품을 선택하세요. (최소 1개이상)", this));
    layout->addWidget(list_);
    layout->addLayout(buttons);
    resize(400, 260);
}

void CSelectPackageDlg::OnOk() {
    chosen_.clear();
    // Rows may have been sorted: a row's candidate index is its row data.
    for (int row = 0; row < list_->GetItemCount(); ++row)
        if (list_->GetCheck(row)) chosen_.push_back(list_->GetRowData(row));
    std::sort(chosen_.begin(), chosen_.end());
    // The dialog stays open on an empty choice; only accept() ends it with OK.
    if (chosen_.empty()) {
        prompter_.ShowMessage("최소 1개 항목은 선택되어야 합니다.");
        return;
    }
    accept();
}

void CSelectPackageDlg::reject() {
    // The cancel button and Escape both come here; only a yes answer closes the dialog.
    if (prompter_.AskYesNo("해당 제품에 관한 패키징을 중단 하시겠습니까?")) QDialog::reject();
}

}  // namespace scx::agent
