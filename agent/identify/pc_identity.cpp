/*
 * Fills the inspected PC's identity fields from a target, cutting each name to at most 254 bytes.
 * The session user is the host's own unless the target is a volume. Address lookups run only when
 * the target shares the host's network and give empty text otherwise. The product name comes from
 * registry facts, or on Windows from the running system's queries, through the facts-based
 * overload.
 */
#include "agent/identify/pc_identity.h"

#include "agent/identify/windows_product_name.h"
#include "platform/target/host_facts.h"

namespace scx {
namespace {

// The names are read into buffers of 255 characters.
std::string Limited(std::string text) {
    // Longer text keeps its first 254 bytes, so text and terminator fit the 255-character buffer;
    // shorter text is returned unchanged.
    if (text.size() > 254) text.resize(254);
    return text;
}

}  // namespace

std::string GetWindowsProductName(const target::Target& target, Prompter& prompter) {
#ifdef _WIN32
    // On Windows the target is the PC itself, which answers its version queries.
    return GetWindowsProductName(ReadRunningVersionFacts(target.Registry()), prompter);
#else
    // Elsewhere the registry alone supplies the facts; when it holds no Windows version there are
    // none, and the name is empty.
    return GetWindowsProductName(ReadVersionFacts(target.Registry()), prompter);
#endif
}

std::string GetPcName(const target::Target& target) { return Limited(target.ComputerName()); }

std::string GetLogonUserName(const target::Target& target) { return Limited(target.LogonUserName()); }

std::string GetSessionUserName(const target::Target& target) {
    if (target.Kind() == target::TargetKind::Volume) return GetLogonUserName(target);
    return Limited(target::HostSessionUserName());
}

std::string GetPcAddress(const target::Target& target, std::string_view computerName) {
    return target.SharesHostNetwork() ? target::HostAddressOf(computerName) : std::string();
}

std::string GetAdapterAddress(const target::Target& target) {
    return target.SharesHostNetwork() ? target::HostAdapterAddress() : std::string();
}

std::string PcIpText(std::string_view address, std::string_view hardwareAddress) {
    return std::string(address) + "(" + std::string(hardwareAddress) + ")";
}

}  // namespace scx
