// The PC's identity as the running Windows (Wine here) gives it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "platform/target/host_facts.h"

namespace scx {
namespace {

// Checks that the names and addresses the host reports match what Windows itself gives.
TEST(Win32HostFacts, NameTheComputerAndUserAsWindowsDoes) {
    // An unset variable reads as an empty string, so an unset COMPUTERNAME or USERNAME makes the
    // test expect an empty name.
    auto environment = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    EXPECT_EQ(target::HostComputerName(), environment("COMPUTERNAME"));
    EXPECT_EQ(target::HostLogonUserName(), environment("USERNAME"));
    EXPECT_FALSE(target::HostSessionUserName().empty());
    // An empty adapter address is accepted; otherwise it must be uppercase hex pairs joined by
    // colons, such as 00:1A:2B:3C:4D:5E.
    const std::string hardware = target::HostAdapterAddress();
    if (!hardware.empty()) {
        EXPECT_TRUE(std::regex_match(hardware, std::regex("[0-9A-F]{2}(:[0-9A-F]{2})+")));
    }
    // Looking up the computer's own name may give nothing; any answer must be four dot-separated
    // numbers.
    const std::string address = target::HostAddressOf(target::HostComputerName());
    if (!address.empty()) {
        EXPECT_TRUE(std::regex_match(address, std::regex(R"(\d+\.\d+\.\d+\.\d+)")));
    }
}

}  // namespace
}  // namespace scx
