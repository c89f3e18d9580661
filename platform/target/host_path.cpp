/*
 * Maps a Windows path to a host path. WindowsPathComponents splits the text after the drive into
 * components. ResolveComponents appends them to a drive's host root: it first tries the exact
 * spelling with one existence check, and only when that fails does it match each missing component
 * against its folder's listing, ignoring letter case.
 */
#include "platform/target/host_path.h"

#include "base/text.h"
#include "platform/target/file_facts.h"

namespace scx::target {

// Both separators count. Empty components from doubled or trailing separators are dropped, so
// "\Windows\\Fonts\" gives Windows and Fonts. Any "." or ".." refuses the whole path.
std::optional<std::vector<std::string_view>> WindowsPathComponents(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The bound uses <=, so the text after the last separator is read as a component too.
    while (start <= path.size()) {
        size_t end = path.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part == "." || part == "..") return std::nullopt;
        if (!part.empty()) parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

std::optional<std::string> FindEntryIgnoringCase(const std::string& folder, std::string_view name) {
    std::string wanted = LowerCase(name);
    // The first entry in ReadHostFolder's order whose lower-cased name matches wins.
    for (HostEntry& entry : ReadHostFolder(folder))
        if (LowerCase(entry.name) == wanted) return std::move(entry.name);
    return std::nullopt;
}

std::optional<std::string> ResolveComponents(const std::string& base,
                                             const std::vector<std::string_view>& components,
                                             bool lastMayBeMissing) {
    std::string exact = base;
    for (auto part : components) (exact += '/') += part;
    if (HostEntryExists(exact)) return exact;

    std::string path = base;
    for (size_t i = 0; i < components.size(); ++i) {
        std::string next = path + "/" + std::string(components[i]);
        if (!HostEntryExists(next)) {
            auto entry = FindEntryIgnoringCase(path, components[i]);
            if (entry) {
                next = path + "/" + *entry;
            } else if (!(lastMayBeMissing && i + 1 == components.size())) {
                return std::nullopt;
            }
        }
        path = std::move(next);
    }
    return path;
}

}  // namespace scx::target
