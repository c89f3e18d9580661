#include <gtest/gtest.h>

#include "hub/result/rst_search.h"

using namespace scx;

namespace {

const std::vector<std::string> kRows = {
    SearchedText({"Maker", "AB Suite"}), SearchedText({"가나", "다라"}), SearchedText({"abacus", "Calc"}),
    SearchedText({"Other", "Tool"})};

int Find(std::string text, bool caseSensitive, bool forward, int firstSelected) {
    return FindRow({std::move(text), caseSensitive, forward}, static_cast<int>(kRows.size()), firstSelected,
                   [](int row) { return kRows[static_cast<size_t>(row)]; });
}

}  // namespace

TEST(RstSearch, CellsAreJoinedWithSemicolons) { EXPECT_EQ(kRows[1], "가나;다라;"); }

TEST(RstSearch, MatchesByDirectionCaseAndStartWithoutWrap) {
    struct Case {
        const char* text;
        bool caseSensitive, forward;
        int firstSelected, found;
    };
    const Case cases[] = {
        {"ab", false, true, -1, 0},    // "AB Suite" without case
        {"ab", true, true, -1, 2},     // only "abacus" with case
        {"AB S", true, true, -1, 0},
        {"ab", false, true, 0, 2},     // starts after the selected row
        {"ab", false, false, -1, 2},   // 이전 with nothing selected starts at the last row
        {"ab", false, false, 2, 0},
        {"Tool", true, true, 3, -1},   // 다음 on the last row: no wrap
        {"Maker", true, false, 0, -1}, // 이전 on the first row
        {"가나;다", true, true, -1, 1},  // across the joined cells
        {"", false, true, -1, -1},
        {"zzz", false, true, -1, -1},
        {"Tool", true, true, 99, 3},   // a selection outside the list counts as none
    };
    for (const Case& c : cases)
        EXPECT_EQ(Find(c.text, c.caseSensitive, c.forward, c.firstSelected), c.found)
            << c.text << " case " << c.caseSensitive << " forward " << c.forward << " from " << c.firstSelected;
}
