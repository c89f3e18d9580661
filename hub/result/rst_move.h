#pragma once
// "▲"/"▼": moving the selected rows of the software list by one, a selected block as a whole.

#include <vector>

namespace scx {

struct RstMove {
    std::vector<int> order;     // new order of the old rows (for ReorderRows)
    std::vector<int> selected;  // the selected rows at their new positions, ascending
};

// A selected row moves past its neighbour unless it is at the edge or the neighbouring position
// holds a selected row that stayed or has just moved there; so a block at the top (bottom) stays.
// Rows outside the list and repeats are ignored.
RstMove MoveSelectedRows(int rowCount, std::vector<int> selected, bool up);

}  // namespace scx
