/*
 * Builds the modeless search box and forwards each search to the active result view. The text, the
 * case flag and the direction go to CRstView::Find, which searches that view's upper list. Each
 * toggle of the case box writes it to the settings at once. Each time the MDI area activates
 * another sub-window, the controls are enabled or disabled again.
 */
#include "hub/shell/ui/rst_list_search_dlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/settings/scx_setting.h"
#include "hub/shell/ui/main_frame.h"
#include "hub/shell/ui/rst_frame.h"
#include "hub/shell/ui/rst_view.h"

namespace scx::hub {

CRstListSearchDlg::CRstListSearchDlg(CMainFrame& frame) : QDialog(&frame), frame_(frame) {
    setObjectName("CRstListSearchDlg");
    setWindowTitle("RST 검색");
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    text_ = new QLineEdit;
    text_->setObjectName("text");
    previous_ = new QPushButton("이전");
    previous_->setObjectName("previous");
    next_ = new QPushButton("다음");
    next_->setObjectName("next");
    // Enter is the dialog's own key (forward), never a default button's.
    for (QPushButton* button : {previous_, next_}) button->setAutoDefault(false);
    caseSensitive_ = new QCheckBox("대/소문자 구분");
    caseSensitive_->setObjectName("caseSensitive");
    caseSensitive_->setChecked(ReadSearchCaseSensitive());
    connect(caseSensitive_, &QCheckBox::toggled, this, [](bool on) { WriteSearchCaseSensitive(on); });
    connect(previous_, &QPushButton::clicked, this, &CRstListSearchDlg::OnPrevious);
    connect(next_, &QPushButton::clicked, this, &CRstListSearchDlg::OnNext);
    auto* row = new QHBoxLayout;
    row->addWidget(text_, 1);
    row->addWidget(previous_);
    row->addWidget(next_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(caseSensitive_);
    connect(&frame.MdiArea(), &QMdiArea::subWindowActivated, this, &CRstListSearchDlg::UpdateEnabled);
    UpdateEnabled();
}

void CRstListSearchDlg::UpdateEnabled() {
    // Only the main frame's active result view counts; the case box stays usable either way.
    const bool result = frame_.ActiveRstView() != nullptr;
    for (QWidget* control : {static_cast<QWidget*>(text_), static_cast<QWidget*>(previous_), static_cast<QWidget*>(next_)})
        control->setEnabled(result);
}

void CRstListSearchDlg::OnNext() { Search(true); }
void CRstListSearchDlg::OnPrevious() { Search(false); }

void CRstListSearchDlg::Search(bool forward) {
    CRstView* view = frame_.ActiveRstView();
    // The view can be gone between activation and the click, so a missing view is ignored.
    if (!view) return;
    view->Find({text_->text().toStdString(), caseSensitive_->isChecked(), forward});
}

void CRstListSearchDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter is consumed even while the text is disabled, in which case it does nothing; the
        // dialog's default key handling never sees it.
        if (text_->isEnabled()) Search(!(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace scx::hub
