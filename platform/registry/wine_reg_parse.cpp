/*
 * Turns the text of a Wine registry file into a tree of RegTreeKey nodes. ParseWineRegistry checks
 * the header, then reads line by line. Each key line "[path]" moves the current key by adding the
 * path's parts under the root. Each value line is split at '=' and its data handed to ParseData,
 * which picks the string, dword or hex form. Names and strings go through ParseEscaped, which
 * yields UTF-16LE bytes, and names and paths are turned back to UTF-8 for the tree. The first bad
 * line stops the parse with an error naming that line.
 */
#include "platform/registry/wine_reg_file.h"

#include <charconv>
#include <optional>

#include "base/text.h"

namespace scx::reg {
namespace {

// The first line must equal this exactly, after a trailing CR is removed; anything else, including
// an empty text, is refused.
constexpr std::string_view kHeader = "WINE REGISTRY Version 2";

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// Only meaningful for characters IsHexDigit accepts; OR-ing 0x20 folds 'A'-'F' to lower case, so
// 'B' gives 11 just as 'b' does.
unsigned HexValue(char c) {
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// One UTF-16 code unit as two bytes, low byte first; only the low 16 bits of `unit` are kept.
void AppendUnit(std::string& out, unsigned unit) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>((unit >> 8) & 0xFF));
}

// Reads an escaped string from `pos` up to the unescaped `end` character, as UTF-16LE bytes
// (raw bytes above 127 are read as UTF-8). Leaves `pos` after `end`; none when `end` is missing.
std::optional<std::string> ParseEscaped(std::string_view line, size_t& pos, char end) {
    std::string out;
    while (pos < line.size()) {
        char c = line[pos++];
        if (c == end) return out;
        if (c != '\\') {
            unsigned char b = static_cast<unsigned char>(c);
            if (b < 0x80) {
                AppendUnit(out, b);
                continue;
            }
            // UTF-8 sequence length from its lead byte: 110xxxxx gives 2, 1110xxxx 3, 11110xxx 4;
            // a continuation or other byte gives 0 and is passed on alone (0xC3 >> 5 is 6, so 2).
            size_t n = (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
            // A sequence cut short by the line's end is also passed as its lead byte alone.
            std::string_view seq = n && pos - 1 + n <= line.size() ? line.substr(pos - 1, n) : line.substr(pos - 1, 1);
            out += Utf16FromUtf8(seq);
            // pos already stands past the lead byte, so only the remaining bytes of the sequence
            // are skipped.
            pos += seq.size() - 1;
            continue;
        }
        // A backslash as the line's last character leaves the string unterminated.
        if (pos >= line.size()) return std::nullopt;
        char e = line[pos++];
        switch (e) {
            case 'a': AppendUnit(out, '\a'); break;
            case 'b': AppendUnit(out, '\b'); break;
            case 'e': AppendUnit(out, 0x1B); break;
            case 'f': AppendUnit(out, '\f'); break;
            case 'n': AppendUnit(out, '\n'); break;
            case 'r': AppendUnit(out, '\r'); break;
            case 't': AppendUnit(out, '\t'); break;
            case 'v': AppendUnit(out, '\v'); break;
            // \x takes up to four hex digits as one unit: "\x41g" gives 'A' then 'g', "\x00e9"
            // gives U+00E9; with no digits the 'x' itself is kept.
            case 'x': {
                unsigned v = 0;
                int digits = 0;
                while (digits < 4 && pos < line.size() && IsHexDigit(line[pos])) {
                    v = v * 16 + HexValue(line[pos++]);
                    ++digits;
                }
                if (digits == 0) AppendUnit(out, 'x');
                else AppendUnit(out, v);
                break;
            }
            default:
                // Octal escape of one to three digits: "\101" gives 65, 'A'; the largest, "\777",
                // is 511, still one unit.
                if (e >= '0' && e <= '7') {
                    unsigned v = e - '0';
                    for (int k = 0; k < 2 && pos < line.size() && line[pos] >= '0' && line[pos] <= '7'; ++k)
                        v = v * 8 + (line[pos++] - '0');
                    AppendUnit(out, v);
                } else {
                    // Any other escaped character stands for itself (\\, \", \]).
                    out += Utf16FromUtf8(std::string_view(&e, 1));
                }
        }
    }
    // The line ended before the `end` character was found.
    return std::nullopt;
}

// Comma-separated hex bytes of one or two digits each ("1,ab , 0f" gives 01 AB 0F). Blanks around
// commas are allowed, an empty or all-blank text gives zero bytes, and any other character fails
// the whole list.
std::optional<std::string> ParseHexBytes(std::string_view text) {
    std::string bytes;
    size_t pos = 0;
    auto skipSpace = [&] { while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos; };
    skipSpace();
    if (pos == text.size()) return bytes;
    while (true) {
        skipSpace();
        if (pos >= text.size() || !IsHexDigit(text[pos])) return std::nullopt;
        unsigned v = HexValue(text[pos++]);
        // A single digit is a whole byte, so "a,b" gives 0A 0B.
        if (pos < text.size() && IsHexDigit(text[pos])) v = v * 16 + HexValue(text[pos++]);
        bytes.push_back(static_cast<char>(v));
        skipSpace();
        if (pos == text.size()) return bytes;
        if (text[pos] != ',') return std::nullopt;
        ++pos;
        skipSpace();
        if (pos == text.size()) return bytes;  // a trailing comma before the line's end
    }
}

// Reads "(N)" at pos and moves pos past ')' only on success; close - pos at most 9 allows at most
// eight digits, so "(ffffffff)" fits 32 bits while "()" or a non-hex character is refused.
std::optional<std::uint32_t> ParseTypeNumber(std::string_view text, size_t& pos) {
    // "(N)" with N in hexadecimal
    if (pos >= text.size() || text[pos] != '(') return std::nullopt;
    size_t close = text.find(')', pos);
    if (close == std::string_view::npos || close == pos + 1 || close - pos > 9) return std::nullopt;
    std::uint32_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data() + pos + 1, text.data() + close, v, 16);
    if (ec != std::errc() || ptr != text.data() + close) return std::nullopt;
    pos = close + 1;
    return v;
}

bool OnlySpaceFrom(std::string_view text, size_t pos) {
    for (; pos < text.size(); ++pos)
        if (text[pos] != ' ' && text[pos] != '\t') return false;
    return true;
}

// The data after "=": fills type and bytes, or gives an error text.
std::string ParseData(std::string_view data, RegValue& value) {
    size_t pos = 0;
    // A bare quoted string is REG_SZ; "str(N):" keeps the quoted form but takes its type from N.
    if (data.starts_with("\"") || data.starts_with("str")) {
        value.type = kRegSz;
        if (data.starts_with("str")) {
            pos = 3;
            auto type = ParseTypeNumber(data, pos);
            if (!type || pos >= data.size() || data[pos] != ':') return "bad str(N): type";
            value.type = *type;
            ++pos;
        }
        if (pos >= data.size() || data[pos] != '"') return "string data without opening quote";
        ++pos;
        auto text = ParseEscaped(data, pos, '"');
        if (!text) return "string data without closing quote";
        value.data = std::move(*text);
        // Stored with one zero unit added, so "ab" becomes 61 00 62 00 00 00.
        value.data.append(2, '\0');
        // Only blanks may follow the closing quote; on this error the caller drops the value.
        if (!OnlySpaceFrom(data, pos)) return "text after string data";
        return {};
    }
    if (data.starts_with("dword:")) {
        // Only trailing blanks are trimmed; a leading blank makes from_chars fail.
        std::string_view digits = data.substr(6);
        while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t')) digits.remove_suffix(1);
        std::uint32_t v = 0;
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
        // One to eight hex digits and nothing else: "dword:0000001f" gives 31, stored
        // little-endian as 1F 00 00 00.
        if (digits.empty() || digits.size() > 8 || ec != std::errc() || ptr != digits.data() + digits.size())
            return "bad dword data";
        value.type = kRegDword;
        for (int i = 0; i < 4; ++i) value.data.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return {};
    }
    // "hex:" is REG_BINARY; "hex(N):" takes its type from N, and the bytes are kept as written
    // whatever N is.
    if (data.starts_with("hex")) {
        pos = 3;
        value.type = kRegBinary;
        if (pos < data.size() && data[pos] == '(') {
            auto type = ParseTypeNumber(data, pos);
            if (!type) return "bad hex(N) type";
            value.type = *type;
        }
        if (pos >= data.size() || data[pos] != ':') return "hex data without ':'";
        auto bytes = ParseHexBytes(data.substr(pos + 1));
        if (!bytes) return "bad hex byte list";
        value.data = std::move(*bytes);
        return {};
    }
    return "unknown data form";
}

}  // namespace

