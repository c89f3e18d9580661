#pragma once
// The model behind CScxListCtrl. It keeps every row itself; the view asks only for the cells it
// draws. Every change to the rows goes through this class, so the view and any persistent index
// (selection, current row) hear of it. Rows appended during a fill stay pending, unknown to the
// view, until Publish shows them in one insertion.
//
// Texts are kept as UTF-8 in one buffer for the whole list and become QStrings only when they
// are drawn or asked for: a fill allocates nothing per cell.

#include <QAbstractTableModel>
#include <QStringList>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "widgets/list_text_store.h"
#include "widgets/scx_list_item.h"

namespace scx {

class CScxListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Plain code-unit order of the column's texts as shown: case counts, no locale, numbers read
    // as text; rows with equal texts keep their order. Rows move whole; selection and current row
    // follow their rows.
    void sort(int column, Qt::SortOrder order) override;

    // Columns of the list, as the owner declares them.
    int InsertColumn(int column, const QString& title, Qt::Alignment alignment);
    // Removes a column with the rows' texts in it.
    void RemoveColumn(int column);
    // What the column's header says when the pointer rests on it (what its codes mean).
    void SetHeaderToolTip(int column, const QString& tip);

    // The text of a cell: the row's own, else the cell source's.
    QString Text(int row, int column) const;

    // Stored rows: the shown ones, then those pending until Publish.
    int StoredCount() const { return static_cast<int>(rows_.size()); }
    const CScxListItem* Row(int row) const;

    // Appends a pending row with its first text; returns its index.
    int AppendRow(std::string_view utf8Text);
    void SetText(int row, int column, std::string_view utf8Text);
    void SetMark(int row, int mark);
    void SetRowData(int row, int data);
    void RemoveRow(int row);
    // The pending rows become what the view shows.
    void Publish();
    void ClearAll();
    // The cells of these rows changed.
    void RefreshRows(int first, int last);

    bool ready = false;
    bool checkMode = false;
    // Asked for the cells past a row's own texts, when they are drawn or sorted: an owner whose
    // rows stand for records it holds keeps one text per row instead of one per cell.
    CScxCellSource cellSource;

private:
    using Cell = ListTextStore::Cell;
    struct StoredRow {
        CScxListItem item;
        uint32_t firstCell = 0;  // its own texts: cells_[firstCell, firstCell + cellCount)
        uint32_t cellCount = 0;
        uint32_t cellRoom = 0;   // cells kept for it from firstCell on
    };

    bool IsShown(int row) const { return row >= 0 && row < shown_; }
    Cell StoreText(std::string_view utf8Text);
    std::string_view View(Cell cell) const { return texts_.View(cell); }

    std::vector<StoredRow> rows_;
    std::vector<Cell> cells_;
    // Every text of the list, as shown; a changed text leaves its old bytes until ClearAll.
    ListTextStore texts_;
    int shown_ = 0;  // rows the view knows of: always the first ones stored
    QStringList titles_;
    QVector<Qt::Alignment> alignments_;
    QStringList headerTips_;
};

}  // namespace scx
