/*
 * Adds the all-or-nothing read: a span cut short by the file's end counts as a failed read.
 */
#include "platform/read_at_file.h"

namespace scx::platform {

std::optional<std::string> ReadAtFile::ReadExactly(std::uint64_t offset, std::size_t count) {
    auto bytes = ReadAt(offset, count);
    if (!bytes || bytes->size() != count) return std::nullopt;
    return bytes;
}

}  // namespace scx::platform
