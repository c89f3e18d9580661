/*
 * Edits one list cell in a line edit laid over that cell, and stays hidden between edits.
 * StartEditing places, shows and focuses the box. Commit passes the text to the caller's commit
 * step and then either hides the box or keeps editing. MoveTo chains a commit with a fresh start
 * for Up and Down. focusOutEvent passes real focus losses to the subclass but not those caused by
 * the commit's own message box.
 */
#include "hub/shell/ui/in_place_edit.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include "core/prompter.h"
#include "widgets/scx_list_ctrl.h"
#include "hub/shell/ui/hub_desktop.h"

namespace scx::hub {

CInPlaceEdit::CInPlaceEdit(CScxListCtrl& list, int designatedColumn, CommitStep commit)
    : QLineEdit(list.viewport()), list_(list), designatedColumn_(designatedColumn), commit_(std::move(commit)) {
    setFont(list.font());
    setFrame(true);
    hide();
}

void CInPlaceEdit::StartEditing(int row, int column, const QString& text, bool digitsOnly) {
    row_ = row;
    column_ = column;
    setGeometry(list_.visualRect(list_.model()->index(row, column)));
    setAlignment(Qt::AlignCenter);
    // With digitsOnly, only digits are accepted, and an empty text is accepted too; otherwise no
    // validator applies.
    setValidator(digitsOnly ? new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this) : nullptr);
    setText(text);
    show();
    setFocus();
    selectAll();
}

void CInPlaceEdit::StopEditing() {
    hide();
    row_ = column_ = -1;
}

bool CInPlaceEdit::Commit() {
    std::string message;
    committing_ = true;  // a message box takes the focus: that is no focus loss of ours
    // The commit step fills `message` only when it refuses the text.
    bool accepted = commit_(row_, column_, text(), message);
    if (!accepted) HubPrompter().ShowMessage(message);
    committing_ = false;
    if (accepted) {
        StopEditing();
        list_.setFocus();
    } else {
        setFocus();
        selectAll();
    }
    return accepted;
}

void CInPlaceEdit::MoveTo(int row) {
    // Column and row are captured before Commit because an accepted commit runs StopEditing, which
    // resets both to -1.
    const int column = column_;
    const int from = row_;
    // On refusal the selection goes back to the row still being edited and focus returns to the
    // box.
    if (!Commit()) {
        list_.clearSelection();
        SelectListItem(from, list_, true);
        setFocus();
        return;
    }
    list_.clearSelection();
    SelectListItem(row, list_, true);
    // The next row opens with digits only, since Up and Down move only within the designated
    // column.
    StartEditing(row, column, list_.GetItemText(row, column), true);
}

void CInPlaceEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Commit();
            return;
        case Qt::Key_Escape:
            StopEditing();
            list_.setFocus();
            return;
        case Qt::Key_Up:
            // Up moves only from the designated column and only when a row exists above; otherwise
            // the key goes to QLineEdit. Down likewise needs a row below.
            if (column_ == designatedColumn_ && row_ > 0) return MoveTo(row_ - 1);
            break;
        case Qt::Key_Down:
            if (column_ == designatedColumn_ && row_ + 1 < list_.GetItemCount()) return MoveTo(row_ + 1);
            break;
    }
    QLineEdit::keyPressEvent(event);
}

void CInPlaceEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A hidden box ignores the loss, for example after Esc or an accepted commit has already
    // hidden it.
    if (isVisible() && !committing_) OnFocusLost();
}

}  // namespace scx::hub
