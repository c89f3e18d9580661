/*
 * Wraps a QTreeView around a CScxListModel that it creates as a Qt child, and passes its owner's
 * list calls on to that model. During a fill, InsertItem marks the model not ready and stops
 * viewport updates. EndUpdate then publishes the pending rows, sets ready, turns updates back on
 * and redraws only the rows on screen. A header click sorts through the model, and sortAscending_
 * flips the direction per column. The mouse, Space and focus handlers keep the check marks and
 * focusFlag_ in step with the user.
 */
#include "widgets/scx_list_ctrl.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>

#include "widgets/scx_list_model.h"

namespace scx {

CScxListCtrl::CScxListCtrl(QWidget* parent) : QTreeView(parent), model_(new CScxListModel(this)) {
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);  // lets the view skip measuring rows it does not draw
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view's own sorting stays off: a header click goes to OnHeaderClicked, which keeps its
    // own direction per column.
    setSortingEnabled(false);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    connect(header(), &QHeaderView::sectionClicked, this, &CScxListCtrl::OnHeaderClicked);
    // focusChanged reports every focus move in the application; OnFocusChanged acts only on the
    // ones that touch this list.
    connect(qApp, &QApplication::focusChanged, this, &CScxListCtrl::OnFocusChanged);
}

CScxListCtrl::~CScxListCtrl() {
    // The focus leaves while the base class is torn down: no report may reach this part by then.
    disconnect(qApp, nullptr, this, nullptr);
}

int CScxListCtrl::InsertColumn(int column, const QString& title, int width, Qt::Alignment alignment) {
    int at = model_->InsertColumn(column, title, alignment);
    setColumnWidth(at, width);
    return at;
}

void CScxListCtrl::SetColumnToolTip(int column, const QString& tip) { model_->SetHeaderToolTip(column, tip); }

void CScxListCtrl::DeleteColumn(int column) {
    model_->RemoveColumn(column);
    // The directions of the later columns shift down with their columns. A column that was never
    // sorted has no entry, so there is nothing to erase for it.
    if (static_cast<size_t>(column) < sortAscending_.size()) sortAscending_.erase(sortAscending_.begin() + column);
}

int CScxListCtrl::GetColumnCount() const { return model_->columnCount(); }

void CScxListCtrl::SetRedraw(bool on) {
    // Comparing first makes the repeated calls from InsertItem during a fill cost nothing after
    // the first one.
    if (viewport()->updatesEnabled() != on) viewport()->setUpdatesEnabled(on);
}

int CScxListCtrl::AddItem(const QString& text) { return InsertItem(GetItemCount(), text); }

namespace {
std::string_view View(const QByteArray& utf8) { return {utf8.constData(), static_cast<size_t>(utf8.size())}; }
}  // namespace

int CScxListCtrl::InsertItem(int position, const QString& text) { return InsertItem(position, View(text.toUtf8())); }

int CScxListCtrl::InsertItem(int /*position*/, std::string_view utf8Text) {
    // While ready is false, data() answers nothing, so half-filled rows are never drawn. The
    // position is ignored because AppendRow always appends.
    model_->ready = false;
    SetRedraw(false);
    return model_->AppendRow(utf8Text);
}

int CScxListCtrl::SetItemText(int row, int column, const QString& text) {
    return SetItemText(row, column, View(text.toUtf8()));
}

int CScxListCtrl::SetItemText(int row, int column, std::string_view utf8Text) {
    model_->SetText(row, column, utf8Text);
    return 1;
}

QString CScxListCtrl::GetItemText(int row, int column) const { return model_->Text(row, column); }

void CScxListCtrl::SetCellSource(CScxCellSource source) {
    model_->cellSource = std::move(source);
}

void CScxListCtrl::EndUpdate() {
    // Publish announces every pending row in one insertion; setting ready afterwards lets data()
    // answer for them again.
    model_->Publish();
    model_->ready = true;
    SetRedraw(true);
    RefreshShownRows();
}

void CScxListCtrl::RefreshShownRows() {
    // Only the rows on screen are redrawn: telling the view of every row would make it walk all
    // of them, which costs more than the sort itself on a long list.
    const QRect area = viewport()->rect();
    const QModelIndex top = indexAt(area.topLeft());
    // No index at the top-left means no row is on screen (an empty list, for instance), so the
    // whole viewport is simply repainted.
    if (!top.isValid()) {
        viewport()->update();
        return;
    }
    // Probing at x 0 finds a row whatever the column. If the bottom edge lies below the last row,
    // indexAt finds nothing and the range runs to the last shown row.
    const QModelIndex bottom = indexAt(QPoint(0, area.bottom()));
    model_->RefreshRows(top.row(), bottom.isValid() ? bottom.row() : model_->rowCount() - 1);
    viewport()->update();
}

int CScxListCtrl::DeleteAllItems() {
    model_->ClearAll();
    sortAscending_.clear();
    return 1;
}

void CScxListCtrl::RemoveRow(int row) { model_->RemoveRow(row); }

int CScxListCtrl::GetItemCount() const { return model_->StoredCount(); }

