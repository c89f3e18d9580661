/*
 * Hashes a target's file only when its facts show the archive or normal attribute, no folder, and
 * a size within kHashSizeLimit; anything else, including an unmappable path, gives the empty text.
 */
#include "platform/target/file_hash.h"

#include "platform/target/file_facts.h"

namespace scx::target {

std::string FileSha1Text(const Target& target, std::string_view windowsPath) {
    auto path = target.HostPath(windowsPath);
    if (!path) return {};
    auto facts = HostFileFacts(*path);
    if (!facts || !(facts->attributes & (kAttrArchive | kAttrNormal)) || (facts->attributes & kAttrDirectory) ||
        facts->size > kHashSizeLimit)
        return {};
    return Sha1OfHostFile(*path);
}

}  // namespace scx::target
