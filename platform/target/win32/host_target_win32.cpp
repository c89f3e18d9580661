// This PC itself: its drive letters as Windows has them, its own registry (read-only) and identity.

#include <windows.h>

#include "platform/registry/win32/win32_registry.h"
#include "platform/target/backends.h"
#include "platform/target/host_facts.h"

namespace scx::target {
namespace {

// The drives and registry are fixed when the target is opened. The computer and logon user names
// are asked of the system on every call, so a rename shows up without reopening.
class HostTarget : public Target {
public:
    HostTarget(std::vector<Drive> drives, std::unique_ptr<reg::Registry> registry)
        : drives_(std::move(drives)), registry_(std::move(registry)) {}

    TargetKind Kind() const override { return TargetKind::Host; }
    std::string Name() const override { return "host"; }
    const std::vector<Drive>& Drives() const override { return drives_; }
    const reg::Registry* Registry() const override { return registry_.get(); }
    std::string ComputerName() const override { return HostComputerName(); }
    std::string LogonUserName() const override { return HostLogonUserName(); }
    bool SharesHostNetwork() const override { return true; }

private:
    std::vector<Drive> drives_;
    std::unique_ptr<reg::Registry> registry_;
};

}  // namespace

// Bit i of the GetLogicalDrives mask is letter 'A' + i. For example, a mask of 0x0C (bits 2 and 3)
// yields C and D. Each drive keeps the bare "C:" form as its host root. Only DRIVE_FIXED counts as
// fixed, so removable, network and optical drives are listed but not fixed.
std::unique_ptr<Target> OpenHostTarget(std::string*) {
    std::vector<Drive> drives;
    const DWORD letters = GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        if (!(letters & (1u << i))) continue;
        const char letter = static_cast<char>('A' + i);
        // GetDriveTypeW takes the root with its trailing backslash; without one it would not name
        // the drive's root.
        const wchar_t root[] = {static_cast<wchar_t>(L'A' + i), L':', L'\\', L'\0'};
        const UINT type = GetDriveTypeW(root);
        if (type == DRIVE_UNKNOWN || type == DRIVE_NO_ROOT_DIR) continue;
        drives.push_back(Drive{letter, std::string(1, letter) + ":", type == DRIVE_FIXED});
    }
    return std::make_unique<HostTarget>(std::move(drives), reg::OpenWin32Registry());
}

}  // namespace scx::target