const CScxListItem* CScxListCtrl::GetRow(int row) const { return model_->Row(row); }

void CScxListCtrl::SetRowData(int row, int data) { model_->SetRowData(row, data); }

int CScxListCtrl::GetRowData(int row) const {
    const CScxListItem* item = GetRow(row);
    return item ? item->rowData : -1;
}

void CScxListCtrl::OnHeaderClicked(int column) {
    // Clicking the header of an empty list changes neither the order nor the stored direction.
    if (GetItemCount() == 0) return;
    SetRedraw(false);
    SortByColumn(column);
    SetRedraw(true);
    viewport()->update();
}

void CScxListCtrl::SortByColumn(int column) {
    if (column < 0) return;
    // For example, a first click on column 2 grows the vector to three entries, with 0 for the
    // unsorted columns, and sorts ascending. The next click on column 2 flips its entry to 0 and
    // sorts descending.
    if (static_cast<size_t>(column) < sortAscending_.size()) {
        sortAscending_[column] = !sortAscending_[column];
    } else {
        sortAscending_.resize(column + 1, 0);
        sortAscending_[column] = 1;
    }
    const bool ascending = sortAscending_[column] == 1;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The model reorders the rows itself and moves the selection and current row along with them.
    model_->sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    QApplication::restoreOverrideCursor();
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

int CScxListCtrl::SetCheck(int row, int mark) {
    model_->checkMode = true;
    model_->SetMark(row, mark);
    return 1;
}

int CScxListCtrl::GetCheck(int row) const {
    const CScxListItem* item = GetRow(row);
    return item ? item->mark : 0;
}

bool CScxListCtrl::IsCheckMode() const { return model_->checkMode; }

void CScxListCtrl::ToggleCheck(int row) {
    if (const CScxListItem* item = GetRow(row)) model_->SetMark(row, item->mark ? 0 : 1);
}

bool CScxListCtrl::IsOnCheckBox(const QModelIndex& index, QPoint point) {
    // Builds the style option the view would draw this cell with, check indicator included, so the
    // hit area matches the drawn box under any style.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.checkState = GetCheck(index.row()) ? Qt::Checked : Qt::Unchecked;
    option.index = index;
    QRect box = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
    return box.contains(point);
}

void CScxListCtrl::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    const QModelIndex index = indexAt(point);
    // The click is the list's own business: the parent's click handlers never hear of it.
    blockSignals(true);
    QTreeView::mouseReleaseEvent(event);
    blockSignals(false);
    // The toggle comes after the base handling, so the click first updates the selection. Only a
    // left-button release on the check box in column 0 counts, and only in check mode.
    if (index.isValid() && index.column() == 0 && IsCheckMode() && event->button() == Qt::LeftButton &&
        IsOnCheckBox(index, point))
        ToggleCheck(index.row());
}

void CScxListCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    // The event is accepted without calling the base handler, so none of the view's own
    // double-click handling runs, including its doubleClicked signal.
    if (doubleClickFunction) doubleClickFunction(*this, event->modifiers(), event->position().toPoint());
    event->accept();
}

void CScxListCtrl::keyPressEvent(QKeyEvent* event) {
    // Outside check mode, Space goes to the view as usual.
    if (event->key() == Qt::Key_Space && IsCheckMode()) {
        QModelIndex mark = currentIndex();  // the selection mark
        if (mark.isValid()) ToggleCheck(mark.row());
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void CScxListCtrl::OnFocusChanged(QWidget* old, QWidget* now) {
    // An in-place editor (a child of the list) taking or giving back the focus does not count.
    if (now == this && !(old && isAncestorOf(old))) {
        // The whole viewport repaints so that anything drawn from HasFocusFlag shows the new
        // state.
        focusFlag_ = true;
        viewport()->update();
    } else if (old == this && !(now && isAncestorOf(now))) {
        focusFlag_ = false;
        viewport()->update();
    }
}

int SelectListItem(int index, CScxListCtrl& list, bool select) {
    QItemSelectionModel* selection = list.selectionModel();
    QAbstractItemModel* model = list.model();
    const int rows = model->rowCount();
    const auto flags = QItemSelectionModel::Rows;
    if (select) {
        if (index == -1) {
            if (rows == 0) return 1;
            list.selectAll();
            // NoUpdate moves the current index to the last row without touching the selection that
            // selectAll just made.
            selection->setCurrentIndex(model->index(rows - 1, 0), QItemSelectionModel::NoUpdate);
            list.scrollTo(model->index(rows - 1, 0));
        } else if (index >= 0 && index < rows) {
            QModelIndex target = model->index(index, 0);
            // Select adds this row to the rows already selected rather than replacing them. An
            // index out of range changes nothing and still returns 1.
            selection->setCurrentIndex(target, QItemSelectionModel::Select | flags);
            list.scrollTo(target);
        }
    } else if (index == -1) {
        selection->clearSelection();
    } else if (index >= 0 && index < rows) {
        selection->select(model->index(index, 0), QItemSelectionModel::Deselect | flags);
    }
    return 1;
}

}  // namespace scx
