#pragma once
// The form of a total list: the buttons "설치내역" and "결과작성" over the software list (a check
// mark per row: the candidates for the result) and the install list of the one selected software,
// shown on demand; the popup "TLSSW". "미확인 SW" switches to the programs the checklist does not
// know, most widespread first, whose proposals "제안 파일 저장" writes for the database maintainer.

#include <QWidget>
#include <memory>
#include <vector>

#include "hub/result/rst_rows.h"
#include "hub/result/unknown_programs.h"

class QPushButton;

namespace scx {
class CFileRST;
class CScxListCtrl;
}  // namespace scx

namespace scx::hub {

class CMainFrame;
class CTlsDoc;

class CTlsView : public QWidget {
    Q_OBJECT
public:
    CTlsView(CTlsDoc& doc, CMainFrame& frame, QWidget* parent = nullptr);
    ~CTlsView() override;

    CScxListCtrl& SoftwareList() { return *software_; }
    CScxListCtrl& InstallList() { return *install_; }
    CScxListCtrl& UnknownList() { return *unknown_; }
    bool IsInstallListShown() const { return installShown_; }
    bool IsUnknownListShown() const { return unknownShown_; }

    void OnInstallList();  // 설치내역: shows or hides the install list
    void OnMakeResult();   // 결과작성
    void OnUnknownSoftware();  // 미확인 SW: switches between the software list and the unknown programs
    void OnSaveProposals();    // 제안 파일 저장: asks where, then writes the proposal rows

    // The #SWLIST rows of the marked list rows, in list order.
    std::vector<int> MarkedSwRows() const;
    // A new result filled from the marked rows; none when no row is marked.
    std::unique_ptr<CFileRST> MakeResult() const;

private:
    void FillSoftwareList();
    void FillInstallList();
    void FillUnknownList();
    void ShowPopup(const QPoint& at);

    CTlsDoc& doc_;
    CMainFrame& frame_;
    CScxListCtrl* software_;
    CScxListCtrl* install_;
    CScxListCtrl* unknown_;
    QPushButton* installButton_;
    QPushButton* resultButton_;
    QPushButton* unknownButton_;
    QPushButton* saveProposalsButton_;
    bool installShown_ = false;
    bool unknownShown_ = false;
    std::vector<UnknownProgram> unknownPrograms_;  // what the unknown list shows
    // The rows behind the install list, by the list rows' data.
    std::vector<RstRowSource> installRows_;
};

}  // namespace scx::hub
