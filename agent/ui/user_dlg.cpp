/*
 * Collects the names, PC kind, result file suffix and disks for an inspection and hands them out
 * through Info(). info_ starts from the target's PC name and address, the names stored from the
 * last run and a time stamp suffix, and the fields show these values. eventFilter records whether
 * the group or user field last had focus, so Enter or OK in the group field only moves on to the
 * user field. Otherwise OnOk trims the fields, runs scan::CheckUserInfo and either accepts or
 * focuses the field it names. Typed group and user names are filtered as they change.
 */
#include "agent/ui/user_dlg.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "agent/identify/pc_identity.h"
#include "agent/ui/disk_tree.h"
#include "agent/ui/drag_area.h"
#include "agent/ui/image_button.h"
#include "core/text_util.h"

namespace scx::agent {
namespace {

// Each name field is limited to 100 characters and lets an input method compose text in it.
QLineEdit* NameEdit(const std::string& text, QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromStdString(text), parent);
    edit->setMaxLength(100);
    edit->setAttribute(Qt::WA_InputMethodEnabled);
    return edit;
}

}  // namespace

CUserDlg::CUserDlg(const target::Target& target, Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), prompter_(prompter) {
    setObjectName("CUserDlg");
    info_.pcName = GetPcName(target);
    info_.ipAddress = GetPcAddress(target, info_.pcName);
    // The names of the last inspection come back; the logon name stands in for a user never entered.
    const scan::StoredNames stored = scan::ReadUserInfoValues();
    info_.groupName = stored.groupName;
    info_.userName = stored.userName.empty() ? GetLogonUserName(target) : stored.userName;
    info_.suffix = NowStamp(false);

    auto* title = new CDragArea(this);
    title->setObjectName("titleBar");
    title->setFixedHeight(44);
    auto* heading = new QLabel("사용자 정보를 입력해 주십시오", title);
    heading->setStyleSheet("color: white; font-size: 15px; font-weight: bold;");
    (new QHBoxLayout(title))->addWidget(heading);

    pcName_ = NameEdit(info_.pcName, this);
    // The PC name can be shown but not typed; OnOk still trims it and reads it back into info_.
    pcName_->setReadOnly(true);
    pcName_->setObjectName("pcName");
    group_ = NameEdit(info_.groupName, this);
    group_->setObjectName("groupName");
    user_ = NameEdit(info_.userName, this);
    user_->setObjectName("userName");
    suffix_ = NameEdit(info_.suffix, this);
    suffix_->setObjectName("suffix");
    brandPc_ = new QRadioButton("브랜드PC", this);
    brandPc_->setObjectName("brandPc");
    assembledPc_ = new QRadioButton("조립PC", this);
    assembledPc_->setObjectName("assembledPc");
    // Brand PC is checked at first, so pcKind is 0 unless the operator picks the other kind.
    brandPc_->setChecked(true);
    disks_ = new CDiskTree(target, false, this);
    disks_->setObjectName("disks");

    auto* diskBox = new QGroupBox("대상 디스크", this);
    (new QVBoxLayout(diskBox))->addWidget(disks_);
    auto* userBox = new QGroupBox("사용자 정보", this);
    auto* form = new QFormLayout(userBox);
    form->addRow("컴퓨터명", pcName_);
    form->addRow("회사(부서)명", group_);
    form->addRow("사용자명", user_);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(brandPc_);
    kinds->addWidget(assembledPc_);
    kinds->addStretch();
    form->addRow("PC 종류", kinds);
    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel("회사명_사용자명_", this));
    name->addWidget(suffix_);
    name->addWidget(new QLabel(".IPT", this));
    form->addRow("결과파일명", name);

    auto* ok = new CImageButton("확인", ":/agent/button.png", {}, this);
    ok->setObjectName("ok");
    auto* cancel = new CImageButton("취소", ":/agent/button.png", {}, this);
    cancel->setObjectName("cancel");
    connect(ok, &QAbstractButton::clicked, this, &CUserDlg::OnOk);
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* body = new QHBoxLayout;
    body->addWidget(diskBox, 2);
    body->addWidget(userBox, 3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(title);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(12, 6, 12, 0);
    inner->addLayout(body);
    inner->addLayout(buttons);
    layout->addLayout(inner);
    resize(660, 330);

    // Only group and user get focus tracking and name filtering; the suffix and PC name do not.
    for (QLineEdit* edit : {group_, user_}) {
        edit->installEventFilter(this);
        // textEdited fires only on the operator's edits, not on setText, so OnNameEdited replacing
        // the text does not call itself again.
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { OnNameEdited(edit); });
    }
    // Tab goes through the fields in reading order and on to 확인 and 취소.
    pcName_->setFocusPolicy(Qt::ClickFocus);
    QWidget* order[] = {group_, user_, brandPc_, assembledPc_, suffix_, disks_, ok, cancel};
    // Each pair links one widget to the next, e.g. group to user, user to brand PC, and so on to
    // cancel.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    group_->setFocus();
    group_->selectAll();  // typing replaces the name kept from last time
}

