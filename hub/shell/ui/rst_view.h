#pragma once
// The form of a result document: the button row, the base-information form, the software list
// and the PC list one above the other ("SW별 보기" puts the software on top, "PC별 보기" the PCs),
// with header sorts that reorder the result itself, "▲"/"▼", in-place edits of the licence count,
// names and users, the three popup menus and the search.

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "hub/result/result_edit.h"
#include "hub/result/rst_columns.h"
#include "hub/result/rst_commands.h"
#include "hub/result/rst_rows.h"
#include "hub/result/rst_search.h"

class QMenu;
class QMimeData;
class QPushButton;
class QRadioButton;

namespace scx::hub {

class CCorpDlg;
class CEditInComList;
class CEditInList;
class CMainFrame;
class CRstDoc;
class CRstListComCtrl;
class CRstListCtrl;

class CRstView : public QWidget {
    Q_OBJECT
public:
    CRstView(CRstDoc& doc, CMainFrame& frame, QWidget* parent = nullptr);
    ~CRstView() override;

    CRstDoc& Document() { return doc_; }
    CRstListCtrl& SoftwareList() { return *swList_; }
    CRstListComCtrl& PcList() { return *pcList_; }
    CRstListCtrl& UpperList();
    CRstListCtrl& LowerList();
    CCorpDlg& CorpDlg() { return *corp_; }
    RstViewMode Mode() const { return mode_; }
    bool IsFormShown() const { return formShown_; }
    bool IsLowerShown() const { return lowerShown_; }

    // Refills the upper list of `mode` (-1: the current one, with both lists emptied first), then
    // selects those list rows (-1: every row) and reveals each.
    void RefillUpper(int mode, const std::vector<int>& select = {});
    // Fills the lower list with the install records of the one selected upper row, or of the
    // upper row shown last when `remembered`; empty when there is none.
    void RefillLower(bool remembered);
    // The form's store step on #BASEINFO (the form is shown first); false when refused.
    bool StoreBaseInfo();
    // What the software list shows, in order, for the save's reorder of #SWLIST.
    std::vector<ShownSoftware> ShownSoftwareRows() const;

    void OnToggleForm();   // 업체정보
    void OnToggleLower();  // 설치내역
    void SwitchView(RstViewMode mode);
    // A header click on that list: the rows sorted by the column, the table rebuilt in that order.
    void SortList(CRstListCtrl& list, int column);
    void MoveRows(bool up);  // ▲ / ▼
    void SelectAllUpper();   // Ctrl+A
    // "RST 검색" on the upper list: the row found is selected; the messages otherwise.
    void Find(const RstSearch& search);
    // 인쇄: `printHandler`, which opens the report dialog (tests replace it).
    void OnPrint();
    static std::function<void(CRstDoc&)> printHandler;

    // The editing commands (rst_view_commands.cpp).
    void OnAddInspectionResults();  // 점검결과추가
    void OnMergeResults();          // 취합파일병합
    void OnRemovePrivacy();         // 개인정보삭제
    // 엑셀 저장 (every upper row, `selectedOf` none), or 선택SW / 선택PC 내역 엑셀저장: the rows
    // selected in that list; on a lower list, only the install records selected.
    void OnExport(CRstListCtrl* selectedOf = nullptr);
    void OnSearchChecklist();       // 검색하기
    void OnDirectInput();           // 직접입력
    void OnDeleteInSoftwareList();  // 삭제 of the software list
    void OnDeleteInPcList();        // 삭제 of the PC list
    void OnAddInPcList();           // 추가 of the PC list
    void OnCopy();                  // 복사
    void OnPaste();                 // 붙여넣기
    // A drop of checklist rows or of another result's software on either list.
    void OnDrop(const QMimeData& data);
    // What dragging the selected software carries ("RST"), or none.
    QMimeData* SoftwareDragData();
    bool IsEnabled(RstCommand command) const;
    const std::vector<CopiedInstall>& CopyBuffer() const { return copyBuffer_; }

    // The editor of an upper list cell: the in-place edit of an editable cell.
    void EditCell(int listRow, int column);
    // The popup of that list ("RSTSW", "RSTCOM"), or of the rest of the view ("CORPINFO").
    QMenu* CreatePopup(QWidget* where);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void UpdateMoveButtons();
    void OnUpperSelectionChanged();
    void ShowPopup(QWidget* where, const QPoint& globalAt);
    bool HandleViewKey(QKeyEvent* event);
    bool CommitEdit(int listRow, int column, const QString& text, std::string& message);
    // PC_COUNT set to the PCs and shown in the form.
    void UpdatePcCountShown();
    // The one PC selected in the PC list (PC view); -1 without exactly one.
    int SelectedPcRow() const;
    // Selects the lower rows from `first` on and shows the last.
    void SelectLowerFrom(int first);

    CRstDoc& doc_;
    CMainFrame& frame_;
    CRstListCtrl* swList_;
    CRstListComCtrl* pcList_;
    CCorpDlg* corp_;
    CEditInList* swEdit_;
    CEditInComList* pcEdit_;
    QWidget* buttonRow_;
    QPushButton* formButton_;
    QPushButton* lowerButton_;
    QRadioButton* swViewRadio_;
    QRadioButton* pcViewRadio_;
    QPushButton* upButton_;
    QPushButton* downButton_;
    RstViewMode mode_ = RstViewMode::kSoftware;
    bool formShown_ = true;
    bool lowerShown_ = false;
    bool filling_ = false;
    int lastUpperRow_ = -1;
    std::vector<int> sortFlags_[2];
    std::vector<CopiedInstall> copyBuffer_;
    std::optional<IptUserInfo> rememberedPc_;  // "정보복사" of the add-PC dialog  // per list (software, PC), per column: 1 ascending next, 0 descending
};

}  // namespace scx::hub
