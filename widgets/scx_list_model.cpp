#include "widgets/scx_list_model.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <algorithm>

#include "base/trace.h"
#include "widgets/list_sort_keys.h"

namespace scx {
namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The text as Qt shows it (QString::fromUtf8 drops one leading byte-order mark and turns bytes
// that are not UTF-8 into U+FFFD), so that stored and sorted texts are the shown ones. Valid text
// (all of it in practice) is passed through as it is.
std::string_view AsShown(std::string_view text, std::string& fixed) {
    std::string_view shown = text;
    if (shown.starts_with("\xEF\xBB\xBF")) shown.remove_prefix(3);
    if (QByteArrayView(shown.data(), static_cast<qsizetype>(shown.size())).isValidUtf8()) return shown;
    fixed = ToQString(text).toStdString();
    return fixed;
}

// A stored text is the shown one already: a leading byte-order mark in it is a character.
QString StoredAsQString(std::string_view text) {
    if (!text.starts_with("\xEF\xBB\xBF")) return ToQString(text);
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace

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
    const CScxListItem& item = rows_[row].item;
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
    const StoredRow& stored = rows_[row];
    if (static_cast<uint32_t>(column) < stored.cellCount) return StoredAsQString(View(cells_[stored.firstCell + column]));
    std::string scratch;
    return cellSource ? ToQString(cellSource(stored.item, column, scratch)) : QString();
}

CScxListModel::Cell CScxListModel::StoreText(std::string_view utf8Text) {
    std::string fixed;
    const std::string_view text = AsShown(utf8Text, fixed);
    return texts_.Store(text);
}

void CScxListModel::RemoveColumn(int column) {
    if (column < 0 || column >= titles_.size()) return;
    beginRemoveColumns({}, column, column);
    titles_.removeAt(column);
    alignments_.removeAt(column);
    headerTips_.removeAt(column);
    for (StoredRow& stored : rows_) {
        if (static_cast<uint32_t>(column) >= stored.cellCount) continue;
        auto first = cells_.begin() + stored.firstCell;
        std::move(first + column + 1, first + stored.cellCount, first + column);
        --stored.cellCount;
    }
    endRemoveColumns();
}

const CScxListItem* CScxListModel::Row(int row) const {
    return row >= 0 && row < StoredCount() ? &rows_[row].item : nullptr;
}

int CScxListModel::AppendRow(std::string_view utf8Text) {
    StoredRow stored;
    // Owners without a cell source give every row a text for every column: room for all of them
    // at once, side by side. With one, a row keeps its first text only.
    stored.firstCell = static_cast<uint32_t>(cells_.size());
    stored.cellRoom = static_cast<uint32_t>(cellSource ? 1 : std::max(1, columnCount()));
    stored.cellCount = 1;
    cells_.resize(cells_.size() + stored.cellRoom);
    cells_[stored.firstCell] = StoreText(utf8Text);
    rows_.push_back(stored);
    return StoredCount() - 1;
}

void CScxListModel::SetText(int row, int column, std::string_view utf8Text) {
    if (row < 0 || row >= StoredCount() || column < 0) return;
    StoredRow& stored = rows_[row];
    const auto wanted = static_cast<uint32_t>(column) + 1;
    if (wanted > stored.cellRoom) {
        // Past the room it was given: the row's texts move to the end, with room for every column.
        const auto room = std::max(wanted, static_cast<uint32_t>(columnCount()));
        const auto first = static_cast<uint32_t>(cells_.size());
        cells_.resize(cells_.size() + room);
        std::copy_n(cells_.begin() + stored.firstCell, stored.cellCount, cells_.begin() + first);
        stored.firstCell = first;
        stored.cellRoom = room;
    }
    // Columns skipped on the way are empty.
    for (uint32_t k = stored.cellCount; k < wanted; ++k) cells_[stored.firstCell + k] = {};
    stored.cellCount = std::max(stored.cellCount, wanted);
    cells_[stored.firstCell + column] = StoreText(utf8Text);
    // A fill writes pending rows only: the view hears of nothing until Publish.
    if (IsShown(row) && column < columnCount()) emit dataChanged(index(row, column), index(row, column));
}

void CScxListModel::SetMark(int row, int mark) {
    if (row < 0 || row >= StoredCount()) return;
    rows_[row].item.mark = mark;
    if (IsShown(row) && columnCount() > 0) emit dataChanged(index(row, 0), index(row, 0), {Qt::CheckStateRole});
}

void CScxListModel::SetRowData(int row, int data) {
    if (row >= 0 && row < StoredCount()) rows_[row].item.rowData = data;  // never shown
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
    // The memory of a long list goes with it.
    std::vector<StoredRow>().swap(rows_);
    std::vector<Cell>().swap(cells_);
    texts_.Clear();
    shown_ = 0;
    ready = false;
    endResetModel();
}

void CScxListModel::sort(int column, Qt::SortOrder order) {
    if (column < 0) return;
    Publish();  // a sort orders every stored row, so the view must know all of them
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    ListSortKeys keys(rows_.size());
    std::string scratch, fixed;
    for (const StoredRow& stored : rows_) {
        if (static_cast<uint32_t>(column) < stored.cellCount)
            keys.Add(View(cells_[stored.firstCell + column]));  // made as shown when stored
        else
            keys.Add(cellSource ? AsShown(cellSource(stored.item, column, scratch), fixed) : std::string_view());
    }
    // newOrder[i]: the row that goes to i.
    const std::vector<uint32_t> newOrder = keys.Order(order == Qt::AscendingOrder);

    // Persistent indexes (the view's selection and current row) go where their rows go.
    const QModelIndexList before = persistentIndexList();
    if (!before.isEmpty()) {
        std::vector<int> newRowOf(newOrder.size());
        for (size_t at = 0; at < newOrder.size(); ++at) newRowOf[newOrder[at]] = static_cast<int>(at);
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& old : before) after << index(newRowOf[old.row()], old.column());
        changePersistentIndexList(before, after);
    }

    // Row newOrder[i] belongs at i: follow each cycle of that permutation, moving rows in place
    // (they are small; their texts stay where they are).
    std::vector<bool> placed(newOrder.size());
    for (size_t start = 0; start < newOrder.size(); ++start) {
        if (placed[start]) continue;
        const StoredRow held = rows_[start];
        size_t at = start;
        for (size_t from = newOrder[at]; from != start; at = from, from = newOrder[at]) {
            rows_[at] = rows_[from];
            placed[at] = true;
        }
        rows_[at] = held;
        placed[at] = true;
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace scx
