/*
 * Resolves Windows paths through a target's drives and opens a target from its names. HostPath
 * checks the "X:" form, finds the drive, then splits and resolves the rest against the drive's
 * host root. OpenTarget differs by platform. On Windows only "host" is accepted. Elsewhere,
 * volume: names are parsed and combined into one target, and otherwise a single wine: or host name
 * is opened. DefaultTargetName fills in when no name is given.
 */
#include "platform/target/target.h"

#include <cstdlib>

#include "base/text.h"
#include "platform/folders.h"
#include "platform/target/backends.h"
#include "platform/target/host_path.h"

namespace scx::target {

const Drive* Target::FindDrive(char letter) const {
    // ASCII lower case becomes upper case by subtracting 32, matching the upper-case letters
    // drives keep.
    char upper = static_cast<char>(letter >= 'a' && letter <= 'z' ? letter - 32 : letter);
    for (const auto& drive : Drives())
        if (drive.letter == upper) return &drive;
    return nullptr;
}

std::optional<std::string> Target::HostPath(std::string_view windowsPath, bool lastMayBeMissing) const {
    // A path without a letter and colon is refused. "C:" alone has no components and resolves to
    // the drive's root.
    if (windowsPath.size() < 2 || windowsPath[1] != ':') return std::nullopt;
    const Drive* drive = FindDrive(windowsPath[0]);
    if (!drive) return std::nullopt;
    auto components = WindowsPathComponents(windowsPath.substr(2));
    if (!components) return std::nullopt;
    return ResolveComponents(drive->hostRoot, *components, lastMayBeMissing);
}

#ifdef _WIN32

// On Windows the PC inspects itself: the other kinds read a Windows from outside.
std::string DefaultTargetName() { return "host"; }

std::unique_ptr<Target> OpenTarget(const std::vector<std::string>& names, std::string* error) {
    std::string dummy;
    // why refers to the caller's error text when one is given, else to a local, so reasons can be
    // written without null checks.
    std::string& why = error ? *error : dummy;
    // An empty list or a lone "host" opens the host. Any other list fails with a reason.
    if (names.empty() || (names.size() == 1 && names[0] == "host")) return OpenHostTarget(error);
    for (const auto& name : names) {
        if (name.starts_with("wine:") || name.starts_with("volume:")) {
            why = "target " + name + " does not exist on Windows: a Windows PC inspects itself (host)";
            return nullptr;
        }
    }
    why = names.size() > 1 ? "only one target on Windows: host" : "unknown target \"" + names[0] + "\" (host)";
    return nullptr;
}

#else

std::string DefaultTargetName() {
    const char* prefix = std::getenv("WINEPREFIX");
    // A prefix counts only when it holds system.reg.
    if (prefix && *prefix && platform::FileExists(std::string(prefix) + "/system.reg"))
        return std::string("wine:") + prefix;
    const char* home = std::getenv("HOME");
    if (home && *home && platform::FileExists(std::string(home) + "/.wine/system.reg"))
        return std::string("wine:") + home + "/.wine";
    return "host";
}

std::unique_ptr<Target> OpenTarget(const std::vector<std::string>& names, std::string* error) {
    std::vector<std::string> given = names;
    if (given.empty()) given.push_back(DefaultTargetName());
    std::string dummy;
    std::string& why = error ? *error : dummy;

    std::vector<VolumeMount> volumes;
    for (const auto& name : given) {
        if (name.starts_with("volume:")) {
            // Takes the text after "volume:"; a letter of 0 means one is assigned when the target
            // opens.
            VolumeMount mount{name.substr(7), 0};
            size_t eq = mount.mountPoint.rfind('=');
            // A letter is split off only when "=" is the second-to-last character. "/mnt/a=d"
            // gives /mnt/a as C... rather, gives /mnt/a with letter D, while "/mnt/a=dd" keeps the
            // whole text as the mount point.
            if (eq != std::string::npos && eq + 2 == mount.mountPoint.size()) {
                char letter = mount.mountPoint.back();
                if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 32);
                if (letter < 'A' || letter > 'Z') {
                    why = "bad drive letter in target " + name;
                    return nullptr;
                }
                mount.letter = letter;
                mount.mountPoint.resize(eq);
            }
            if (mount.mountPoint.empty()) {
                why = "target " + name + " names no mount point";
                return nullptr;
            }
            volumes.push_back(std::move(mount));
        } else if (given.size() > 1) {
            why = "only volume: targets can be combined (" + name + ")";
            return nullptr;
        }
    }
    if (!volumes.empty()) return OpenVolumeTarget(volumes, error);
    const std::string& name = given[0];
    // "wine:" with nothing after it falls through to the unknown-name error.
    if (name.starts_with("wine:") && name.size() > 5) return OpenWineTarget(name.substr(5), error);
    if (name == "host") return OpenHostTarget(error);
    why = "unknown target \"" + name + "\" (wine:PREFIX, volume:MOUNT_POINT[=D] or host)";
    return nullptr;
}

#endif

}  // namespace scx::target
