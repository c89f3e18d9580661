/*
 * Implements the parts of the registry interface that every back end shares: splitting key paths,
 * walking them one OpenChild at a time, the 32-bit view and the typed reads. Back ends supply only
 * Root, the per-key operations and, where they have one, Wow32Root.
 */
#include "platform/registry/registry.h"

#include "base/text.h"

namespace scx::reg {

// Exact, case-sensitive match, so abbreviations such as HKLM give none.
std::optional<RegRoot> RootFromName(std::string_view name) {
    if (name == "HKEY_LOCAL_MACHINE") return RegRoot::LocalMachine;
    if (name == "HKEY_CURRENT_USER") return RegRoot::CurrentUser;
    return std::nullopt;
}

std::vector<std::string_view> SplitKeyPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

namespace {

// The key `parts[first...]` below `key`.
std::unique_ptr<RegKey> Descend(std::unique_ptr<RegKey> key, const std::vector<std::string_view>& parts,
                                size_t first) {
    // Stops at the first missing level and returns none.
    for (size_t i = first; key && i < parts.size(); ++i) key = key->OpenChild(parts[i]);
    return key;
}

}  // namespace

std::unique_ptr<RegKey> RegKey::OpenSubKey(std::string_view path) const {
    auto parts = SplitKeyPath(path);
    // An empty or all-backslash path opens a fresh handle to this key.
    if (parts.empty()) return OpenChild("");
    return Descend(OpenChild(parts[0]), parts, 1);
}

std::unique_ptr<RegKey> Registry::OpenKey(RegRoot root, std::string_view path, RegView view) const {
    auto parts = SplitKeyPath(path);
    // A back end with views of its own resolves the whole path in its 32-bit root.
    if (view == RegView::Wow32)
        if (auto viewRoot = Wow32Root(root)) return Descend(std::move(viewRoot), parts, 0);
    auto rootKey = Root(root);
    if (!rootKey) return nullptr;
    // Otherwise HKLM\SOFTWARE\Foo is read from SOFTWARE\Wow6432Node\Foo when that node exists, and
    // a path that already names Wow6432Node is left as it is. If the node exists but Foo is not
    // under it, the result is none, with no fallback to the native key.
    if (view == RegView::Wow32 && root == RegRoot::LocalMachine && !parts.empty() &&
        IsSameText(parts[0], "SOFTWARE", true) &&
        !(parts.size() > 1 && IsSameText(parts[1], "Wow6432Node", true))) {
        if (auto software = rootKey->OpenChild(parts[0]))
            if (auto wow = software->OpenChild("Wow6432Node")) return Descend(std::move(wow), parts, 1);
    }
    return Descend(std::move(rootKey), parts, 0);
}

std::optional<std::string> Registry::ReadText(RegRoot root, std::string_view path,
                                              std::string_view name, std::size_t maxBytes,
                                              RegView view) const {
    auto key = OpenKey(root, path, view);
    if (!key) return std::nullopt;
    auto value = key->Value(name);
    if (!value) return std::nullopt;
    return ValueText(*value, maxBytes);
}

std::optional<std::uint32_t> Registry::ReadDword(RegRoot root, std::string_view path,
                                                 std::string_view name) const {
    // Always reads in the native view.
    auto key = OpenKey(root, path);
    if (!key) return std::nullopt;
    auto value = key->Value(name);
    if (!value) return std::nullopt;
    return ValueDword(*value);
}

}  // namespace scx::reg
