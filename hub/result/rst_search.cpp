/*
 * Finds the result list row whose searched text holds the search text. The caller supplies each
 * row's text through a callback, usually built with SearchedText.
 */
#include "hub/result/rst_search.h"

#include "base/text.h"

namespace scx {

std::string SearchedText(const std::vector<std::string>& cells) {
    std::string joined;
    // The ";" after each cell keeps cells apart: "ab" and "c" become "ab;c;", so "abc" does not
    // match across them.
    for (const std::string& cell : cells) joined.append(cell).push_back(';');
    return joined;
}

int FindRow(const RstSearch& search, int rowCount, int firstSelected,
            const std::function<std::string(int row)>& searchedText) {
    if (search.text.empty() || rowCount <= 0) return -1;
    const std::string needle = search.caseSensitive ? search.text : LowerCase(search.text);
    const bool none = firstSelected < 0 || firstSelected >= rowCount;
    const int step = search.forward ? 1 : -1;
    // The search starts one row past the selection in the search direction, or at an end when
    // nothing is selected.
    int row = none ? (search.forward ? 0 : rowCount - 1) : firstSelected + step;
    for (; row >= 0 && row < rowCount; row += step) {
        std::string text = searchedText(row);
        if (!search.caseSensitive) text = LowerCase(text);
        if (text.find(needle) != std::string::npos) return row;
    }
    return -1;
}

}  // namespace scx
