/*
 * Builds and runs the body of a result window: a row of command buttons, the company form
 * (CCorpDlg), and the software and PC lists. The view mode picks which list is upper. The upper
 * list shows a whole table, and when exactly one of its rows is selected the lower list shows that
 * row's install records. Sorting, moving rows and edits change the CFileRST itself, refill the
 * lists from it and mark the document modified, so the saved order and text are the ones shown.
 * Layout places every child by hand and runs on each resize, toggle and mode switch.
 */
#include "hub/shell/ui/rst_view.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "base/text.h"
#include "core/docs/table_order.h"
#include "core/prompter.h"
#include "core/safe_cell.h"
#include "core/text_util.h"
#include "hub/result/licence_count.h"
#include "hub/result/rst_move.h"
#include "hub/shell/ui/corp_dlg.h"
#include "hub/shell/ui/edit_in_com_list.h"
#include "hub/shell/ui/edit_in_list.h"
#include "hub/shell/ui/hub_desktop.h"
#include "hub/shell/ui/main_frame.h"
#include "hub/shell/ui/print_dlg.h"
#include "hub/shell/ui/rst_doc.h"
#include "hub/shell/ui/rst_list_ctrl.h"

namespace scx::hub {

// The default print action runs the print dialog modally on the result over the active window;
// replacing printHandler changes what OnPrint does.
std::function<void(CRstDoc&)> CRstView::printHandler = [](CRstDoc& doc) {
    CPrintDlg dialog(doc.File(), QApplication::activeWindow());
    dialog.exec();
};

namespace {

QPushButton* AddButton(QHBoxLayout* row, const char* name, const char* caption, bool enabled = true) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setEnabled(enabled);
    row->addWidget(button);
    return button;
}

// Ctrl+A and Ctrl+F are the keys the view handles itself, wherever in the view they are pressed.
bool IsViewKey(const QKeyEvent* key) {
    return (key->modifiers() & Qt::ControlModifier) && (key->key() == Qt::Key_A || key->key() == Qt::Key_F);
}

}  // namespace

