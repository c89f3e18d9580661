#pragma once
// What the lists, reports and exports show for record values.

#include <array>
#include <optional>
#include <string_view>

namespace scx {

// Names of the SW_TYPE codes "0" to "4": commercial, shareware, free, font, conditional.
inline constexpr std::array<std::string_view, 5> kSwTypeNames = {"상용", "쉐어", "프리", "폰트", "Conditional"};

// The name of a SW_TYPE code "0" to "4"; nothing for any other text, for which each list shows
// its own fallback.
std::optional<std::string_view> SwTypeName(std::string_view swType);

// Width of the zero-padded row numbers of a list: 3, or the digit count of the row count above 999.
int RowNumberWidth(long long rowCount);

}  // namespace scx
