#include "widgets/scx_list_model.h"

#include <algorithm>

#include "base/trace.h"

namespace scx {

int CScxListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shown_; }

int CScxListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

QVariant CScxListModel::data(const QModelIndex& index, int role) const {
    if (!ready) {
        // Mid-fill the rows are not consistent yet: nothing is drawn from them.
        Trace("skip update... \r\n");
        return {};
    }
    const int row = index.row(), column = index.column();
    if (!IsShown(row)) return {};
    const CScxListItem& item = rows_[row];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return Text(row, column);
        case Qt::CheckStateRole:
            if (checkMode && column == 0) return item.mark ? Qt::Checked : Qt::Unchecked;
            return {};
        case Qt::TextAlignmentRole:
            return column < alignments_.size() ? QVariant(alignments_[column] | Qt::AlignVCenter) : QVariant();
        default:
            return {};
    }
}

QVariant CScxListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= titles_.size()) return {};
    if (role == Qt::DisplayRole) return titles_[section];
    if (role == Qt::TextAlignmentRole) return QVariant(alignments_[section] | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && !headerTips_[section].isEmpty()) return headerTips_[section];
    return {};
}

Qt::ItemFlags CScxListModel::flags(const QModelIndex& index) const {
    // Check marks change only through the list's own click and Space handling.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled : Qt::NoItemFlags;
}

int CScxListModel::InsertColumn(int column, const QString& title, Qt::Alignment alignment) {
    column = std::clamp(column, 0, static_cast<int>(titles_.size()));
    beginInsertColumns({}, column, column);
    titles_.insert(column, title);
    alignments_.insert(column, alignment);
    headerTips_.insert(column, QString());
    endInsertColumns();
    return column;
}

void CScxListModel::SetHeaderToolTip(int column, const QString& tip) {
    if (column < 0 || column >= titles_.size()) return;
    headerTips_[column] = tip;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString CScxListModel::Text(int row, int column) const {
    if (row < 0 || row >= StoredCount() || column < 0) return {};
    const CScxListItem& item = rows_[row];
    if (column < item.texts.size()) return item.texts[column];
    return cellSource ? cellSource(item, column) : QString();
}

void CScxListModel::RemoveColumn(int column) {
    if (column < 0 || column >= titles_.size()) return;
    beginRemoveColumns({}, column, column);
    titles_.removeAt(column);
    alignments_.removeAt(column);
    headerTips_.removeAt(column);
    for (CScxListItem& item : rows_) {
        if (column < item.texts.size()) item.texts.removeAt(column);
        if (column < item.images.size()) item.images.removeAt(column);
    }
    endRemoveColumns();
}

const CScxListItem* CScxListModel::Row(int row) const {
    return row >= 0 && row < StoredCount() ? &rows_[row] : nullptr;
}

int CScxListModel::AppendRow(const QString& text) {
    CScxListItem item;
    // Owners without a cell source give every row a text for every column: room for all of them
    // at once. With one, a row keeps its first text only.
    item.texts.reserve(cellSource ? 1 : std::max(1, columnCount()));
    item.texts.append(text);
    rows_.push_back(std::move(item));
    return StoredCount() - 1;
}

void CScxListModel::SetText(int row, int column, const QString& text) {
    if (row < 0 || row >= StoredCount() || column < 0) return;
    CScxListItem& item = rows_[row];
    if (item.texts.size() <= column) item.texts.resize(column + 1);
    item.texts[column] = text;
    if (column < item.images.size()) item.images[column] = -1;
    // A fill writes pending rows only: the view hears of nothing until Publish.
    if (IsShown(row) && column < columnCount()) emit dataChanged(index(row, column), index(row, column));
}

void CScxListModel::SetMark(int row, int mark) {
    if (row < 0 || row >= StoredCount()) return;
    rows_[row].mark = mark;
    if (IsShown(row) && columnCount() > 0) emit dataChanged(index(row, 0), index(row, 0), {Qt::CheckStateRole});
}

void CScxListModel::SetRowData(int row, int data) {
    if (row >= 0 && row < StoredCount()) rows_[row].rowData = data;  // never shown
}

void CScxListModel::RemoveRow(int row) {
    if (row < 0 || row >= StoredCount()) return;
    const bool shown = IsShown(row);
    if (shown) beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    if (shown) {
        --shown_;
        endRemoveRows();
    }
}

void CScxListModel::Publish() {
    const int stored = StoredCount();
    if (stored == shown_) return;
    beginInsertRows({}, shown_, stored - 1);
    shown_ = stored;
    endInsertRows();
}

void CScxListModel::RefreshRows(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, shown_ - 1);
    if (first <= last && columnCount() > 0) emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

void CScxListModel::ClearAll() {
    beginResetModel();
    rows_.clear();
    shown_ = 0;
    ready = false;
    endResetModel();
}

void CScxListModel::sort(int column, Qt::SortOrder order) {
    if (column < 0) return;
    Publish();  // a sort orders every stored row, so the view must know all of them
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Sort (key, row) pairs held side by side, then move every row once into its place. The keys
    // are shared copies of the texts: no character is copied.
    std::vector<std::pair<QString, uint32_t>> keys;
    keys.reserve(rows_.size());
    for (size_t i = 0; i < rows_.size(); ++i) keys.emplace_back(Text(static_cast<int>(i), column), static_cast<uint32_t>(i));
    auto less = [](const auto& a, const auto& b) { return QString::compare(a.first, b.first, Qt::CaseSensitive) < 0; };
    if (order == Qt::AscendingOrder)
        std::sort(keys.begin(), keys.end(), less);
    else
        std::sort(keys.begin(), keys.end(), [&less](const auto& a, const auto& b) { return less(b, a); });

    // Persistent indexes (the view's selection and current row) go where their rows go.
    const QModelIndexList before = persistentIndexList();
    if (!before.isEmpty()) {
        std::vector<int> newRowOf(keys.size());
        for (size_t at = 0; at < keys.size(); ++at) newRowOf[keys[at].second] = static_cast<int>(at);
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& old : before) after << index(newRowOf[old.row()], old.column());
        changePersistentIndexList(before, after);
    }

    // Row keys[i].second belongs at i: follow each cycle of that permutation, moving rows in place.
    for (size_t start = 0; start < keys.size(); ++start) {
        if (keys[start].second == start) continue;
        CScxListItem held = std::move(rows_[start]);
        size_t at = start;
        while (keys[at].second != start) {
            size_t from = keys[at].second;
            rows_[at] = std::move(rows_[from]);
            keys[at].second = static_cast<uint32_t>(at);
            at = from;
        }
        rows_[at] = std::move(held);
        keys[at].second = static_cast<uint32_t>(at);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace scx
