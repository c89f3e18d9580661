/*
 * A dialog of four check boxes, one per personal column, above an OK/Cancel row. Chosen reads the
 * boxes into a PrivacyColumns.
 */
#include "hub/shell/ui/del_privacy_dlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include "hub/shell/ui/ok_cancel_row.h"

namespace scx::hub {
namespace {

// Adding the box to the layout parents it to the dialog.
QCheckBox* MakeBox(const char* name, const char* caption, QVBoxLayout* layout) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    layout->addWidget(box);
    return box;
}

}  // namespace

CDelPrivacyDlg::CDelPrivacyDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("개인정보삭제");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("결과 파일에서 삭제할 개인정보를 선택하세요."));
    groupName_ = MakeBox("groupName", "그룹(회사)명", layout);
    userName_ = MakeBox("userName", "사용자명", layout);
    pcName_ = MakeBox("pcName", "컴퓨터명", layout);
    pcIp_ = MakeBox("pcIp", "IP", layout);
    layout->addLayout(MakeOkCancelRow(*this));
}

PrivacyColumns CDelPrivacyDlg::Chosen() const {
    // Aggregate initialisation fills PrivacyColumns' members in declaration order, so this box
    // order must follow it.
    return {groupName_->isChecked(), userName_->isChecked(), pcName_->isChecked(), pcIp_->isChecked()};
}

}  // namespace scx::hub
