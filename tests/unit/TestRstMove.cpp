#include <gtest/gtest.h>

#include "hub/result/rst_move.h"

using namespace scx;

TEST(RstMove, SelectedBlocksMoveByOneAndStopAtTheEdges) {
    struct Case {
        int rows;
        std::vector<int> selected;
        bool up;
        std::vector<int> order, after;
    };
    const Case cases[] = {
        {5, {0, 1}, true, {0, 1, 2, 3, 4}, {0, 1}},        // a block at the top stays
        {5, {2, 3}, true, {0, 2, 3, 1, 4}, {1, 2}},        // moves as a whole
        {5, {0, 2}, true, {0, 2, 1, 3, 4}, {0, 1}},        // the second row closes up under the first
        {5, {0, 1, 3}, true, {0, 1, 3, 2, 4}, {0, 1, 2}},
        {5, {3, 4}, false, {0, 1, 2, 3, 4}, {3, 4}},       // a block at the bottom stays
        {5, {1, 2}, false, {0, 3, 1, 2, 4}, {2, 3}},
        {5, {2, 4}, false, {0, 1, 3, 2, 4}, {3, 4}},
        {3, {}, true, {0, 1, 2}, {}},
        {3, {2, 2, 9, -1}, true, {0, 2, 1}, {1}},          // repeats and rows outside are ignored
    };
    for (const Case& c : cases) {
        RstMove move = MoveSelectedRows(c.rows, c.selected, c.up);
        EXPECT_EQ(move.order, c.order) << (c.up ? "up " : "down ") << testing::PrintToString(c.selected);
        EXPECT_EQ(move.selected, c.after) << (c.up ? "up " : "down ") << testing::PrintToString(c.selected);
    }
}
