// The PC's own facts from Windows: its computer name, the user the program runs as, and the
// address and hardware address of its first working network adapter.

#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>
#include <windows.h>
#include <wtsapi32.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "platform/target/host_facts.h"
#include "platform/win32/wide.h"

namespace scx::target {
namespace {

// The adapters in the system's order, with their addresses; empty when the query fails.
std::vector<unsigned char> AdapterList() {
    ULONG size = 16 * 1024;
    std::vector<unsigned char> buffer;
    for (int attempt = 0; attempt < 4; ++attempt) {
        buffer.resize(size);
        ULONG status = GetAdaptersAddresses(AF_INET, GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST |
                                                         GAA_FLAG_SKIP_DNS_SERVER,
                                            nullptr, reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()), &size);
        if (status == ERROR_SUCCESS) return buffer;
        if (status != ERROR_BUFFER_OVERFLOW) break;
    }
    return {};
}

// Loopback is no adapter; an address is only taken from an adapter that is up.
template <typename Visit>
void ForEachAdapter(bool upOnly, Visit visit) {
    auto buffer = AdapterList();
    if (buffer.empty()) return;
    for (auto* adapter = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()); adapter; adapter = adapter->Next) {
        if (adapter->IfType == IF_TYPE_SOFTWARE_LOOPBACK || (upOnly && adapter->OperStatus != IfOperStatusUp)) continue;
        if (visit(*adapter)) return;
    }
}

}  // namespace

std::string HostComputerName() {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD chars = MAX_COMPUTERNAME_LENGTH + 1;
    if (!GetComputerNameW(name, &chars)) return {};
    return platform::win32::Utf8(std::wstring_view(name, chars));
}

std::string HostLogonUserName() {
    wchar_t name[257] = {};  // UNLEN + 1
    DWORD chars = 257;
    if (!GetUserNameW(name, &chars)) return {};
    return platform::win32::Utf8(name);
}

std::string HostSessionUserName() {
    const DWORD session = WTSGetActiveConsoleSessionId();
    wchar_t* name = nullptr;
    DWORD bytes = 0;
    std::string user;
    if (session != 0xFFFFFFFF &&
        WTSQuerySessionInformationW(WTS_CURRENT_SERVER_HANDLE, session, WTSUserName, &name, &bytes) && name) {
        user = platform::win32::Utf8(name);  // the size counts the terminator
        WTSFreeMemory(name);
    }
    return user.empty() ? HostLogonUserName() : user;
}

// On Windows the inspected PC is this one, so its name stands for its own adapters: the first IPv4
// address of the first working adapter, as the PC reports it, without asking a name server.
std::string HostAddressOf(std::string_view computerName) {
    if (computerName.empty()) return {};
    std::string dotted;
    ForEachAdapter(true, [&](const IP_ADAPTER_ADDRESSES& adapter) {
        for (auto* address = adapter.FirstUnicastAddress; address; address = address->Next) {
            const sockaddr* socket = address->Address.lpSockaddr;
            if (!socket || socket->sa_family != AF_INET) continue;
            const auto* bytes = reinterpret_cast<const unsigned char*>(
                &reinterpret_cast<const sockaddr_in*>(socket)->sin_addr);
            dotted = Format("%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
            return true;
        }
        return false;
    });
    return dotted;
}

std::string HostAdapterAddress() {
    std::string text;
    ForEachAdapter(false, [&](const IP_ADAPTER_ADDRESSES& adapter) {
        if (adapter.PhysicalAddressLength == 0) return false;
        for (ULONG i = 0; i < adapter.PhysicalAddressLength && i < 8; ++i)
            text += Format(i ? ":%02X" : "%02X", adapter.PhysicalAddress[i]);
        return true;
    });
    return text;
}

}  // namespace scx::target
