/*
 * Turns SW_TYPE codes into their shown names and sizes list row numbers.
 */
#include "core/list_texts.h"

#include <string>

namespace scx {

std::optional<std::string_view> SwTypeName(std::string_view swType) {
    if (swType.size() != 1 || swType[0] < '0' || swType[0] > '4') return std::nullopt;
    return kSwTypeNames[static_cast<size_t>(swType[0] - '0')];
}

// For example, 12345 rows give width 5.
int RowNumberWidth(long long rowCount) {
    return rowCount > 999 ? static_cast<int>(std::to_string(rowCount).size()) : 3;
}

}  // namespace scx
