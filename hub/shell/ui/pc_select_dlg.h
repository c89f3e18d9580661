#pragma once
// "대상 PC를 선택해 주세요.": the PCs of a result with a check mark each. For a software it lists
// only the PCs still without it and adds one install record per checked PC on "선 택"; in picker
// mode (no software) it lists every PC and only reports the checked ones.

#include <QDialog>
#include <string>
#include <vector>

namespace scx {
class CFileRST;
class CScxListCtrl;
}  // namespace scx

class QCheckBox;

namespace scx::hub {

class CPcSelectDlg : public QDialog {
    Q_OBJECT
public:
    // `softwareRow` -1 is picker mode; `exeFile` is EXE_FILE of the records added.
    CPcSelectDlg(CFileRST& result, int softwareRow = -1, std::string exeFile = "-", QWidget* parent = nullptr);

    // Closes as cancelled, after the message, when every PC has the software already.
    int exec() override;
    // Picker mode: the #USERINFO rows checked, after "선 택".
    const std::vector<int>& ChosenPcs() const { return chosen_; }
    // Software mode: the records added by "선 택".
    int AddedCount() const { return added_; }
    CScxListCtrl& List() { return *list_; }
    QCheckBox& SelectAll() { return *selectAll_; }

public slots:
    void accept() override;

private:
    CFileRST& result_;
    int softwareRow_;
    std::string exeFile_;
    std::vector<int> listed_;  // list row -> #USERINFO row
    std::vector<int> chosen_;
    int added_ = 0;
    bool nothingToAdd_ = false;
    CScxListCtrl* list_;
    QCheckBox* selectAll_;
};

}  // namespace scx::hub
