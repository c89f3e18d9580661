#pragma once
// The header and footer lines of printed pages, written with the page setup's codes: &w the page's
// title, &u its address, &d and &D the date (short, long), &t and &T the time (12-hour, 24-hour),
// &p the page number, &P the number of pages, && an ampersand; &b starts the next part, so a line
// has a left part, a right part after one &b, and a centred part between two.

#include <string>
#include <string_view>

namespace scx::report {

struct PageTextFields {
    std::string title;
    std::string url;
    std::string shortDate;  // 2026-12-12
    std::string longDate;   // 2026년 12월 12일 토요일
    std::string time;       // 오후 3:04:05
    std::string time24;     // 15:04:05
};

struct PageTextLine {
    std::string left;
    std::string centre;
    std::string right;
};

// The line `codes` makes on page `page` (from 1) of `pages`.
PageTextLine ExpandPageText(std::string_view codes, const PageTextFields& fields, int page, int pages);

}  // namespace scx::report
