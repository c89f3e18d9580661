/*
 * Builds the reorder for moving the selected rows one step up or down. The order starts as
 * identity, bad and repeated selections are dropped, and each remaining row is swapped with its
 * neighbour in the direction of travel. Rows are visited from the leading edge, so a block moves
 * as one.
 */
#include "hub/result/rst_move.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace scx {

RstMove MoveSelectedRows(int rowCount, std::vector<int> selected, bool up) {
    RstMove move;
    move.order.resize(static_cast<size_t>(std::max(rowCount, 0)));
    std::iota(move.order.begin(), move.order.end(), 0);
    std::erase_if(selected, [&](int row) { return row < 0 || row >= rowCount; });
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    // Moving down, rows are handled bottom first, so the leading row of a block leaves its spot
    // before the row behind it checks that spot.
    if (!up) std::reverse(selected.begin(), selected.end());

    const int step = up ? -1 : 1;
    std::vector<bool> holdsSelected(move.order.size(), false);
    for (int row : selected) {
        int neighbour = row + step;
        // Example: with 5 rows, {1,2} moved up gives order {1,2,0,3,4} and selected {0,1}. Moving
        // {0,1} up leaves everything in place, because row 0 meets the edge and row 1's neighbour
        // is held.
        if (neighbour < 0 || neighbour >= rowCount || holdsSelected[static_cast<size_t>(neighbour)]) {
            holdsSelected[static_cast<size_t>(row)] = true;
            move.selected.push_back(row);
            continue;
        }
        std::swap(move.order[static_cast<size_t>(row)], move.order[static_cast<size_t>(neighbour)]);
        holdsSelected[static_cast<size_t>(neighbour)] = true;
        move.selected.push_back(neighbour);
    }
    std::sort(move.selected.begin(), move.selected.end());
    return move;
}

}  // namespace scx
