#pragma once
// Facts of the machine this program runs on: its name, user, network address and adapter, and
// its mounted file systems (not on Windows, whose disks are drive letters).

#include <string>
#include <string_view>
#include <vector>

namespace scx::target {

std::string HostComputerName();
// Name of the user the process runs as; empty when unknown.
std::string HostLogonUserName();
// Name of the user logged on at the machine, who may not be the one the process runs as (a remote
// shell run as an administrator): on Windows the console session's user, elsewhere the login name
// of the controlling terminal; the process's user when there is none.
std::string HostSessionUserName();
// First IPv4 address the name resolves to, dotted decimal; empty when the lookup fails. On Windows,
// where the name is always this PC's own, the first address of its first working adapter.
std::string HostAddressOf(std::string_view computerName);
// Hardware address of the first network adapter (loopback is not an adapter), as upper-case hex
// pairs joined by ":"; empty when there is none.
std::string HostAdapterAddress();

#ifndef _WIN32
struct MountEntry {
    std::string device;
    std::string mountPoint;
    std::string fsType;
};
// The mount table (/proc/self/mounts), octal escapes decoded.
std::vector<MountEntry> ReadMounts();
#endif

}  // namespace scx::target
