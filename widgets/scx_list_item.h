#pragma once
// One stored row of a CScxListCtrl as its owner sees it: the check mark and the owner's row data,
// which travels with the row when the list is sorted. The row's texts are the model's.

#include <functional>
#include <string>
#include <string_view>

namespace scx {

struct CScxListItem {
    int mark = 0;         // 1 marked, 0 not
    int rowData = -1;     // the owner's; the list never reads it
};

// Gives the cells past a row's own texts, in UTF-8: a view of text that outlives the call (the
// owner's records), or of `scratch`, which the source may fill.
using CScxCellSource = std::function<std::string_view(const CScxListItem& row, int column, std::string& scratch)>;

}  // namespace scx
