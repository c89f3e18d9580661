/*
 * Converts margins to and from the "top,bottom,left,right" text passed to scx-pdf.
 */
#include "hub/report/print_layout.h"

#include <charconv>
#include <cmath>

namespace scx::report {

std::string MarginsText(const PrintLayout& layout) {
    std::string text;
    for (double mm : layout.marginsMm) {
        char buffer[32];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, mm);
        if (!text.empty()) text += ',';
        // A failed conversion leaves an empty field, which ParseMarginsText rejects.
        text.append(buffer, ec == std::errc() ? end : buffer);
    }
    return text;
}

std::optional<std::array<double, 4>> ParseMarginsText(std::string_view text) {
    std::array<double, 4> margins{};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (size_t i = 0; i < margins.size(); ++i) {
        if (i > 0) {
            if (at == end || *at != ',') return std::nullopt;
            ++at;
        }
        auto [next, ec] = std::from_chars(at, end, margins[i]);
        // Rejects a field with no number, infinity, NaN or a negative value. "19,19,19" fails at
        // the comma check for the fourth field, and "1,2,3,4," fails at the trailing-text check
        // below.
        if (ec != std::errc() || next == at || !std::isfinite(margins[i]) || margins[i] < 0) return std::nullopt;
        at = next;
    }
    if (at != end) return std::nullopt;
    return margins;
}

}  // namespace scx::report
