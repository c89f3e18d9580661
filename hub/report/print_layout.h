#pragma once
// What printing a report page takes from the page setup, and the margins as one argument text for
// the PDF printer program (scx-pdf), which scx runs so that it need not load the browser engine.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace scx::report {

// Margins in millimetres and the header and footer texts (codes as the page-setup dialog explains
// them: &p page, &P pages, &b next part, …).
struct PrintLayout {
    std::array<double, 4> marginsMm{19, 19, 19, 19};  // top, bottom, left, right
    std::string header;
    std::string footer;
};

// "top,bottom,left,right" in millimetres, each as the shortest text that reads back to the same
// number.
std::string MarginsText(const PrintLayout& layout);

// MarginsText read back: four finite numbers of zero or more; nothing for anything else.
std::optional<std::array<double, 4>> ParseMarginsText(std::string_view text);

}  // namespace scx::report
