/*
 * Presents Windows hive files, read through hivex, as the registry interface. The SOFTWARE and
 * SYSTEM hives become the sub-keys of a made-up HKEY_LOCAL_MACHINE root, and a user hive becomes
 * HKEY_CURRENT_USER. HiveRegistry owns the open hives, while key objects hold only raw hive and
 * node handles, so keys stay usable only while the registry lives. The current control set is
 * looked up once at construction and passed to the SYSTEM root's key, which lists and opens it
 * under the name CurrentControlSet.
 */
#include "platform/registry/hive_registry.h"

#include <hivex.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/text.h"

namespace scx::reg {
namespace {

// Closes a hive when its owner goes away, including on an early return from OpenHiveRegistry.
struct HiveCloser {
    void operator()(hive_h* h) const { hivex_close(h); }
};
using HivePtr = std::unique_ptr<hive_h, HiveCloser>;

// hivex hands back name, child-list and value buffers allocated with malloc; this frees them.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

std::string NodeName(hive_h* h, hive_node_h node) {
    // A null name yields empty text instead of reaching the string constructor.
    std::unique_ptr<char, FreeDeleter> name(hivex_node_name(h, node));
    return name ? std::string(name.get()) : std::string();
}

class HiveKey : public RegKey {
public:
    // `controlSet` is set on the SYSTEM hive's root: the node CurrentControlSet stands for.
    HiveKey(hive_h* h, hive_node_h node, hive_node_h controlSet = 0) : h_(h), node_(node), controlSet_(controlSet) {}

    std::vector<std::string> SubKeyNames() const override {
        std::vector<std::string> names;
        std::unique_ptr<hive_node_h, FreeDeleter> children(hivex_node_children(h_, node_));
        if (!children) return names;
        // The child list ends with a zero node handle.
        for (hive_node_h* c = children.get(); *c; ++c) names.push_back(NodeName(h_, *c));
        // Appended after the stored children, and only on the SYSTEM root.
        if (controlSet_) names.push_back("CurrentControlSet");
        return names;
    }
    std::size_t SubKeyCount() const override {
        // Cleared first because hivex reports a failure through errno; a stale value from an
        // earlier call would otherwise make the count zero.
        errno = 0;
        std::size_t n = hivex_node_nr_children(h_, node_);
        return (errno ? 0 : n) + (controlSet_ ? 1 : 0);
    }
    std::optional<RegValue> Value(std::string_view name) const override {
        std::string key(name);
        hive_value_h value = hivex_node_get_value(h_, node_, key.c_str());
        if (!value) return std::nullopt;
        hive_type type;
        size_t length = 0;
        // The length is kept, so zero bytes inside the data and any stored terminator survive; the
        // hivex type number passes through unchanged as the value's type.
        std::unique_ptr<char, FreeDeleter> data(hivex_value_value(h_, value, &type, &length));
        if (!data) return std::nullopt;
        return RegValue{key, static_cast<std::uint32_t>(type), std::string(data.get(), length)};
    }
    std::unique_ptr<RegKey> OpenChild(std::string_view name) const override {
        // Keeps controlSet_, so reopening the SYSTEM root still shows the alias.
        if (name.empty()) return std::make_unique<HiveKey>(h_, node_, controlSet_);
        // The alias opens the resolved control set as a plain key; neither it nor any ordinary
        // child carries the alias further down.
        if (controlSet_ && IsSameText(name, "CurrentControlSet", true))
            return std::make_unique<HiveKey>(h_, controlSet_);
        std::string child(name);
        hive_node_h node = hivex_node_get_child(h_, node_, child.c_str());
        if (!node) return nullptr;
        return std::make_unique<HiveKey>(h_, node);
    }

private:
    hive_h* h_;
    hive_node_h node_;
    hive_node_h controlSet_;
};

// HKEY_LOCAL_MACHINE: a key of its own whose sub-keys are the machine hives.
class MachineRoot : public RegKey {
public:
    MachineRoot(hive_h* software, hive_h* system, hive_node_h controlSet)
        : software_(software), system_(system), controlSet_(controlSet) {}

