#pragma once
// Windows only: the version resource of a program file as the system itself reads it.

#ifdef _WIN32

#include <optional>
#include <string>

namespace scx::platform {

// The version block (VS_VERSIONINFO, as long as its root says); none when the file has no version
// resource or cannot be read.
std::optional<std::string> ReadSystemVersionResource(const std::string& path);

}  // namespace scx::platform

#endif