CRstView::CRstView(CRstDoc& doc, CMainFrame& frame, QWidget* parent)
    : QWidget(parent), doc_(doc), frame_(frame), swList_(new CRstListCtrl(this)), pcList_(new CRstListComCtrl(this)) {
    setObjectName("CRstView");
    setMinimumSize(960, 600);
    // The document reaches the view through this pointer when saving; the destructor clears it
    // again.
    doc_.SetView(this);
    CFileRST& file = doc_.File();

    buttonRow_ = new QWidget(this);
    auto* row = new QHBoxLayout(buttonRow_);
    row->setContentsMargins(10, 6, 10, 0);
    connect(AddButton(row, "addIpt", "점검결과추가"), &QPushButton::clicked, this, &CRstView::OnAddInspectionResults);
    connect(AddButton(row, "mergeRst", "취합파일병합"), &QPushButton::clicked, this, &CRstView::OnMergeResults);
    connect(AddButton(row, "removePrivacy", "개인정보삭제"), &QPushButton::clicked, this, &CRstView::OnRemovePrivacy);
    formButton_ = AddButton(row, "corpInfo", "업체정보");
    lowerButton_ = AddButton(row, "installRecords", "설치내역");
    connect(AddButton(row, "exportExcel", "엑셀 저장"), &QPushButton::clicked, this, [this] { OnExport(); });
    swViewRadio_ = new QRadioButton("SW별 보기");
    swViewRadio_->setObjectName("swView");
    pcViewRadio_ = new QRadioButton("PC별 보기");
    pcViewRadio_->setObjectName("pcView");
    swViewRadio_->setChecked(true);
    row->addSpacing(12);
    row->addWidget(swViewRadio_);
    row->addWidget(pcViewRadio_);
    row->addStretch();
    connect(formButton_, &QPushButton::clicked, this, &CRstView::OnToggleForm);
    connect(lowerButton_, &QPushButton::clicked, this, &CRstView::OnToggleLower);
    connect(swViewRadio_, &QRadioButton::clicked, this, [this] { SwitchView(RstViewMode::kSoftware); });
    connect(pcViewRadio_, &QRadioButton::clicked, this, [this] { SwitchView(RstViewMode::kPc); });
    upButton_ = new QPushButton("▲", this);
    upButton_->setObjectName("moveUp");
    downButton_ = new QPushButton("▼", this);
    downButton_->setObjectName("moveDown");
    connect(upButton_, &QPushButton::clicked, this, [this] { MoveRows(true); });
    connect(downButton_, &QPushButton::clicked, this, [this] { MoveRows(false); });

    // Every opened result starts in company and product order, whatever order it was saved in.
    SortSoftwareRows(file, "COMPANY", true, "PRODUCT");

    corp_ = new CCorpDlg(this);
    corp_->FillFromSection(file.BaseInfo());
    // The form hands Ctrl+A and Ctrl+F back to the view.
    corp_->viewKeys = [this](QKeyEvent* key) { return HandleViewKey(key); };
    connect(corp_, &CCorpDlg::changed, this, [this] { doc_.SetModified(true); });

    swList_->setObjectName("softwareList");
    pcList_->setObjectName("pcList");
    // Both lists get the same wiring; which one acts as upper is decided at each event through
    // UpperList, not fixed here.
    for (CRstListCtrl* list : {swList_, static_cast<CRstListCtrl*>(pcList_)}) {
        list->SetFile(&file);
        // Both start with the SW view's columns, matching the software radio checked above.
        list->SetColumns(RstViewMode::kSoftware, false);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this,
                [this, list](const QPoint& at) { ShowPopup(list, list->viewport()->mapToGlobal(at)); });
        connect(list, &CRstListCtrl::headerClicked, this, [this, list](int column) { SortList(*list, column); });
        // Only a change in the upper list updates the move buttons and the lower list.
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, list] {
            if (list == &UpperList()) OnUpperSelectionChanged();
        });
        // Only a double click on a cell of the upper list opens an editor.
        list->doubleClickFunction = [this](CScxListCtrl& clicked, Qt::KeyboardModifiers, QPoint at) {
            const QModelIndex index = clicked.indexAt(at);
            if (index.isValid() && &clicked == &UpperList()) EditCell(index.row(), index.column());
        };
        list->dropHandler = [this](const QMimeData& data) { OnDrop(data); };
        list->dragActions = Qt::CopyAction | Qt::MoveAction;
        // The filter catches Ctrl+A and Ctrl+F before the list uses them itself.
        list->installEventFilter(this);
    }
    // Only the software list supplies drag data.
    swList_->dragData = [this] { return SoftwareDragData(); };
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowPopup(this, mapToGlobal(at)); });
    // Both editors commit through CommitEdit, which works on whichever list is upper at the time.
    auto commit = [this](int listRow, int column, const QString& text, std::string& message) {
        return CommitEdit(listRow, column, text, message);
    };
    swEdit_ = new CEditInList(*swList_, kShadedColumn, commit);
    pcEdit_ = new CEditInComList(*pcList_, -1, commit);

    // Layout shows the lower list only while lowerShown_ is on.
    pcList_->hide();
    RefillUpper(static_cast<int>(RstViewMode::kSoftware));
    Layout();
}

CRstView::~CRstView() {
    // The document's pointer is cleared only while it still names this view.
    if (doc_.View() == this) doc_.SetView(nullptr);
}

CRstListCtrl& CRstView::UpperList() { return mode_ == RstViewMode::kSoftware ? *swList_ : *pcList_; }
CRstListCtrl& CRstView::LowerList() { return mode_ == RstViewMode::kSoftware ? *pcList_ : *swList_; }