// focus_ is never reset when focus moves to other widgets, so it keeps the last of the two name
// fields to get focus; the event is still passed on.
bool CUserDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == group_) focus_ = Focus::Group;
        if (watched == user_) focus_ = Focus::User;
    }
    return QDialog::eventFilter(watched, event);
}

void CUserDlg::keyPressEvent(QKeyEvent* event) {
    // Return and Enter that reach the dialog run OnOk instead of QDialog's default-button
    // handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return OnOk();
    QDialog::keyPressEvent(event);
}

void CUserDlg::OnNameEdited(QLineEdit* edit) {
    bool removed = false;
    // FilterName sets removed when it took characters out; text it leaves unchanged is not
    // rewritten and no message is shown.
    std::string clean = scan::FilterName(edit->text().toStdString(), &removed);
    if (!removed) return;
    edit->setText(QString::fromStdString(clean));
    // The cursor goes to the end without selecting, so typing continues after the cleaned text.
    edit->end(false);
    prompter_.ShowMessage(scan::kNameFilterMessage);
}

void CUserDlg::OnOk() {
    // Spaces at both ends go, and the fields show what is taken.
    for (QLineEdit* edit : {pcName_, group_, user_, suffix_}) edit->setText(edit->text().trimmed());
    info_.pcName = pcName_->text().toStdString();
    info_.groupName = group_->text().toStdString();
    info_.userName = user_->text().toStdString();
    info_.suffix = suffix_->text().toStdString();
    // 0 is brand PC, 1 assembled PC, -1 neither checked.
    info_.pcKind = brandPc_->isChecked() ? 0 : assembledPc_->isChecked() ? 1 : -1;
    // focus_ starts at Group and the group field has focus first, so the first OK only moves on to
    // the user field; the checks run from the next OK.
    if (focus_ == Focus::Group) {
        // Enter in the group name (or OK after it) moves on to the user name.
        user_->setFocus();
        user_->selectAll();
        focus_ = Focus::User;
        return;
    }
    // The disks are read only on the pass that runs the checks.
    info_.disks = disks_->CheckedDisks();
    const scan::UserInfoCheck check = scan::CheckUserInfo(info_, prompter_);
    // The checks make pasted control characters spaces: the fields show what is taken.
    group_->setText(QString::fromStdString(info_.groupName));
    user_->setText(QString::fromStdString(info_.userName));
    suffix_->setText(QString::fromStdString(info_.suffix));
    switch (check) {
    case scan::UserInfoCheck::Accepted: accept(); return;
    case scan::UserInfoCheck::GroupName: group_->setFocus(); return;
    case scan::UserInfoCheck::UserName: user_->setFocus(); return;
    case scan::UserInfoCheck::Suffix: suffix_->setFocus(); return;
    case scan::UserInfoCheck::PcKind: brandPc_->setFocus(); return;
    case scan::UserInfoCheck::Disks: disks_->setFocus(); return;
    // Overwrite leaves the dialog open with focus where it was.
    case scan::UserInfoCheck::Overwrite: return;
    }
}

}  // namespace scx::agent
