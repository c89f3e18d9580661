#pragma once
// "RST 검색": the row of the result window's upper list a search text is found in.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace scx {

inline constexpr std::string_view kSearchEmptyMessage = "검색어를 입력해 주십시오.";
// Followed by the search text.
inline constexpr std::string_view kSearchNotFoundMessage = "다음의 지정된 텍스트를 찾을 수 없습니다.\n";

// The texts of the searched columns, each followed by ";".
std::string SearchedText(const std::vector<std::string>& cells);

struct RstSearch {
    std::string text;
    bool caseSensitive = false;
    bool forward = true;  // "다음"; false is "이전"
};

// The first row after (forward) or before the first selected row (-1 for none: the search starts
// at the first or last row) whose searched text holds the search text; no wrap-around. -1 when
// none does or the search text is empty.
int FindRow(const RstSearch& search, int rowCount, int firstSelected,
            const std::function<std::string(int row)>& searchedText);

}  // namespace scx