WineRegParse ParseWineRegistry(std::string_view text) {
    WineRegParse result;
    // The root has an empty name and holds only the top-level parts of key paths; values never
    // land on it because the current key is always one of its descendants.
    auto root = std::make_unique<RegTreeKey>("");
    // Null until the first key line, which is what makes a value before any key an error.
    RegTreeKey* current = nullptr;
    size_t pos = 0;
    int lineNumber = 0;
    // Each failure returns at once with the line number in front of the reason; result.root is set
    // only after the whole text is read, so the partial tree is discarded.
    auto fail = [&](std::string_view why) {
        result.error = Format("line %d: %.*s", lineNumber, static_cast<int>(why.size()), why.data());
        return std::move(result);
    };
    auto nextLine = [&](std::string_view& line) {
        if (pos >= text.size()) return false;
        // Lines end at '\n' with a trailing '\r' removed, so CRLF files read the same; a final
        // newline does not produce an extra empty line.
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos = end + 1;
        ++lineNumber;
        return true;
    };

    std::string_view line;
    if (!nextLine(line) || line != kHeader) {
        // An empty text reads no line at all, so the line number is set by hand.
        lineNumber = 1;
        return fail("not a Wine registry file (first line is not \"WINE REGISTRY Version 2\")");
    }
    std::string joined;
    while (nextLine(line)) {
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '#') {
            // #link marks only the key read last; before any key it is ignored.
            if (current && line == "#link") current->isLink = true;
            continue;  // #arch, #time, #class: nothing the readers need
        }
        if (line[0] == '[') {
            size_t at = 1;
            auto path = ParseEscaped(line, at, ']');
            if (!path) return fail("key line without closing ']'");
            std::string keyPath = Utf8FromUtf16(*path);
            auto parts = SplitKeyPath(keyPath);
            if (parts.empty()) return fail("empty key path");
            // Every key line starts again from the root: paths are absolute, never relative to the
            // previous key.
            current = root.get();
            for (auto part : parts) current = current->AddChild(part);
            continue;
        }
        if (line[0] != '"' && line[0] != '@') return fail("neither a key, a value nor a comment");
        if (!current) return fail("value before the first key");
        // Byte lists go on over lines that end in a backslash.
        joined.assign(line);
        // Only lines containing "=hex" are joined, so a string ending in a backslash is left
        // alone; the backslash is dropped and the next line follows without its leading blanks:
        // "hex:01,02,\" then "  03" gives "hex:01,02,03".
        while (!joined.empty() && joined.back() == '\\' && joined.find("=hex") != std::string::npos) {
            joined.pop_back();
            std::string_view more;
            if (!nextLine(more)) return fail("continued line at the end of the file");
            size_t first = more.find_first_not_of(" \t");
            if (first != std::string_view::npos) joined.append(more.substr(first));
        }
        std::string_view full = joined;
        RegValue value;
        // Skips the opening '"' or '@'; for '@', the default value, the name stays empty and '='
        // must follow at once.
        size_t at = 1;
        if (full[0] == '"') {
            auto name = ParseEscaped(full, at, '"');
            if (!name) return fail("value name without closing quote");
            value.name = Utf8FromUtf16(*name);
        }
        if (at >= full.size() || full[at] != '=') return fail("value without '='");
        // The value reaches the key only when ParseData reports no error.
        std::string why = ParseData(full.substr(at + 1), value);
        if (!why.empty()) return fail(why);
        current->SetValue(std::move(value));
    }
    result.root = std::move(root);
    return result;
}

}  // namespace scx::reg