void CRstView::RefillUpper(int mode, const std::vector<int>& select) {
    // An edit still open would name a row that the fill gives to another record.
    swEdit_->hide();
    pcEdit_->hide();
    // filling_ stops the fill's selection changes from reaching OnUpperSelectionChanged.
    filling_ = true;
    // Mode -1 refills for the current mode and also empties the lower list; a real mode picks that
    // mode's upper and lower lists.
    const RstViewMode shown = mode < 0 ? mode_ : static_cast<RstViewMode>(mode);
    CRstListCtrl& upper = shown == RstViewMode::kSoftware ? *swList_ : *pcList_;
    CRstListCtrl& lower = shown == RstViewMode::kSoftware ? *pcList_ : *swList_;
    if (mode < 0) lower.Clear();
    // A software no PC has any more leaves the list at every fill.
    CFileRST& file = doc_.File();
    const int before = file.SwList().GetRowCount();
    file.RemoveSoftwareWithoutInstalls();
    // A lower list of software names table rows that have just moved.
    if (file.SwList().GetRowCount() != before && lower.IsSoftwareList()) lower.Clear();
    upper.FillUpper();
    // A negative index becomes -1, which selects every row, as SelectAllUpper does.
    for (int row : select) SelectListItem(row < 0 ? -1 : row, upper, true);
    filling_ = false;
    // Called after filling_ is cleared, because the fill's own selection changes skipped it.
    UpdateMoveButtons();
}

void CRstView::RefillLower(bool remembered) {
    // Nothing happens while the lower list is off; OnToggleLower fills it when it is turned on.
    if (!lowerShown_) return;
    CRstListCtrl& upper = UpperList();
    CRstListCtrl& lower = LowerList();
    doc_.File().RemoveSoftwareWithoutInstalls();
    lower.Clear();
    // remembered reuses lastUpperRow_, for refills that cleared the selection; otherwise exactly
    // one selected row is needed, and it becomes the remembered one.
    int position = lastUpperRow_;
    if (!remembered) {
        const QList<int> selected = upper.SelectedRows();
        // With none or several rows selected, the lower list stays empty.
        if (selected.size() != 1) return;
        position = lastUpperRow_ = selected.first();
    }
    const int tableRow = upper.TableRowOf(position);
    if (tableRow < 0) return;
    // In the SW view the records of the software row; in the PC view those of the PC row.
    lower.FillLower(mode_ == RstViewMode::kSoftware ? InstallRecordsOfSoftware(doc_.File(), tableRow)
                                                    : InstallRecordsOfPc(doc_.File(), tableRow));
}

void CRstView::OnUpperSelectionChanged() {
    if (filling_) return;
    UpdateMoveButtons();
    // One selected row shows its install records; none or several show none.
    if (UpperList().SelectedRows().size() == 1) RefillLower(false);
    else LowerList().Clear();
}

bool CRstView::StoreBaseInfo() {
    // A hidden form is shown before it is stored.
    if (!formShown_) OnToggleForm();
    return corp_->StoreToSection(doc_.File().BaseInfo());
}

std::vector<ShownSoftware> CRstView::ShownSoftwareRows() const {
    std::vector<ShownSoftware> shown;
    shown.reserve(static_cast<size_t>(swList_->GetItemCount()));
    for (int row = 0; row < swList_->GetItemCount(); ++row)
        shown.push_back({swList_->CellText(row, 3), swList_->CellText(row, 4)});
    return shown;
}

void CRstView::OnToggleForm() {
    formShown_ = !formShown_;
    Layout();
}

void CRstView::OnToggleLower() {
    lowerShown_ = !lowerShown_;
    if (lowerShown_) RefillLower(false);
    Layout();
}

void CRstView::SwitchView(RstViewMode mode) {
    swViewRadio_->setChecked(mode == RstViewMode::kSoftware);
    pcViewRadio_->setChecked(mode == RstViewMode::kPc);
    // The radios are set even when the mode is unchanged, so a click on the checked one changes
    // nothing else.
    if (mode == mode_) return;
    mode_ = mode;
    // A switch always shows the lower list.
    lowerShown_ = true;
    const bool reentered = mode == RstViewMode::kSoftware;
    swList_->SetColumns(mode, reentered);
    pcList_->SetColumns(mode, reentered);
    Layout();
    // The refill comes after the column change, so rows are drawn with the new layout; -1 also
    // empties the lower list.
    RefillUpper(-1);
}

