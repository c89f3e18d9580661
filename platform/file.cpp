// What both backends of file.h do alike, on top of their own opening, reading and renaming.

#include "platform/file.h"

namespace scx::platform {

std::optional<std::string> LockedFile::ReadAll() const {
    auto size = Size();
    std::string bytes;
    if (!size || !ReadAt(0, *size, bytes)) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::string* error) {
    LockedFile file;
    if (!file.Open(path, Access::Read, Share::DenyNone, error)) return std::nullopt;
    auto bytes = file.ReadAll();
    if (!bytes && error) *error = LastErrorText();
    return bytes;
}

bool FileReplacement::Commit(bool mustBeNew, bool durable, std::string* error) {
    bool ok = Finish(mustBeNew, durable, error);
    Discard();
    return ok;
}

}  // namespace scx::platform