    std::vector<std::string> SubKeyNames() const override {
        std::vector<std::string> names;
        if (software_) names.push_back("SOFTWARE");
        if (system_) names.push_back("SYSTEM");
        return names;
    }
    std::size_t SubKeyCount() const override { return SubKeyNames().size(); }
    std::optional<RegValue> Value(std::string_view) const override { return std::nullopt; }
    std::unique_ptr<RegKey> OpenChild(std::string_view name) const override {
        if (name.empty()) return std::make_unique<MachineRoot>(software_, system_, controlSet_);
        if (software_ && IsSameText(name, "SOFTWARE", true))
            return std::make_unique<HiveKey>(software_, hivex_root(software_));
        if (system_ && IsSameText(name, "SYSTEM", true))
            return std::make_unique<HiveKey>(system_, hivex_root(system_), controlSet_);
        return nullptr;
    }

private:
    hive_h* software_;
    hive_h* system_;
    hive_node_h controlSet_;
};

class HiveRegistry : public Registry {
public:
    HiveRegistry(HivePtr software, HivePtr system, HivePtr user)
        : software_(std::move(software)), system_(std::move(system)), user_(std::move(user)) {
        // Without a SYSTEM hive, controlSet_ stays 0 and no alias is shown.
        if (system_) controlSet_ = CurrentControlSet(system_.get());
    }

    std::unique_ptr<RegKey> Root(RegRoot root) const override {
        if (root == RegRoot::CurrentUser) {
            if (!user_) return nullptr;
            return std::make_unique<HiveKey>(user_.get(), hivex_root(user_.get()));
        }
        // HKEY_LOCAL_MACHINE exists when at least one machine hive is open; a missing one is
        // simply left out of its sub-keys.
        if (!software_ && !system_) return nullptr;
        return std::make_unique<MachineRoot>(software_.get(), system_.get(), controlSet_);
    }

private:
    // SYSTEM\Select\Current names the control set in use ("ControlSet%03d").
    static hive_node_h CurrentControlSet(hive_h* h) {
        HiveKey root(h, hivex_root(h));
        auto select = root.OpenChild("Select");
        std::optional<RegValue> current = select ? select->Value("Current") : std::nullopt;
        std::optional<std::uint32_t> number = current ? ValueDword(*current) : std::nullopt;
        // A missing Select key or Current value falls back to 1, and Current 2 gives
        // ControlSet002. When the named node is absent, hivex returns 0 and no alias is shown.
        std::string name = Format("ControlSet%03u", number.value_or(1));
        return hivex_node_get_child(h, hivex_root(h), name.c_str());
    }

    HivePtr software_, system_, user_;
    hive_node_h controlSet_ = 0;
};

HivePtr OpenHive(const std::string& path, std::string* error) {
    hive_h* h = hivex_open(path.c_str(), 0);
    // errno from the failed hivex_open says why; error may be null when the caller wants no text.
    if (!h && error) *error = path + ": not a readable registry hive (" + std::strerror(errno) + ")";
    return HivePtr(h);
}

}  // namespace

std::unique_ptr<Registry> OpenHiveRegistry(const HiveFiles& files, std::string* error) {
    HivePtr software, system, user;
    // An empty path leaves that hive out. A path that is given but cannot be opened fails the
    // whole registry, and hives already opened are closed as their HivePtrs go out of scope.
    if (!files.software.empty() && !(software = OpenHive(files.software, error))) return nullptr;
    if (!files.system.empty() && !(system = OpenHive(files.system, error))) return nullptr;
    if (!files.user.empty() && !(user = OpenHive(files.user, error))) return nullptr;
    return std::make_unique<HiveRegistry>(std::move(software), std::move(system), std::move(user));
}

}  // namespace scx::reg