void CRstView::SortList(CRstListCtrl& list, int column) {
    if (column < 0 || column >= static_cast<int>(list.Columns().size()) || list.GetItemCount() == 0) return;
    // One flag per column for each list: -1 unsorted, 1 ascending, 0 descending.
    std::vector<int>& flags = sortFlags_[list.IsSoftwareList() ? 0 : 1];
    if (static_cast<size_t>(column) >= flags.size()) flags.resize(static_cast<size_t>(column) + 1, -1);
    int& flag = flags[static_cast<size_t>(column)];
    // The first click sorts ascending and each later one flips it: -1, then 1, 0, 1.
    flag = flag < 0 ? 1 : !flag;
    const bool ascending = flag == 1;

    std::vector<std::string> texts(static_cast<size_t>(list.GetItemCount()));
    for (int row = 0; row < list.GetItemCount(); ++row) texts[static_cast<size_t>(row)] = list.CellText(row, column);
    // SortedOrder gives list positions in sorted order; they are mapped to the rows' table or
    // record indices.
    const std::vector<int> order = SortedOrder(texts, ascending);
    std::vector<int> tableRows(order.size());
    for (size_t k = 0; k < order.size(); ++k) tableRows[k] = list.GetRowData(order[k]);
    // The table takes the order shown, so that what is saved is what was seen.
    CFileRST& file = doc_.File();
    if (list.IsUpper()) {
        CTableMulti& table = list.IsSoftwareList() ? static_cast<CTableMulti&>(file.SwList()) : file.UserInfo();
        // The table is reordered only when the list shows all of its rows; otherwise the sort
        // stops here with nothing changed.
        if (static_cast<int>(tableRows.size()) != table.GetRowCount()) return;
        ReorderRows(table, tableRows);
    } else {
        // HistoryOrderShownFirst gets the total record count and the shown records in their sorted
        // order.
        ReorderRows(file.PcHistory(), HistoryOrderShownFirst(file.PcHistory().GetRowCount(), tableRows));
    }
    // The upper fill clears the selection, so the lower list is rebuilt from the remembered upper
    // row.
    RefillUpper(static_cast<int>(mode_));
    RefillLower(true);
    list.header()->setSortIndicatorShown(true);
    list.header()->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    doc_.SetModified(true);
}

void CRstView::MoveRows(bool up) {
    // Rows move only in the SW view, where the software list is upper and each list row is a table
    // row.
    if (mode_ != RstViewMode::kSoftware) return;
    const QList<int> selected = swList_->SelectedRows();
    if (selected.isEmpty()) return;
    // MoveSelectedRows gives the new table order and where the moved rows land; the refill selects
    // them there again.
    RstMove move = MoveSelectedRows(swList_->GetItemCount(), std::vector<int>(selected.begin(), selected.end()), up);
    ReorderRows(doc_.File().SwList(), move.order);
    RefillUpper(-1, move.selected);
    swList_->setFocus();
    doc_.SetModified(true);
}

void CRstView::SelectAllUpper() { SelectListItem(-1, UpperList(), true); }

void CRstView::Find(const RstSearch& search) {
    if (search.text.empty()) {
        HubPrompter().ShowMessage(kSearchEmptyMessage);
        return;
    }
    CRstListCtrl& upper = UpperList();
    const std::vector<int> columns = SearchedColumns(mode_);
    const QList<int> selected = upper.SelectedRows();
    // The search starts from the first selected row, or from -1 when none is selected. Each row's
    // text is the mode's searched columns joined by SearchedText.
    const int row = FindRow(search, upper.GetItemCount(), selected.isEmpty() ? -1 : selected.first(), [&](int at) {
        std::vector<std::string> cells;
        for (int column : columns) cells.push_back(upper.CellText(at, column));
        return SearchedText(cells);
    });
    if (row < 0) {
        HubPrompter().ShowMessage(std::string(kSearchNotFoundMessage) + search.text);
        return;
    }
    // Only the found row stays selected.
    upper.clearSelection();
    SelectListItem(row, upper, true);
}

void CRstView::OnPrint() {
    if (printHandler) printHandler(doc_);
}

