/*
 * Models a record-file section as named columns plus rows of value texts, with a many-row table
 * and a single-row table sharing the lookups in CTable. CTableMulti keeps each row as a Row that
 * points into a RowBuffer, where changing a value usually writes a new copy of the row and leaves
 * the old values in the buffer until Rebuild compacts them. CTableSingle keeps one vector of
 * values and a Row view of it, which is refreshed after every change to the vector. Values pass
 * through IsSafeCell on the way in, and an unsafe value is stored as its safe copy.
 */
#include "core/table.h"

#include "core/safe_cell.h"
#include "core/text_util.h"

namespace scx {
namespace {

// Values added to a table pass the record gate; a row holding a control character is copied
// with each one made a space (rows that are already safe, nearly all, are not copied).
bool RowIsSafe(const Row& values) {
    // This only checks the values, so the common case of a safe row costs no copy.
    for (CellView value : values)
        if (!IsSafeCell(value)) return false;
    return true;
}

// `value`, or its safe copy kept in `room`.
std::string_view SafeView(std::string_view value, std::string& room) {
    // When a copy is needed it lives in `room`, so the caller must keep `room` alive for as long
    // as it uses the returned view.
    if (IsSafeCell(value)) return value;
    room = SafeCell(value);
    return room;
}

RowValues SafeValues(const Row& values) {
    RowValues safe = values.Values();
    for (std::string& value : safe) MakeSafeCell(value);
    return safe;
}

}  // namespace

int CTable::FindColumn(std::string_view column) const {
    // This is a linear scan that stops at the first match, so with duplicate column names the
    // later ones are never found.
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i] == column) return static_cast<int>(i);
    return -1;
}

void CTable::SetColumns(std::string_view text, std::string_view separator) {
    // Only the names are replaced. Rows already held keep their old number of values, which is why
    // CellAt and SetCell check each index against the row.
    SplitFields(text, separator, columns_);
}

std::string CTable::GetCell(int row, std::string_view column) const {
    // The column is checked before the row, so an unknown column on a missing row gives
    // kCellBadColumn.
    int col = FindColumn(column);
    if (col < 0) return std::string(kCellBadColumn);
    const Row* values = GetRow(row);
    return std::string(values ? CellAt(*values, col) : kCellNoRow);
}

std::string_view CellAt(const Row& row, int column) {
    if (column < 0) return kCellBadColumn;
    // The column list may have changed since the row was added: guard the index too.
    if (static_cast<size_t>(column) >= row.size()) return kCellNoRow;
    return row[column];
}

std::string CTable::GetRowText(int row) const {
    const Row* values = GetRow(row);
    std::string text;
    if (!values) return text;
    for (size_t i = 0; i < values->size(); ++i) {
        // No TAB is placed before the first value; a row with no values gives the empty text.
        if (i) text += '\t';
        text += (*values)[i];
    }
    return text;
}

int CTableMulti::DeleteRow(int row) {
    if (row < 0 || row >= GetRowCount()) return 0;
    // The row's values stay in buffer_ until Clear or Rebuild; only the reference to them is
    // dropped.
    rows_.erase(rows_.begin() + row);
    return 1;
}

int CTableMulti::SetCell(int row, std::string_view column, std::string_view value) {
    int col = FindColumn(column);
    if (row < 0 || row >= GetRowCount() || col < 0) return 0;
    Row& values = rows_[row];
    // A row added while there were fewer columns has no slot for a newer column, so nothing is
    // set.
    if (static_cast<size_t>(col) >= values.size()) return 0;
    // The changed row is written anew: what was handed out of the old one stays as it was.
    std::string room;
    values = buffer_.AddChanged(values, static_cast<size_t>(col), SafeView(value, room));
    return 1;
}

int CTableMulti::OverwriteCell(int row, int column, std::string_view value) {
    if (row < 0 || row >= GetRowCount() || column < 0) return 0;
    Row& values = rows_[row];
    if (static_cast<size_t>(column) >= values.size()) return 0;
    std::string room;
    value = SafeView(value, room);
    // When the in-place write is refused, the value falls back to the same copying path that
    // SetCell uses.
    if (!buffer_.Overwrite(values, static_cast<size_t>(column), value))
        values = buffer_.AddChanged(values, static_cast<size_t>(column), value);
    return 1;
}

void CTableMulti::Clear() {
    rows_.clear();
    buffer_.Clear();
    columns_.clear();
}

int CTableMulti::AddRow(const Row& values) {
    // The value count must match the column count exactly; a mismatch adds nothing and returns -1.
    if (values.size() != columns_.size()) return -1;
    if (RowIsSafe(values)) {
        rows_.push_back(buffer_.Add(values));
    } else {
        const RowValues safe = SafeValues(values);
        rows_.push_back(buffer_.Add(Row(safe)));
    }
    return GetRowCount() - 1;
}

int CTableMulti::AddRowText(std::string_view text, std::string_view separator) {
    Row values;
    // AddSplit is given the column count, and when it reports failure nothing is added to rows_.
    if (!buffer_.AddSplit(text, separator, columns_.size(), values)) return -1;
    rows_.push_back(values);
    return GetRowCount() - 1;
}

void CTableMulti::Rebuild(const std::vector<int>& order) {
    RowBuffer buffer;
    RowList rows;
    rows.reserve(order.size());
    // Rows are copied into a fresh buffer in the new order, and at() throws on an out-of-range
    // index. Because the members are replaced only after every row has been copied, an exception
    // leaves the table as it was.
    for (int i : order) rows.push_back(buffer.Add(rows_.at(static_cast<size_t>(i))));
    rows_ = std::move(rows);
    buffer_ = std::move(buffer);
}

const Row* CTableMulti::GetRow(int row) const {
    if (row < 0 || row >= GetRowCount()) return nullptr;
    return &rows_[row];
}

int CTableSingle::DeleteRow(int row) {
    // The index is checked against the value list, since this table keeps its values in values_.
    if (row < 0 || static_cast<size_t>(row) >= values_.size()) return 0;
    values_.erase(values_.begin() + row);
    // view_ is rebuilt from values_ after each change to it, so that GetRow never shows the vector
    // as it was before the change.
    view_ = Row(values_);
    return 1;
}

int CTableSingle::SetCell(int, std::string_view, std::string_view) { return 0; }

void CTableSingle::Clear() {
    values_.clear();
    view_ = Row(values_);
    columns_.clear();
}

int CTableSingle::AddRow(const Row& values) {
    // `values` may view this table's own row: copy before replacing.
    RowValues copy = SafeValues(values);
    values_ = std::move(copy);
    // Example: with three columns and the values {"a"}, the list becomes {"a", "-", "-"}; with one
    // column it is cut to {"a"}.
    FitToColumns();
    return 0;
}

int CTableSingle::AddRowText(std::string_view text, std::string_view separator) {
    // SplitFields clears values_ first, so the old values are replaced rather than extended.
    SplitFields(text, separator, values_);
    FitToColumns();
    return 0;
}

// The index is ignored, and a pointer is returned even when the table holds no values.
const Row* CTableSingle::GetRow(int) const { return &view_; }

void CTableSingle::FitToColumns() {
    values_.resize(columns_.size(), std::string(kMissing));
    view_ = Row(values_);
}

}  // namespace scx
