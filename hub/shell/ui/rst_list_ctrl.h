#pragma once
// The two lists of a result window. CRstListCtrl is the software list (the upper list of the SW
// view, the lower list of the PC view); CRstListComCtrl the PC list. A row keeps only its row
// number and the index of the table row it shows; the other cells are read from the result when
// they are drawn, so a list of thousands of rows fills without a text per cell.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "hub/result/rst_columns.h"
#include "hub/result/rst_rows.h"
#include "hub/shell/ui/drag_source_list.h"

namespace scx {
class CFileRST;
}  // namespace scx

namespace scx::hub {

class CRstListCtrl : public CDragSourceList {
    Q_OBJECT
public:
    explicit CRstListCtrl(QWidget* parent = nullptr);

    bool IsSoftwareList() const { return software_; }
    void SetFile(const CFileRST* file) { file_ = file; }
    // The columns of this list in `mode`; `reentered` is the SW view entered again from the PC view.
    void SetColumns(RstViewMode mode, bool reentered);
    const std::vector<RstColumn>& Columns() const { return columns_; }
    // Whether this list is the upper list of its columns' view.
    bool IsUpper() const;

    // The upper list: one row per table row, in table order.
    void FillUpper();
    // The lower list: one row per install record (#PCHISTORY index), numbered from 1.
    void FillLower(const std::vector<int>& records);
    void Clear();

    // The table row an upper list row names by its row number; -1 for none.
    int TableRowOf(int listRow) const;
    // The text of one cell as the list shows it.
    std::string CellText(int listRow, int column) const;
    // The software or PC table row a list row shows (a lower row: its record's partner); -1 for none.
    int ItemRowOf(int listRow) const;
    // The #PCHISTORY rows of the selected lower-list rows.
    std::vector<int> SelectedRecords() const;

    // A drop of "CHECK" or "RST" data on this list.
    std::function<void(const QMimeData&)> dropHandler;

signals:
    void headerClicked(int column);

protected:
    CRstListCtrl(bool software, QWidget* parent);
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    RstRowSource SourceOf(int rowData) const;

    bool software_;
    const CFileRST* file_ = nullptr;
    RstViewMode mode_ = RstViewMode::kSoftware;
    std::vector<RstColumn> columns_;
    bool lower_ = false;
    // Lower list: the software or PC row each shown install record links to.
    std::unordered_map<int, int> linkedRow_;
};

class CRstListComCtrl : public CRstListCtrl {
    Q_OBJECT
public:
    explicit CRstListComCtrl(QWidget* parent = nullptr) : CRstListCtrl(false, parent) {}
};

}  // namespace scx::hub
