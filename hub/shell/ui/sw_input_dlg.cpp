/*
 * Collects a program that the examiner types in by hand, in five fields with length limits.
 * Company and program name must not be empty, and the price takes digits only. accept checks the
 * fields before the dialog closes; the caller then reads the trimmed texts through Values.
 */
#include "hub/shell/ui/sw_input_dlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/prompter.h"
#include "hub/shell/ui/hub_desktop.h"
#include "hub/shell/ui/ok_cancel_row.h"
#include "widgets/typed_entries.h"

namespace scx::hub {
namespace {

QLineEdit* MakeEdit(const char* name, int maxLength) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

}  // namespace

CSwInputDlg::CSwInputDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("프로그램 정보를 입력해 주세요.");
    company_ = MakeEdit("company", 50);
    program_ = MakeEdit("program", 100);
    price_ = MakeEdit("price", 9);
    // The pattern matches the empty string too, so price may be left blank. With the limit of 9
    // characters the largest value is 999999999, which still fits in an int.
    price_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), price_));
    exeFile_ = MakeEdit("exeFile", 50);
    path_ = MakeEdit("path", 255);
    auto* group = new QGroupBox("저작권사명과 프로그램명은 필수 항목입니다");
    auto* form = new QFormLayout(group);
    form->addRow("저작권사명", company_);
    form->addRow("프로그램명", program_);
    form->addRow("가격", price_);
    form->addRow("실행파일명", exeFile_);
    form->addRow("설치 경로", path_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(MakeOkCancelRow(*this));
}

SwInput CSwInputDlg::Values() const {
    auto text = [](QLineEdit* edit) { return edit->text().trimmed().toStdString(); };
    return {text(company_), text(program_), text(price_), text(exeFile_), text(path_)};
}

void CSwInputDlg::accept() {
    // When TakeTypedEntries returns false the dialog stays open and the required-field checks
    // below are not reached.
    if (!TakeTypedEntries({{company_, "저작권사명"}, {program_, "프로그램명"}, {price_, "가격"}, {exeFile_, "실행파일명"},
                           {path_, "설치 경로"}},
                          HubPrompter()))
        return;
    // The company check comes before the program check, so when both are empty only the company
    // message shows and the company field gets focus.
    if (company_->text().isEmpty()) {
        HubPrompter().ShowMessage("저작권사명을 입력해 주세요");
        company_->setFocus();
        return;
    }
    if (program_->text().isEmpty()) {
        HubPrompter().ShowMessage("프로그램명을 선택해 주세요");
        program_->setFocus();
        return;
    }
    QDialog::accept();
}

}  // namespace scx::hub
