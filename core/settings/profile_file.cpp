/*
 * Keeps an INI-style profile as its list of lines, each line holding its exact text and what it
 * parsed as. The constructor reads the whole file, takes it as UTF-8 when it starts with a BOM and
 * otherwise converts it from CP949, then splits it at LF. Find, Set and Remove locate a section
 * and then a key inside it with IsSameText. Set and Remove replace or insert only the lines they
 * touch, and Save writes every line's text back, ended by CR LF, in the encoding the file was read
 * in. Each free function opens the file afresh on every call.
 */
#include "core/settings/profile_file.h"

#include <cctype>

#include "core/text_util.h"
#include "base/utf8.h"
#include "platform/codepage.h"
#include "platform/file.h"

namespace scx {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Trims spaces and tabs only.
std::string Trim(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(" \t");
    return std::string(text.substr(begin, end - begin + 1));
}

// Strips quotes only when both ends hold the same quote character: 'a' becomes a, while "a' and a
// lone " stay as they are.
std::string Unquote(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Counts code points, not bytes, so no character is cut; zero means no limit. Example: "가나다" with
// 2 gives "가나", which is 6 bytes.
std::string TruncateChars(const std::string& text, size_t maxChars) {
    if (maxChars == 0) return text;
    std::string out;
    size_t count = 0;
    ForEachCodePoint(text, [&](char32_t, std::string_view raw) {
        if (count++ < maxChars) out.append(raw);
    });
    return out;
}

}  // namespace

// Blank lines, comments and malformed lines such as "[abc" with no ']' come back with only their
// text set. The text is kept untouched so that Save reproduces them.
ProfileFile::Line ProfileFile::ParseLine(std::string text) {
    Line line;
    line.text = std::move(text);
    std::string trimmed = Trim(line.text);
    if (trimmed.empty() || trimmed[0] == ';') return line;
    if (trimmed[0] == '[') {
        size_t close = trimmed.find(']');
        if (close != std::string::npos) {
            line.kind = Line::Section;
            // "[ Main ] x" gives the section "Main"; anything after the ']' is ignored.
            line.section = Trim(std::string_view(trimmed).substr(1, close - 1));
        }
        return line;
    }
    // The first '=' splits the line: "a=b=c" gives key "a" and value "b=c".
    size_t equals = trimmed.find('=');
    if (equals == std::string::npos) return line;
    line.kind = Line::Key;
    line.key = Trim(std::string_view(trimmed).substr(0, equals));
    line.value = Unquote(Trim(std::string_view(trimmed).substr(equals + 1)));
    return line;
}

ProfileFile::ProfileFile(std::string path) : path_(std::move(path)) {
    auto bytes = platform::ReadFileBytes(path_);
    // An unreadable or missing file leaves no lines, so Find finds nothing and Set starts the file
    // afresh.
    if (!bytes) return;
    std::string text;
    if (std::string_view(*bytes).substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        utf8_ = true;
        text = bytes->substr(kUtf8Bom.size());
    } else {
        text = platform::Utf8FromCp949(*bytes);
    }
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string one = text.substr(start, end - start);
        // Dropping the CR lets files with CR LF and with bare LF line ends parse alike.
        if (!one.empty() && one.back() == '\r') one.pop_back();
        lines_.push_back(ParseLine(std::move(one)));
        start = end + 1;
    }
}

int ProfileFile::FindSection(std::string_view section) const {
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Line::Section && IsSameText(lines_[i].section, section, true))
            return static_cast<int>(i);
    return -1;
}

int ProfileFile::FindKey(int sectionLine, std::string_view key) const {
    // The search stops at the next section header, so a second section of the same name is never
    // searched.
    for (size_t i = static_cast<size_t>(sectionLine) + 1; i < lines_.size(); ++i) {
        if (lines_[i].kind == Line::Section) break;
        if (lines_[i].kind == Line::Key && IsSameText(lines_[i].key, key, true))
            return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::string> ProfileFile::Find(std::string_view section, std::string_view key) const {
    int s = FindSection(section);
    if (s < 0) return std::nullopt;
    int k = FindKey(s, key);
    if (k < 0) return std::nullopt;
    return lines_[static_cast<size_t>(k)].value;
}

void ProfileFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    // A line break in a value would split it into lines of its own.
    std::string oneLine(value);
    for (char& c : oneLine)
        if (c == '\r' || c == '\n') c = ' ';
    // Parsing the built line gives the same key and value that a reload would give: a value of "x"
    // wrapped in quotes is read back as x, and surrounding blanks are dropped.
    Line line = ParseLine(std::string(key) + "=" + oneLine);
    int s = FindSection(section);
    if (s < 0) {
        // A missing section is appended at the end of the file, followed by its key.
        lines_.push_back(ParseLine("[" + std::string(section) + "]"));
        lines_.push_back(std::move(line));
        return;
    }
    if (int k = FindKey(s, key); k >= 0) {
        lines_[static_cast<size_t>(k)] = std::move(line);
        return;
    }
    // After the section's last key, so blank lines and comments between sections stay put.
    size_t at = static_cast<size_t>(s) + 1;
    for (size_t i = at; i < lines_.size() && lines_[i].kind != Line::Section; ++i)
        if (lines_[i].kind == Line::Key) at = i + 1;
    lines_.insert(lines_.begin() + static_cast<long>(at), std::move(line));
}

void ProfileFile::Remove(std::string_view section, std::string_view key) {
    int s = FindSection(section);
    if (s < 0) return;
    // Removes only the first matching key in the section, and leaves the section header in place.
    if (int k = FindKey(s, key); k >= 0) lines_.erase(lines_.begin() + k);
}

bool ProfileFile::Save() const {
    std::string text;
    // Every line, including the last one, is ended by CR LF.
    for (const auto& line : lines_) text += line.text + "\r\n";
    std::string bytes = utf8_ ? std::string(kUtf8Bom) + text : platform::Cp949FromUtf8(text);
    return platform::WriteFileAtomically(path_, bytes);
}

int ReadProfileInt(std::string_view section, std::string_view key, int defaultValue,
                   const std::string& path) {
    auto value = ProfileFile(path).Find(section, key);
    if (!value || value->empty()) return defaultValue;
    size_t i = 0;
    bool negative = (*value)[0] == '-';
    if (negative) ++i;
    long long result = 0;
    // Reads an optional '-' and then digits up to the first non-digit, capping the magnitude at
    // 0x7FFFFFFF. Examples: "12ab" gives 12, "abc" gives 0 (not the default), and "-99999999999"
    // gives -2147483647. Only a missing or empty value yields the default.
    for (; i < value->size() && std::isdigit(static_cast<unsigned char>((*value)[i])); ++i) {
        result = result * 10 + ((*value)[i] - '0');
        if (result > 0x7FFFFFFF) result = 0x7FFFFFFF;
    }
    return static_cast<int>(negative ? -result : result);
}

std::string ReadProfileString(std::string_view section, std::string_view key,
                              std::string_view defaultValue, size_t maxChars,
                              const std::string& path) {
    auto value = ProfileFile(path).Find(section, key);
    // The default is truncated to maxChars as well.
    return TruncateChars(value ? *value : std::string(defaultValue), maxChars);
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const std::string& path) {
    // Reads the whole file, changes one line and saves it, on every call.
    ProfileFile file(path);
    file.Set(section, key, value);
    return file.Save();
}

}  // namespace scx
