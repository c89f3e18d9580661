/*
 * Shows the four margins in millimetre spin boxes and the header and footer as texts, and writes
 * the edited margins back as inch texts. Values starts from the values it was given, so any slot
 * it does not touch passes through unchanged. RunPageSetup reads the key, runs the dialog, and
 * writes only on 확인.
 */
#include "hub/shell/ui/page_setup_dlg.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "base/text.h"
#include "core/folders.h"
#include "hub/shell/ui/ok_cancel_row.h"

namespace scx::hub {
namespace {

constexpr int kHeaderFooterMaxChars = 399;
constexpr const char* kMarginCaptions[] = {"위쪽", "아래쪽", "왼쪽", "오른쪽"};

QLineEdit* CodesEdit(const std::string& text, const char* name) {
    auto* edit = new QLineEdit(QString::fromStdString(text));
    edit->setObjectName(name);
    edit->setMaxLength(kHeaderFooterMaxChars);
    return edit;
}

}  // namespace

CPageSetupDlg::CPageSetupDlg(const PageSetupValues& values, QWidget* parent) : QDialog(parent), initial_(values) {
    setWindowTitle("페이지 설정");
    auto* marginGroup = new QGroupBox("여백(밀리미터)");
    auto* marginForm = new QFormLayout(marginGroup);
    // Each box clamps its margin to 0–100 mm and rounds it to one decimal. shownMm_ keeps the
    // value after that, so Values compares against what the box really held and not against the
    // unrounded source.
    for (size_t i = 0; i < margins_.size(); ++i) {
        margins_[i] = new QDoubleSpinBox;
        margins_[i]->setObjectName(QString::fromUtf8(kPageSetupNames[i].data(), kPageSetupNames[i].size()));
        margins_[i]->setRange(0, 100);
        margins_[i]->setDecimals(1);
        margins_[i]->setValue(MarginMillimetres(values.values[i]));
        shownMm_[i] = margins_[i]->value();
        marginForm->addRow(QString(kMarginCaptions[i]) + ":", margins_[i]);
    }
    auto* textGroup = new QGroupBox("머리글/바닥글");
    auto* textForm = new QFormLayout(textGroup);
    // Slot 5 is the header and slot 4 the footer; Values writes them back to the same slots.
    header_ = CodesEdit(values.values[5], "header");
    footer_ = CodesEdit(values.values[4], "footer");
    textForm->addRow("머리글:", header_);
    textForm->addRow("바닥글:", footer_);
    auto* codes = new QLabel("&w 창 제목, &u 주소, &d 날짜, &D 긴 날짜, &t 시간, &T 24시간 시간,\n"
                             "&p 페이지 번호, &P 전체 페이지 수, && 앰퍼샌드, &b 다음 부분(왼쪽, 가운데, 오른쪽)");
    codes->setTextFormat(Qt::PlainText);
    textForm->addRow(codes);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(marginGroup);
    layout->addWidget(textGroup);
    layout->addLayout(MakeOkCancelRow(*this));
}

PageSetupValues CPageSetupDlg::Values() const {
    PageSetupValues values = initial_;
    // An edited margin is converted at 25.4 mm per inch with five decimals: a box changed to 25.4
    // writes "1.00000".
    for (size_t i = 0; i < margins_.size(); ++i) {
        // A margin as it was shown keeps its text; only an edited one is written anew.
        if (margins_[i]->value() != shownMm_[i]) values.values[i] = Format("%.5f", margins_[i]->value() / 25.4);
    }
    values.values[5] = header_->text().toStdString();
    values.values[4] = footer_->text().toStdString();
    return values;
}

void RunPageSetup(QWidget* parent) {
    const PageSetupValues before = ReadPageSetup();
    CPageSetupDlg dialog(before, parent);
    // Cancelling writes nothing. After the write, the key is read again and compared with what was
    // read before, so property.ini is saved only when something changed.
    if (dialog.exec() != QDialog::Accepted) return;
    WritePageSetup(dialog.Values());
    SavePageSetupIfChanged(before, ReadPageSetup(), GetProgramFolder() + "property.ini");
}

}  // namespace scx::hub
