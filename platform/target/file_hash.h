#pragma once
// SHA-1 of files, as the user checklist compares them: 40 lower-case hex digits.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/target/target.h"

namespace scx::target {

// Files above this size (50 MiB) are not hashed; a file of exactly this size is.
inline constexpr std::uint64_t kHashSizeLimit = 52'428'800;

// Told the bytes hashed so far after every kHashProgressBytes of a file; false stops the hash.
using HashProgress = std::function<bool(std::uint64_t bytesDone)>;
inline constexpr std::uint64_t kHashProgressBytes = 1 << 20;

// SHA-1 of a host file read in 8,192-byte blocks (OpenSSL; BCrypt on Windows); empty for an empty file, one that cannot be
// read, or one whose progress said stop.
std::string Sha1OfHostFile(const std::string& hostPath, const HashProgress& progress = {});

// Lower-case hex digits of a digest.
inline std::string Sha1Hex(const unsigned char* digest, std::size_t length) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0xF];
    }
    return text;
}

// SHA-1 of a target's file: only files with the archive or normal attribute and at most
// kHashSizeLimit bytes are hashed; others give the empty text.
std::string FileSha1Text(const Target& target, std::string_view windowsPath);

}  // namespace scx::target
