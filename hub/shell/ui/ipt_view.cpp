/*
 * Shows an IPT document's software list with a user-info button, and turns list actions into edits
 * of the document's CFileIPT. Each edit (direct input, delete or drop) changes the file, marks the
 * document modified and refills the list, which rebuilds every row. A drag out encodes the
 * selected rows, together with the user info, as an "IPT" payload. The constructor registers
 * itself with the document as its view, which DoSave requires.
 */
#include "hub/shell/ui/ipt_view.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/prompter.h"
#include "hub/shell/checklist_search.h"
#include "hub/shell/drag_payload.h"
#include "hub/shell/ipt_edit.h"
#include "hub/shell/ui/hub_desktop.h"
#include "hub/shell/ui/ipt_doc.h"
#include "hub/shell/ui/ipt_list_ctrl.h"
#include "hub/shell/ui/main_frame.h"
#include "hub/shell/ui/sw_input_dlg.h"
#include "hub/shell/ui/user_dlg.h"

namespace scx::hub {
namespace {

// Copies exactly size() bytes, embedded NULs included, instead of stopping at the first NUL.
QByteArray Bytes(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

CIptView::CIptView(CIptDoc& doc, CMainFrame& frame, QWidget* parent)
    : QWidget(parent), doc_(doc), frame_(frame), list_(new CIptListCtrl) {
    auto* userButton = new QPushButton("사용자 정보");
    userButton->setObjectName("userInfo");
    connect(userButton, &QPushButton::clicked, this, &CIptView::OnEditUserInfo);
    auto* group = new QGroupBox("점검목록");
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(list_);
    list_->setObjectName("iptList");
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this, &CIptView::ShowPopup);
    list_->dropHandler = [this](const QMimeData& data) { OnDrop(data); };
    list_->dragData = [this] { return DragData(); };
    // Delete asks as the menu's 삭제 does; with nothing selected the menu offers nothing either.
    auto* deleteKey = new QAction(list_);
    deleteKey->setShortcut(QKeySequence::Delete);
    deleteKey->setShortcutContext(Qt::WidgetShortcut);
    // The key does nothing with an empty selection, where OnDelete would otherwise show its
    // "select a program" message.
    connect(deleteKey, &QAction::triggered, this, [this] {
        if (!list_->SelectedRows().isEmpty()) OnDelete();
    });
    list_->addAction(deleteKey);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(userButton);
    top->addStretch();
    layout->addLayout(top);
    layout->addWidget(group, 1);
    doc_.SetView(this);
    Refill();
}

void CIptView::Refill(const std::vector<int>& selectSwRows) { list_->Fill(doc_.File(), selectSwRows); }

void CIptView::ShowPopup(const QPoint& at) {
    QMenu menu(this);
    menu.setObjectName("IPTSW");
    QMenu* add = menu.addMenu("추가");
    add->addAction("검색하기", this, &CIptView::OnSearch);
    add->addAction("직접입력", this, &CIptView::OnDirectInput);
    QAction* remove = menu.addAction("삭제", this, &CIptView::OnDelete);
    remove->setEnabled(!list_->SelectedRows().isEmpty());
    // 저장 is enabled only when there are unsaved changes; 다른 이름으로 저장 is always offered.
    QAction* save = menu.addAction("저장(&S)\tCtrl+S", &doc_, &CIptDoc::DoSave);
    save->setEnabled(doc_.IsModified());
    menu.addAction("다른 이름으로 저장(&A)...", &doc_, &CIptDoc::DoSaveAs);
    menu.exec(list_->viewport()->mapToGlobal(at));
}

void CIptView::OnEditUserInfo() {
    CUserDlg dialog(ReadIptUserInfo(doc_.File()), this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The document is marked modified only when UpdateIptUserInfo reports a change.
    if (UpdateIptUserInfo(doc_.File(), dialog.Values())) doc_.SetModified(true);
}

void CIptView::OnSearch() {
    list_->clearSelection();
    frame_.ShowChecklistDialog();
}

void CIptView::OnDirectInput() {
    CSwInputDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted) return;
    // A newly added row is appended as the last shown row, so its list index equals this count;
    // for example, with 7 rows shown the new row becomes list row 7.
    const int shownBefore = list_->GetItemCount();
    DirectInputOutcome outcome = AddDirectInput(doc_.File(), dialog.Values(), HubPrompter());
    if (outcome.kind == DirectInputOutcome::Refused) return;
    if (outcome.kind == DirectInputOutcome::Added) {
        doc_.SetModified(true);
        Refill();
    }
    list_->clearSelection();
    // For an outcome other than Added, the existing row is located by its #SWLIST index.
    int at = outcome.kind == DirectInputOutcome::Added ? shownBefore : list_->ListRowOf(outcome.row);
    // A hidden duplicate has no list row, and -1 would select every row.
    if (at >= 0) SelectListItem(at, *list_, true);
}

void CIptView::OnDelete() {
    std::vector<int> rows = list_->SelectedSwRows();
    if (rows.empty()) {
        HubPrompter().ShowMessage("삭제 프로그램을 선택해 주십시요.");
        return;
    }
    if (!HubPrompter().AskYesNo("삭제하시겠습니까?")) return;
    DeleteSwRows(doc_.File(), rows);
    doc_.SetModified(true);
    Refill();
}

void CIptView::OnDrop(const QMimeData& data) {
    // When the data offers both formats, the "IPT" payload wins.
    const bool fromIpt = data.hasFormat(kIptMimeType);
    std::optional<IptPayload> ipt;
    std::optional<CheckPayload> check;
    if (fromIpt) ipt = DecodeIptPayload(data.data(kIptMimeType).toStdString());
    else if (data.hasFormat(kCheckMimeType)) check = DecodeCheckPayload(data.data(kCheckMimeType).toStdString());
    // A missing format or a payload that does not decode both end here.
    if (!ipt && !check) {
        HubPrompter().ShowMessage("정보가 부족하여 복사 할 수 없습니다.");
        return;
    }
    if (!HubPrompter().AskYesNo("복사하시겠습니까?")) return;
    std::vector<int> added;
    if (ipt) AddSwRowTexts(doc_.File(), ipt->rows, added);
    else AddChecklistRows(doc_.File(), static_cast<ProductType>(check->productType), check->rows, added);
    // If nothing was added, the document is not marked modified and the list is not refilled.
    if (added.empty()) return;
    doc_.SetModified(true);
    // The refill selects the newly added rows.
    Refill(added);
}

QMimeData* CIptView::DragData() {
    std::vector<int> rows = list_->SelectedSwRows();
    // With nothing selected, no drag data is produced.
    if (rows.empty()) return nullptr;
    IptPayload payload;
    // The payload carries row 0 of the user info and the full row text of each selected #SWLIST
    // row.
    payload.userInfo = doc_.File().UserInfo().GetRowText(0);
    for (int row : rows) payload.rows.push_back(doc_.File().SwList().GetRowText(row));
    auto* data = new QMimeData;
    data->setData(kIptMimeType, Bytes(EncodeIptPayload(payload)));
    return data;
}

}  // namespace scx::hub
