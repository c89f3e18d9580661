/*
 * Expands a header or footer code string in one pass from left to right. Plain text and expanded
 * fields are appended to the current part, and each &b starts a new part, up to three parts.
 */
#include "hub/report/header_footer.h"

#include <vector>

namespace scx::report {

PageTextLine ExpandPageText(std::string_view codes, const PageTextFields& fields, int page, int pages) {
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < codes.size(); ++i) {
        // A lone '&' at the very end is kept as literal text.
        if (codes[i] != '&' || i + 1 == codes.size()) {
            parts.back() += codes[i];
            continue;
        }
        // The pre-increment consumes the code character, so the loop resumes after it.
        char code = codes[++i];
        switch (code) {
            case 'w': parts.back() += fields.title; break;
            case 'u': parts.back() += fields.url; break;
            case 'd': parts.back() += fields.shortDate; break;
            case 'D': parts.back() += fields.longDate; break;
            case 't': parts.back() += fields.time; break;
            case 'T': parts.back() += fields.time24; break;
            case 'p': parts.back() += std::to_string(page); break;
            case 'P': parts.back() += std::to_string(pages); break;
            case '&': parts.back() += '&'; break;
            case 'b':
                // A third or later &b is ignored, so later text joins the last part: "A&bB&bC&bD"
                // gives left "A", centre "B", right "CD".
                if (parts.size() < 3) parts.emplace_back();
                break;
            default:  // an unknown code stays as typed
                parts.back() += '&';
                parts.back() += code;
        }
    }
    if (parts.size() == 1) return {parts[0], {}, {}};
    // With one &b the second part goes to the right, not the centre: "&w&b&p" puts the title left
    // and the page number right.
    if (parts.size() == 2) return {parts[0], {}, parts[1]};
    return {parts[0], parts[1], parts[2]};
}

}  // namespace scx::report
