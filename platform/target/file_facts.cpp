/*
 * Lists and describes files of a target by mapping Windows paths to host paths through the Target
 * and asking the host. ListFolder filters ReadHostFolder's entries with MatchesPattern and takes
 * each entry's facts from the listing or else from HostFileFacts. The date texts go through
 * GetFileFacts and LocalDateText.
 */
#include "platform/target/file_facts.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "base/text.h"
#include "base/utf8.h"

namespace scx::target {
namespace {

// Case is folded per code point, so matching compares whole characters rather than bytes.
std::u32string FoldedCodePoints(std::string_view text) {
    std::u32string out;
    ForEachCodePoint(text, [&](char32_t cp, std::string_view) { out.push_back(FoldCase(cp)); });
    return out;
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    if (pattern == "*" || pattern == "*.*") return true;
    std::u32string n = FoldedCodePoints(name), p = FoldedCodePoints(pattern);
    // Greedy wildcard match that backtracks to the last '*': star is its place in the pattern,
    // mark the name position it last took up to. "a*c" against "abbc": '*' first takes nothing,
    // and each mismatch moves mark one on until 'c' meets 'c'.
    size_t i = 0, j = 0, star = std::u32string::npos, mark = 0;
    while (i < n.size()) {
        if (j < p.size() && (p[j] == U'?' || p[j] == n[i])) {
            ++i;
            ++j;
        } else if (j < p.size() && p[j] == U'*') {
            star = j++;
            mark = i;
        } else if (star != std::u32string::npos) {
            j = star + 1;
            i = ++mark;
        } else {
            return false;
        }
    }
    while (j < p.size() && p[j] == U'*') ++j;
    return j == p.size();
}

std::string HostChildPath(const std::string& hostFolder, std::string_view name) {
    std::string path = hostFolder;
    if (path.empty() || path.back() != '/') path += '/';
    path += name;
    return path;
}

void SortAsWindowsLists(std::vector<HostEntry>& entries) {
    auto capitals = [](std::string_view name) {
        // Only ASCII letters are raised; other bytes, UTF-8 sequences included, compare as they
        // are.
        std::string key(name);
        for (char& c : key)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return key;
    };
    std::vector<std::pair<std::string, HostEntry>> keyed;
    keyed.reserve(entries.size());
    // Each key is built once per entry, not in every comparison; the entries are moved out and
    // moved back in sorted order.
    for (HostEntry& entry : entries) keyed.emplace_back(capitals(entry.name), std::move(entry));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.name < b.second.name;
    });
    for (size_t i = 0; i < entries.size(); ++i) entries[i] = std::move(keyed[i].second);
}

std::optional<FileFacts> ListedEntryFacts(const std::string& hostPath, const HostEntry& entry) {
    // A link's listed facts describe the link itself, so a link always gets a fresh look.
    if (entry.facts && entry.kind != EntryKind::Link) return entry.facts;
    return HostFileFacts(hostPath);
}

std::vector<FileEntry> ListFolder(const Target& target, std::string_view windowsFolder,
                                  std::string_view pattern) {
    std::vector<FileEntry> entries;
    auto folder = target.HostPath(windowsFolder);
    // A path the target cannot map gives an empty list, the same as an unreadable folder.
    if (!folder) return entries;
    for (const HostEntry& entry : ReadHostFolder(*folder)) {
        if (!MatchesPattern(entry.name, pattern)) continue;
        // Entries whose facts cannot be read are left out.
        if (auto facts = ListedEntryFacts(HostChildPath(*folder, entry.name), entry))
            entries.push_back(FileEntry{entry.name, *facts});
    }
    return entries;
}

std::optional<FileFacts> GetFileFacts(const Target& target, std::string_view windowsPath) {
    auto path = target.HostPath(windowsPath);
    if (!path) return std::nullopt;
    return HostFileFacts(*path);
}

std::string LocalDateText(std::optional<std::int64_t> time) {
    if (!time) return {};
    std::time_t t = static_cast<std::time_t>(*time);
    std::tm local;
    // Uses the host's time zone; with UTC, 0 gives "1970-01-01". A time that cannot be converted
    // gives the empty text.
    if (!localtime_r(&t, &local)) return {};
    return Format("%d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string CreationDateText(const Target& target, std::string_view windowsPath) {
    if (windowsPath.empty()) return {};
    auto facts = GetFileFacts(target, windowsPath);
    return facts ? LocalDateText(facts->created) : std::string();
}

std::string LastAccessDateText(const Target& target, std::string_view windowsPath) {
    if (windowsPath.empty()) return {};
    auto facts = GetFileFacts(target, windowsPath);
    return facts ? LocalDateText(facts->accessed) : std::string();
}

}  // namespace scx::target
