/*
 * Shows one pane's document files as a single-column list and runs the pane's commands: refresh,
 * open, delete and the hand-off to aggregation. The constructor builds four QActions that serve
 * both the popup menu and the keyboard. UpdateCommands enables them from the current selection,
 * and it runs again on each selection change, before the popup opens and whenever Command hands an
 * action out. SelectedNames gives the chosen names in list order to open, delete and the aggregate
 * callback. OnRefresh rebuilds the list from ListPaneFiles, and OnDelete calls it once the files
 * have been moved away.
 */
#include "hub/shell/ui/file_view.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QVBoxLayout>
#include <algorithm>

#include "core/prompter.h"
#include "widgets/scx_list_ctrl.h"
#include "hub/shell/ui/hub_desktop.h"
#include "hub/shell/ui/main_frame.h"

namespace scx::hub {

CFileView::CFileView(FilePaneKind kind, CMainFrame& frame, QWidget* parent)
    : QWidget(parent), kind_(kind), frame_(frame), list_(new CScxListCtrl) {
    const bool ipt = kind == FilePaneKind::Ipt;
    setObjectName(ipt ? "CIptFileView" : "CRstFileView");
    list_->setObjectName("fileList");
    // Both kinds get the same 170-wide column, and setStretchLastSection then widens it to fill
    // the pane.
    list_->InsertColumn(0, ipt ? "개별 점검 파일" : "취합 점검 파일", ipt ? 170 : 170);
    list_->header()->setStretchLastSection(true);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this, &CFileView::ShowPopup);
    list_->doubleClickFunction = [this](CScxListCtrl&, Qt::KeyboardModifiers, QPoint) { OnDoubleClick(); };

    refresh_ = new QAction("목록 갱신", this);
    refresh_->setShortcut(Qt::Key_F5);
    // WidgetWithChildrenShortcut makes F5 act only while focus is inside this pane or its list, so
    // the key in one pane does not clash with the same key in the other pane.
    refresh_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh_, &QAction::triggered, this, &CFileView::OnRefresh);
    open_ = new QAction("열기", this);
    open_->setShortcuts({Qt::Key_Return, Qt::Key_Enter});
    open_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(open_, &QAction::triggered, this, &CFileView::OnOpen);
    delete_ = new QAction("삭제", this);
    delete_->setShortcut(QKeySequence::Delete);
    delete_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(delete_, &QAction::triggered, this, &CFileView::OnDelete);
    aggregate_ = new QAction("취합", this);
    // The callback is checked when the action fires because it can only be assigned after the
    // constructor returns; UpdateCommands also keeps the action disabled while the callback is
    // empty.
    connect(aggregate_, &QAction::triggered, this, [this] {
        if (aggregate) aggregate(SelectedNames());
    });
    addAction(refresh_);  // F5 while the pane has the focus
    addAction(delete_);   // Delete likewise
    addAction(open_);     // Enter opens the selected files, as a double click does
    auto* selectAll = new QAction(this);
    selectAll->setShortcut(QKeySequence::SelectAll);
    selectAll->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(selectAll, &QAction::triggered, list_, &QAbstractItemView::selectAll);
    addAction(selectAll);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
    // The list is filled before selectionChanged is connected, so the explicit UpdateCommands call
    // below is what sets the starting enabled state.
    OnRefresh();
    // The commands follow the selection, so their keys work without the menu having been open.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CFileView::UpdateCommands);
    UpdateCommands();
}

// selectedRows may come back in the order the rows were picked, so they are sorted; for example,
// picking row 5 and then row 2 yields the names of row 2 and then row 5.
QStringList CFileView::SelectedNames() const {
    QList<int> rows;
    for (const QModelIndex& index : list_->selectionModel()->selectedRows()) rows << index.row();
    std::sort(rows.begin(), rows.end());
    QStringList names;
    for (int row : rows) names << list_->GetItemText(row, 0);
    return names;
}

void CFileView::UpdateCommands() {
    const bool any = !list_->selectionModel()->selectedRows().isEmpty();
    open_->setEnabled(any);
    delete_->setEnabled(any);
    // Only the IPT pane can aggregate, and only once a callback has been set.
    aggregate_->setEnabled(any && kind_ == FilePaneKind::Ipt && aggregate != nullptr);
}

// Enabling is refreshed first so a caller gets the actions in their current state; an id outside
// the four gives nullptr.
QAction* CFileView::Command(int id) {
    UpdateCommands();
    switch (id) {
        case 32782: return refresh_;
        case 26801: return open_;
        case 26799: return delete_;
        case 26800: return aggregate_;
    }
    return nullptr;
}

void CFileView::ShowPopup(const QPoint& at) {
    QModelIndex under = list_->indexAt(at);
    // Right-clicking an unselected row replaces the selection with that row, while right-clicking
    // a selected row keeps a multi-row selection; a click on empty space leaves the selection as
    // it is.
    if (under.isValid() && !list_->selectionModel()->isRowSelected(under.row(), QModelIndex())) {
        list_->clearSelection();
        SelectListItem(under.row(), *list_, true);
    }
    UpdateCommands();
    QMenu menu(this);
    menu.setObjectName("FILEVIEW");
    menu.addAction(refresh_);
    menu.addAction(open_);
    menu.addAction(delete_);
    menu.addSeparator();
    menu.addAction(aggregate_);
    menu.exec(list_->viewport()->mapToGlobal(at));
}

void CFileView::OnRefresh() {
    list_->DeleteAllItems();
    for (const std::string& name : ListPaneFiles(kind_)) list_->InsertItem(-1, name);
    list_->EndUpdate();
}

void CFileView::OnOpen() {
    // Each name is mapped to a full path by PathForOpening and opened through the frame, one
    // document per selected name.
    for (const QString& name : SelectedNames())
        frame_.OpenDocumentFile(QString::fromStdString(PathForOpening(name.toStdString())));
}

void CFileView::OnDoubleClick() { OnOpen(); }

void CFileView::OnDelete() {
    QStringList names = SelectedNames();
    if (names.isEmpty()) return;
    // One question covers every selected name, and a "no" changes nothing.
    if (!HubPrompter().AskYesNo("삭제하시겠습니까?")) return;
    std::vector<std::string> files;
    for (const QString& name : names) files.push_back(name.toStdString());
    // The files are moved rather than deleted, and the refresh that follows drops them from the
    // list.
    MovePaneFilesToTmp(kind_, files, HubPrompter());
    OnRefresh();
}

}  // namespace scx::hub
