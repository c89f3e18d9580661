/*
 * Reorders and removes rows by building the list of old row numbers to keep, in their new order,
 * and passing it to the table's Rebuild in one call. CIdTable overrides Rebuild. Sorting builds
 * that list with a stable sort over lower-cased keys. The count helpers add with saturation and
 * print counts as decimal text.
 */
#include "core/docs/table_order.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "core/docs/id_table.h"
#include "core/text_util.h"

namespace scx {

void SortSoftwareRows(CFileFramework& file, std::string_view primary, bool ascending,
                      std::string_view secondary) {
    auto* table = dynamic_cast<CTableMulti*>(file.GetTable("#SWLIST"));
    // A section that is missing or not a CTableMulti is left alone, and fewer than two rows have
    // nothing to reorder.
    if (!table || table->GetRowCount() < 2) return;
    int p = table->FindColumn(primary);
    // With no secondary column, every secondary key stays empty, so ties keep their order.
    int s = secondary.empty() ? -1 : table->FindColumn(secondary);
    struct Keys {
        std::string primary, secondary;
    };
    // Keys are lower-cased once per row, not once per comparison.
    std::vector<Keys> keys(table->GetRowCount());
    for (int i = 0; i < table->GetRowCount(); ++i) {
        const Row& row = *table->GetRow(i);
        // An unknown column reads the same error text on every row: all equal.
        if (p >= 0) keys[i].primary = LowerCase(row[p]);
        if (s >= 0) keys[i].secondary = LowerCase(row[s]);
    }
    // Exchanging neighbours only when strictly out of order (as a bubble sort does) yields exactly
    // the stable order of this comparison.
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Keys& x = keys[a];
        const Keys& y = keys[b];
        // The secondary key decides only when the primary keys are equal; both follow the same
        // direction.
        if (x.primary != y.primary) return ascending ? x.primary < y.primary : x.primary > y.primary;
        return ascending ? x.secondary < y.secondary : x.secondary > y.secondary;
    });
    ReorderRows(*table, order);
}

void ReorderRows(CTableMulti& table, const std::vector<int>& order) { table.Rebuild(order); }

int RemoveRowsIf(CTableMulti& table, const std::function<bool(const Row&)>& remove) {
    std::vector<int> kept;
    kept.reserve(static_cast<size_t>(table.GetRowCount()));
    for (int i = 0; i < table.GetRowCount(); ++i)
        if (!remove(*table.GetRow(i))) kept.push_back(i);
    int removed = table.GetRowCount() - static_cast<int>(kept.size());
    // Rebuild runs only when something was removed; an empty kept list clears every row.
    if (removed > 0) table.Rebuild(kept);
    return removed;
}

int RemoveRowsAt(CTableMulti& table, const std::vector<int>& rows) {
    const int count = table.GetRowCount();
    std::vector<bool> removed(static_cast<size_t>(count), false);
    // Out-of-range numbers are skipped, and a repeated number sets the same flag again, so it
    // counts once.
    for (int row : rows)
        if (row >= 0 && row < count) removed[static_cast<size_t>(row)] = true;
    std::vector<int> kept;
    kept.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        if (!removed[static_cast<size_t>(i)]) kept.push_back(i);
    const int gone = count - static_cast<int>(kept.size());
    if (gone > 0) table.Rebuild(kept);
    return gone;
}

long long AddCounts(long long a, long long b) {
    long long sum;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
    return sum;
}

std::string CountText(long long value) { return std::to_string(value); }

}  // namespace scx