void CRstView::EditCell(int listRow, int column) {
    // Negative rows and columns not editable in this mode open no editor.
    if (listRow < 0 || !IsEditableColumn(mode_, column)) return;
    CRstListCtrl& upper = UpperList();
    // A licence-count column is flagged to the editor.
    const bool licence = upper.Columns()[static_cast<size_t>(column)].content == RstContent::kRightCnt;
    CInPlaceEdit* editor = mode_ == RstViewMode::kSoftware ? static_cast<CInPlaceEdit*>(swEdit_) : pcEdit_;
    editor->StartEditing(listRow, column, upper.GetItemText(listRow, column), licence);
}

bool CRstView::CommitEdit(int listRow, int column, const QString& text, std::string& message) {
    CRstListCtrl& upper = UpperList();
    // A column outside the layout is accepted as if nothing changed.
    if (column < 0 || column >= static_cast<int>(upper.Columns().size())) return true;
    const RstContent content = upper.Columns()[static_cast<size_t>(column)].content;
    // A pasted TAB or line break would split the row on the next load: it becomes a space.
    std::string value = SafeCell(text.toStdString());
    // A user name is trimmed; other cells keep their blanks.
    if (content == RstContent::kUserName) value = TrimBlank(value);
    if (value.empty()) {
        message = EmptyEditMessage(content);
        return false;
    }
    // The column's caption goes into the refusal text; an empty message means the value passes.
    message = CodePageRefusal(upper.Columns()[static_cast<size_t>(column)].caption, value);
    if (!message.empty()) return false;
    // An unchanged value leaves the result and the modified flag as they are.
    if (value == upper.CellText(listRow, column)) return true;
    const int row = upper.TableRowOf(listRow);
    if (row < 0) return true;
    CFileRST& file = doc_.File();
    bool clamped = false;
    switch (content) {
        case RstContent::kRightCnt: {
            // Example: typing 12 when SetLicenceCount stores 10 sets clamped, and the message
            // comes after the redraw; a negative return leaves everything unchanged.
            const long long wanted = ParseDigits(value);
            const long long stored = SetLicenceCount(file, row, wanted);
            if (stored < 0) return true;
            clamped = stored != wanted;
            break;
        }
        case RstContent::kCompany: file.SwList().SetCell(row, "COMPANY", value); break;
        case RstContent::kProduct: file.SwList().SetCell(row, "PRODUCT", value); break;
        case RstContent::kUserName: file.UserInfo().SetCell(row, "USER_NAME", value); break;
        // Other contents are accepted without any change to the result.
        default: return true;
    }
    upper.RefreshShownRows();
    doc_.SetModified(true);
    if (clamped) HubPrompter().ShowMessage(kLicenceClampedMessage);
    return true;
}

QMenu* CRstView::CreatePopup(QWidget* where) {
    auto* menu = new QMenu(this);
    menu->addAction("업체정보 보기", this, &CRstView::OnToggleForm);
    menu->addAction("설치내역 보기", this, &CRstView::OnToggleLower);
    // Each command's enabled state comes from IsEnabled, checked when the menu is built.
    auto command = [this](QMenu* in, const char* caption, RstCommand which, void (CRstView::*run)()) {
        in->addAction(caption, this, run)->setEnabled(IsEnabled(which));
    };
    // The menu's object name tells which place it was opened on.
    if (where == swList_) {
        menu->setObjectName("RSTSW");
        menu->addSeparator();
        QMenu* add = menu->addMenu("추가");
        command(add, "검색하기", RstCommand::kSearchChecklist, &CRstView::OnSearchChecklist);
        command(add, "직접입력", RstCommand::kDirectInput, &CRstView::OnDirectInput);
        command(menu, "삭제", RstCommand::kDeleteFromSoftwareList, &CRstView::OnDeleteInSoftwareList);
        command(menu, "복사", RstCommand::kCopy, &CRstView::OnCopy);
        command(menu, "붙여넣기", RstCommand::kPaste, &CRstView::OnPaste);
        menu->addAction("선택SW 내역 엑셀저장", this, [this] { OnExport(swList_); });
    } else if (where == pcList_) {
        menu->setObjectName("RSTCOM");
        menu->addSeparator();
        command(menu, "추가", RstCommand::kAddFromPcList, &CRstView::OnAddInPcList);
        command(menu, "삭제", RstCommand::kDeleteFromPcList, &CRstView::OnDeleteInPcList);
        menu->addAction("선택PC 내역 엑셀저장", this, [this] { OnExport(pcList_); });
    } else {
        menu->setObjectName("CORPINFO");
    }
    menu->addSeparator();
    // Saving is offered in every menu.
    menu->addAction("저장(&S)\tCtrl+S", &doc_, &CRstDoc::DoSave);
    menu->addAction("다른 이름으로 저장(&A)...", &doc_, &CRstDoc::DoSaveAs);
    return menu;
}

