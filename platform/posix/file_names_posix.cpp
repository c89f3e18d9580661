#include "platform/file_names.h"

#include <unistd.h>

#include <cstdio>

namespace scx::platform {

bool LinkFile(const std::string& existing, const std::string& newName) {
    return ::link(existing.c_str(), newName.c_str()) == 0;
}

bool RenameFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace scx::platform
