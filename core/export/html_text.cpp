#include "core/export/html_text.h"

#include <cstdint>
#include <cstring>

#include "platform/codepage.h"

namespace scx {

namespace {

// The entity a value's character becomes on a page, or null when it stays as it is.
const char* EntityOf(char c) {
    switch (c) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        default: return nullptr;
    }
}

// The length of the text `text` starts with that escaping leaves as it is; with `asciiOnly`, it
// also stops at the first byte of a character beyond ASCII. Values are checked eight bytes at a
// time: most are plain ASCII.
template <bool asciiOnly>
size_t PlainPrefix(std::string_view text) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u, kHigh = 0x8080808080808080u;
    auto has = [](std::uint64_t word, unsigned char c) {
        const std::uint64_t x = word ^ (kOnes * c);
        return (x - kOnes) & ~x & kHigh;
    };
    size_t i = 0;
    for (std::uint64_t word; i + 8 <= text.size(); i += 8) {
        std::memcpy(&word, text.data() + i, 8);
        if ((asciiOnly ? word & kHigh : 0) | has(word, '&') | has(word, '<') | has(word, '>')) break;
    }
    while (i < text.size() && !EntityOf(text[i]) && !(asciiOnly && static_cast<unsigned char>(text[i]) >= 0x80)) ++i;
    return i;
}

}  // namespace

void AppendEscaped(std::string& out, std::string_view value) {
    for (size_t plain; !value.empty(); value.remove_prefix(plain + 1)) {
        plain = PlainPrefix<false>(value);
        out.append(value.data(), plain);
        if (plain == value.size()) break;
        out += EntityOf(value[plain]);
    }
}

std::string EscapeHtml(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    AppendEscaped(out, value);
    return out;
}

std::string PageBytes(std::string_view page) {
    return platform::Cp949FromUtf8(page);
}

PageOut::PageOut(Encoding encoding, std::function<void(std::string_view)> sink)
    : encoding_(encoding), sink_(std::move(sink)) {
    text_.reserve(kSlice + (64 << 10));
}

void PageOut::Add(std::string_view utf8) {
    if (encoding_ == Encoding::kUtf8)
        text_.append(utf8);
    else
        platform::AppendCp949FromUtf8(text_, utf8);
}

void PageOut::AddEscaped(std::string_view value) {
    if (encoding_ == Encoding::kUtf8) return AppendEscaped(text_, value);
    // Escaped and converted in one walk: entities and other characters both interrupt the ASCII.
    while (!value.empty()) {
        const size_t plain = PlainPrefix<true>(value);
        text_.append(value.data(), plain);
        value.remove_prefix(plain);
        if (value.empty()) break;
        if (const char* entity = EntityOf(value[0])) {
            text_ += entity;
            value.remove_prefix(1);
            continue;
        }
        size_t run = 1;
        while (run < value.size() && static_cast<unsigned char>(value[run]) >= 0x80) ++run;
        platform::AppendCp949FromUtf8(text_, value.substr(0, run));
        value.remove_prefix(run);
    }
}

std::string PageOut::Encoded(std::string_view utf8) {
    if (encoding_ == Encoding::kUtf8) return std::string(utf8);
    std::string text;
    platform::AppendCp949FromUtf8(text, utf8);
    return text;
}

}  // namespace scx
