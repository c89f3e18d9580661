#include "base/text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/utf8.h"

namespace scx {

namespace {

// Texts that are ASCII only (most product names) skip the code-point walk, which every checklist
// row would otherwise pay for.
bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
    return hash ^ (hash >> 29);
}

// The eight bytes of `word` with A..Z made a..z; other bytes, those past ASCII included, as they are.
std::uint64_t LowerAsciiLetters(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101u, high = 0x8080808080808080u;
    const std::uint64_t seven = word & ~high;
    const std::uint64_t fromA = seven + ones * (0x80 - 'A');     // high bit where the byte is >= 'A'
    const std::uint64_t pastZ = seven + ones * (0x80 - 'Z' - 1);  // high bit where it is > 'Z'
    const std::uint64_t upper = fromA & ~pastZ & ~word & high;
    return word | (upper >> 2);
}

// `text` read eight bytes at a time, its letters lowered as LowerAsciiLetters lowers them.
std::uint64_t HashLoweredWords(std::string_view text, std::uint64_t hash) {
    size_t i = 0;
    for (std::uint64_t word; i + 8 <= text.size(); i += 8) {
        std::memcpy(&word, text.data() + i, 8);
        hash = Mix(hash, LowerAsciiLetters(word));
    }
    std::uint64_t last = 0;
    if (i < text.size()) std::memcpy(&last, text.data() + i, text.size() - i);
    return Mix(Mix(hash, LowerAsciiLetters(last)), text.size());
}

}  // namespace

std::uint64_t HashLowerCase(std::string_view text, std::uint64_t seed) {
    if (IsAscii(text)) return HashLoweredWords(text, seed);
    // Beyond ASCII a letter may lower to another number of bytes (or to ASCII): hash the lowered text.
    thread_local std::string lowered;
    lowered.clear();
    AppendLowerCase(lowered, text);
    return HashLoweredWords(lowered, seed);
}

std::string LowerCase(std::string_view text) {
    std::string out;
    AppendLowerCase(out, text);
    return out;
}

void AppendLowerCase(std::string& out, std::string_view text) {
    size_t from = out.size();
    if (IsAscii(text)) {
        out.append(text);
        for (size_t i = from; i < out.size(); ++i)
            if (out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] + ('a' - 'A'));
        return;
    }
    out.reserve(from + text.size());
    ForEachCodePoint(text, [&out](char32_t c, std::string_view raw) {
        char32_t lower = FoldCase(c);
        if (lower == c)
            out.append(raw);
        else
            AppendUtf8(out, lower);
    });
}

int IsSameText(std::string_view a, std::string_view b, bool ignoreCase) {
    if (!ignoreCase) return a == b ? 1 : 0;
    if (a.size() == b.size() && a == b) return 1;
    // ASCII lowers byte for byte, without a copy; beyond it a letter may lower to another length.
    if (IsAscii(a) && IsAscii(b)) {
        if (a.size() != b.size()) return 0;
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; };
        for (size_t i = 0; i < a.size(); ++i)
            if (lower(a[i]) != lower(b[i])) return 0;
        return 1;
    }
    return LowerCase(a) == LowerCase(b) ? 1 : 0;
}

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(out.data(), out.size() + 1, format, args);
    va_end(args);
    return out;
}

std::string TrimBlank(std::string_view text) {
    constexpr std::string_view blank = " \t\r\n\v\f";
    size_t begin = text.find_first_not_of(blank);
    if (begin == std::string_view::npos) return {};
    return std::string(text.substr(begin, text.find_last_not_of(blank) - begin + 1));
}

}  // namespace scx
