#include "platform/target/file_facts.h"

#include <ctime>

#include "base/text.h"
#include "base/utf8.h"

namespace scx::target {
namespace {

std::u32string FoldedCodePoints(std::string_view text) {
    std::u32string out;
    ForEachCodePoint(text, [&](char32_t cp, std::string_view) { out.push_back(FoldCase(cp)); });
    return out;
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    if (pattern == "*" || pattern == "*.*") return true;
    std::u32string n = FoldedCodePoints(name), p = FoldedCodePoints(pattern);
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

std::optional<FileFacts> ListedEntryFacts(const std::string& hostPath, const HostEntry& entry) {
    if (entry.facts && entry.kind != EntryKind::Link) return entry.facts;
    return HostFileFacts(hostPath);
}

std::vector<FileEntry> ListFolder(const Target& target, std::string_view windowsFolder,
                                  std::string_view pattern) {
    std::vector<FileEntry> entries;
    auto folder = target.HostPath(windowsFolder);
    if (!folder) return entries;
    for (const HostEntry& entry : ReadHostFolder(*folder)) {
        if (!MatchesPattern(entry.name, pattern)) continue;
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