void CRstView::ShowPopup(QWidget* where, const QPoint& globalAt) {
    QMenu* menu = CreatePopup(where);
    // exec blocks until the menu closes; the menu is then deleted, so each popup is built afresh.
    menu->exec(globalAt);
    delete menu;
}

bool CRstView::HandleViewKey(QKeyEvent* event) {
    if (!IsViewKey(event)) return false;
    if (event->key() == Qt::Key_A) SelectAllUpper();
    else frame_.ShowRstSearchDialog();
    return true;
}

void CRstView::keyPressEvent(QKeyEvent* event) {
    if (!HandleViewKey(event)) QWidget::keyPressEvent(event);
}

bool CRstView::eventFilter(QObject* watched, QEvent* event) {
    // Accepting the ShortcutOverride makes the key arrive as a KeyPress on the list, where the
    // next check handles it.
    if (event->type() == QEvent::ShortcutOverride && IsViewKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && HandleViewKey(static_cast<QKeyEvent*>(event))) return true;
    return QWidget::eventFilter(watched, event);
}

void CRstView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout();
}

void CRstView::UpdateMoveButtons() {
    // The arrows show only in the SW view while some row is selected.
    const bool shown = mode_ == RstViewMode::kSoftware && !swList_->SelectedRows().isEmpty();
    upButton_->setVisible(shown);
    downButton_->setVisible(shown);
}

void CRstView::Layout() {
    const int width = this->width(), height = this->height();
    buttonRow_->setGeometry(0, 0, width, buttonRow_->sizeHint().height());
    const int left = 10;
    const int formTop = buttonRow_->sizeHint().height() + 6;
    const QSize form = corp_->sizeHint();
    corp_->setGeometry(left, formTop, std::min(form.width(), width - 2 * left), form.height());
    corp_->setVisible(formShown_);
    // Lists from the form's left edge to 10 pixels short of the right, 18 below the form (or
    // its top when hidden), to 10 above the bottom; a fixed height in a low window.
    const int top = (formShown_ ? formTop + form.height() : formTop) + 18;
    const int listWidth = width - 10 - left;
    // Example: height 800, form hidden, button row 30 high gives formTop 36, top 54 and lists 736
    // high. At 600 or less the height is fixed: 275 with the form, 542 without.
    const int listHeight = height > 600 ? height - 10 - top : (formShown_ ? 275 : 542);
    CRstListCtrl& upper = UpperList();
    CRstListCtrl& lower = LowerList();
    if (lowerShown_) {
        // Example: 736 gives an upper list of (736 − 10) / 2 = 363 and a lower list of 736 − 363 −
        // 10 = 363.
        const int upperHeight = (listHeight - 10) / 2;
        upper.setGeometry(left, top, listWidth, upperHeight);
        lower.setGeometry(left, top + upperHeight + 10, listWidth, listHeight - upperHeight - 10);
    } else {
        upper.setGeometry(left, top, listWidth, listHeight);
    }
    upper.show();
    lower.setVisible(lowerShown_);
    // The arrows sit in the 18 pixels just above the lists; raise keeps them over any widget they
    // overlap.
    upButton_->setGeometry(10, top - 19, 60, 18);
    downButton_->setGeometry(70, top - 19, 60, 18);
    upButton_->raise();
    downButton_->raise();
    lower.viewport()->update();
}

}  // namespace scx::hub
