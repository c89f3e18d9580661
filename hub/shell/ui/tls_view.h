#pragma once
// The form of a total list: the buttons "설치내역" and "결과작성" over the software list (a check
// mark per row: the candidates for the result) and the install list of the one selected software,
// shown on demand; the popup "TLSSW".

#include <QWidget>
#include <memory>
#include <vector>

#include "hub/result/rst_rows.h"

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
    bool IsInstallListShown() const { return installShown_; }

    void OnInstallList();  // 설치내역: shows or hides the install list
    void OnMakeResult();   // 결과작성

    // The #SWLIST rows of the marked list rows, in list order.
    std::vector<int> MarkedSwRows() const;
    // A new result filled from the marked rows; none when no row is marked.
    std::unique_ptr<CFileRST> MakeResult() const;

private:
    void FillSoftwareList();
    void FillInstallList();
    void ShowPopup(const QPoint& at);

    CTlsDoc& doc_;
    CMainFrame& frame_;
    CScxListCtrl* software_;
    CScxListCtrl* install_;
    bool installShown_ = false;
    // The rows behind the install list, by the list rows' data.
    std::vector<RstRowSource> installRows_;
};

}  // namespace scx::hub
