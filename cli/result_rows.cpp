/*
 * Parses and deduplicates the row numbers that result verbs take. ParseRowList checks each
 * comma-separated field against 0 to limit-1, then TakeEachRowOnce drops repeats in place and
 * keeps the order of first appearance.
 */
#include "cli/result_rows.h"

#include <iostream>
#include <unordered_set>

#include "core/text_util.h"

namespace scx::cli {

std::optional<std::vector<int>> ParseRowList(const std::string& list, int limit, std::string& error) {
    std::vector<int> rows;
    for (const auto& field : SplitFields(list, ",")) {
        long long row = ParseDigits(field);
        // With limit 10, "3,10" fails on "10" with "is not a row from 0 to 9"; one bad field
        // rejects the whole list.
        if (row < 0 || row >= limit) {
            error = field + " is not a row from 0 to " + std::to_string(limit - 1);
            return std::nullopt;
        }
        rows.push_back(static_cast<int>(row));
    }
    if (rows.empty()) {
        error = "no rows given";
        return std::nullopt;
    }
    return rows;
}

void TakeEachRowOnce(std::vector<int>& rows, std::string_view option) {
    std::unordered_set<int> seen;
    // {3,7,3} becomes {3,7} with one warning for 3.
    std::erase_if(rows, [&](int row) {
        if (seen.insert(row).second) return false;
        std::cerr << option << ": row " << row << " given again, taken once\n";
        return true;
    });
}

}  // namespace scx::cli
