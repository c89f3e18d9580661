/*
 * Finds the next free numeric ID of a table and, for software tables, the first row with a given
 * GUBUN, COMPANY and PRODUCT, without scanning on each call. CIdTable caches the largest ID. It
 * marks the cache stale when rows are deleted, reordered or cleared, when columns change, or when
 * a tracked cell is set; an append extends the cache in place only while it is current. Sync
 * rebuilds from every row when needed, and NextId and FindSoftware call it first, so edits and
 * lookups may interleave.
 */
#include "core/docs/id_table.h"

#include <algorithm>
#include <limits>

#include "core/text_util.h"
#include "base/utf8.h"

namespace scx {
namespace {

// An empty or ID-less table gives 0, IDs 3 and 7 give 8, and -1 means no larger ID exists.
long long NextAfter(long long largest) {
    return largest == std::numeric_limits<long long>::max() ? -1 : largest + 1;
}

}  // namespace

// ID tables answer from their cache; any other table is scanned, with a missing or short cell
// counting as -1.
long long NextId(const CTable& table) {
    if (const auto* ids = dynamic_cast<const CIdTable*>(&table)) return ids->NextId();
    int column = table.FindColumn("ID");
    long long largest = -1;
    for (int i = 0; i < table.GetRowCount(); ++i) {
        const Row* row = table.GetRow(i);
        long long id = column >= 0 && row && static_cast<size_t>(column) < row->size()
                           ? ParseDigits((*row)[column])
                           : -1;
        if (id > largest) largest = id;
    }
    return NextAfter(largest);
}

int CIdTable::DeleteRow(int row) {
    int deleted = CTableMulti::DeleteRow(row);
    if (deleted) stale_ = true;
    return deleted;
}

int CIdTable::SetCell(int row, std::string_view column, std::string_view value) {
    int set = CTableMulti::SetCell(row, column, value);
    // Only edits to tracked columns can change the cached maximum or key index.
    if (set && IsTrackedColumn(FindColumn(column))) stale_ = true;
    return set;
}

int CIdTable::OverwriteCell(int row, int column, std::string_view value) {
    int set = CTableMulti::OverwriteCell(row, column, value);
    if (set && IsTrackedColumn(column)) stale_ = true;
    return set;
}

void CIdTable::Clear() {
    CTableMulti::Clear();
    // The ID column is unknown until SetColumns runs again.
    idColumn_ = -1;
    stale_ = true;
}

void CIdTable::SetColumns(std::string_view text, std::string_view separator) {
    CTableMulti::SetColumns(text, separator);
    idColumn_ = FindColumn("ID");
    stale_ = true;
}

int CIdTable::AddRow(const Row& values) {
    int row = CTableMulti::AddRow(values);
    if (row >= 0) RowAppended(row);
    return row;
}

int CIdTable::AddRowText(std::string_view text, std::string_view separator) {
    int row = CTableMulti::AddRowText(text, separator);
    if (row >= 0) RowAppended(row);
    return row;
}

void CIdTable::Rebuild(const std::vector<int>& order) {
    CTableMulti::Rebuild(order);
    stale_ = true;
}

void CIdTable::RowAppended(int row) {
    // When trackedRows_ equals the new index, every earlier row is already tracked, so only this
    // one is added: 4 tracked rows plus row 4 gives 5. Otherwise Sync rebuilds later.
    if (stale_ || trackedRows_ != row) {
        stale_ = true;
        return;
    }
    TrackRow(row);
    trackedRows_ = row + 1;
}

void CIdTable::Sync() const {
    // Also rebuilds when the row count no longer matches, even if nothing marked the cache stale.
    if (!stale_ && trackedRows_ == GetRowCount()) return;
    ResetTracking();
    for (int i = 0; i < GetRowCount(); ++i) TrackRow(i);
    trackedRows_ = GetRowCount();
    stale_ = false;
}

long long CIdTable::NextId() const {
    Sync();
    return NextAfter(maxId_);
}

void CIdTable::ResetTracking() const { maxId_ = -1; }

void CIdTable::TrackRow(int row) const {
    const Row& values = *GetRow(row);
    // Rows keep the length they were added with, even if the columns changed since.
    long long id = idColumn_ >= 0 && static_cast<size_t>(idColumn_) < values.size()
                       ? ParseDigits(values[idColumn_])
                       : -1;
    if (id > maxId_) maxId_ = id;
}

void CSoftwareTable::SetColumns(std::string_view text, std::string_view separator) {
    CIdTable::SetColumns(text, separator);
    gubunColumn_ = FindColumn("GUBUN");
    companyColumn_ = FindColumn("COMPANY");
    productColumn_ = FindColumn("PRODUCT");
}

bool CSoftwareTable::IsTrackedColumn(int column) const {
    // Key columns count as tracked, so editing one invalidates the index.
    return CIdTable::IsTrackedColumn(column) || column == gubunColumn_ || column == companyColumn_ ||
           column == productColumn_;
}

// Hashes the three fields in a chain, each seeded with the one before, and folds 64 bits to 32 by
// xoring the halves; HasKey then settles real matches among equal hashes.
std::uint32_t CSoftwareTable::KeyHash(std::string_view gubun, std::string_view company,
                                      std::string_view product) {
    const std::uint64_t hash = HashLowerCase(product, HashLowerCase(company, HashLowerCase(gubun)));
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

bool CSoftwareTable::HasKey(int row, std::string_view gubun, std::string_view company,
                            std::string_view product) const {
    const Row& values = *GetRow(row);
    return IsSameText(values[gubunColumn_], gubun, true) && IsSameText(values[companyColumn_], company, true) &&
           IsSameText(values[productColumn_], product, true);
}

void CSoftwareTable::ResetTracking() const {
    CIdTable::ResetTracking();
    firstRow_ = RowIndex();
}

void CSoftwareTable::TrackRow(int row) const {
    CIdTable::TrackRow(row);
    const Row& values = *GetRow(row);
    int last = std::max({gubunColumn_, companyColumn_, productColumn_});
    // A row lacking any key column is left out of the index but still counts toward the ID
    // maximum.
    if (std::min({gubunColumn_, companyColumn_, productColumn_}) < 0 || static_cast<size_t>(last) >= values.size())
        return;
    // The earlier row stays: the lookup gives the first match in table order.
    const CellView gubun = values[gubunColumn_], company = values[companyColumn_], product = values[productColumn_];
    firstRow_.InsertHashed(KeyHash(gubun, company, product), row,
                           [&](int stored) { return HasKey(stored, gubun, company, product); }, true);
}

int CSoftwareTable::FindSoftware(std::string_view gubun, std::string_view company,
                                 std::string_view product) const {
    Sync();
    return firstRow_.FindHashed(KeyHash(gubun, company, product),
                                [&](int row) { return HasKey(row, gubun, company, product); });
}

}  // namespace scx
