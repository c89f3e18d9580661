#pragma once
// The columns of the result window's two lists, per view: caption, width, alignment and what each
// cell shows. The software list and the PC list change their columns when the view is switched.

#include <string_view>
#include <vector>

namespace scx {

// "SW별 보기" puts the software list on top, "PC별 보기" the PC list.
enum class RstViewMode { kSoftware = 0, kPc = 1 };

enum class RstAlign { kLeft, kCenter, kRight };

// What a cell shows: a value of the software row, the PC row or the install record, or a text
// derived from them.
enum class RstContent {
    kRowNumber,
    kGubun, kSwTypeName, kCompany, kProduct, kInstallCnt, kRightCnt, kCopyCount, kCopyRatio, kEtc,
    kGroupName, kUserName, kPcName, kPcIp,
    kPcKindBrandOrBuilt,  // "브랜드" for "0" (any case), else "조립"
    kPcKindExact,         // "0" "브랜드", "1" "조립", else "-"
    kExeFile, kPath, kInstallDate, kCreateDate, kSerialNo,
};

struct RstColumn {
    std::string_view caption;
    int width;
    RstAlign align;
    RstContent content;
};

// The software list's columns: the upper list of the SW view, the lower list of the PC view.
// `reentered` is the SW view entered again from the PC view, whose count columns are re-created
// with other widths.
std::vector<RstColumn> SoftwareListColumns(RstViewMode mode, bool reentered = false);
// The PC list's columns: the upper list of the PC view, the lower list of the SW view.
std::vector<RstColumn> PcListColumns(RstViewMode mode, bool reentered = false);

// The upper list's columns the search looks in.
std::vector<int> SearchedColumns(RstViewMode mode);

// Whether a cell of the upper list's `column` is edited in place (저작권사, 프로그램명 and 정품수량
// of the SW view, 사용자명 of the PC view).
bool IsEditableColumn(RstViewMode mode, int column);
// The message refusing an empty in-place edit of a cell showing `content`; empty for the others.
std::string_view EmptyEditMessage(RstContent content);

// The one column of each list drawn shaded (정품수량 in the SW view).
inline constexpr int kShadedColumn = 6;

}  // namespace scx
