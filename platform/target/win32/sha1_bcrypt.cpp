// SHA-1 of a host file through Windows' own cryptography (BCrypt).

#include <windows.h>
#include <bcrypt.h>

#include "platform/target/file_hash.h"
#include "platform/win32/wide.h"

namespace scx::target {
namespace {

// The algorithm provider is opened once per process: opening it is the costly part.
BCRYPT_ALG_HANDLE Sha1Provider() {
    // A function-local static is initialised once, even across threads. A failed open leaves it
    // null for the rest of the process and is not retried, so every later hash fails.
    static BCRYPT_ALG_HANDLE provider = [] {
        BCRYPT_ALG_HANDLE opened = nullptr;
        return BCryptOpenAlgorithmProvider(&opened, BCRYPT_SHA1_ALGORITHM, nullptr, 0) == 0 ? opened : nullptr;
    }();
    return provider;
}

// When the provider or the hash object could not be made, ok_ stays false, and Add and Finish
// return false without calling BCrypt. Copying is deleted because the destructor frees the handle.
class Hash {
public:
    Hash() {
        if (Sha1Provider()) ok_ = BCryptCreateHash(Sha1Provider(), &hash_, nullptr, 0, nullptr, 0, 0) == 0;
    }
    ~Hash() {
        if (hash_) BCryptDestroyHash(hash_);
    }
    Hash(const Hash&) = delete;
    Hash& operator=(const Hash&) = delete;
    bool Add(unsigned char* bytes, DWORD n) { return ok_ && BCryptHashData(hash_, bytes, n, 0) == 0; }
    bool Finish(unsigned char (&digest)[20]) { return ok_ && BCryptFinishHash(hash_, digest, sizeof digest, 0) == 0; }

private:
    BCRYPT_HASH_HANDLE hash_ = nullptr;
    bool ok_ = false;
};

}  // namespace

// The result is empty when the file cannot be opened or is no disk file (a pipe or device), a read
// or hash step fails, the file is empty, or progress returns false to stop. Progress fires only
// when a block carries the total across a multiple of kHashProgressBytes. For example, with a step
// of 16384, the block taking the total from 8192 to 16384 moves the quotient from 0 to 1 and
// reports once.
std::string Sha1OfHostFile(const std::string& hostPath, const HashProgress& progress) {
    platform::win32::Handle file(CreateFileW(platform::win32::Wide(hostPath).c_str(), GENERIC_READ,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                             OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.Valid() || GetFileType(file.Get()) != FILE_TYPE_DISK) return {};
    Hash hash;
    bool ok = true;
    std::uint64_t total = 0;
    unsigned char block[8192];
    while (ok) {
        DWORD n = 0;
        if (!ReadFile(file.Get(), block, sizeof block, &n, nullptr)) {
            ok = false;
            break;
        }
        // A synchronous ReadFile that reads zero bytes has reached the end of the file.
        if (n == 0) break;
        const std::uint64_t before = total;
        total += n;
        ok = hash.Add(block, n);
        if (ok && progress && total / kHashProgressBytes != before / kHashProgressBytes) ok = progress(total);
    }
    unsigned char digest[20];
    if (!ok || total == 0 || !hash.Finish(digest)) return {};
    return Sha1Hex(digest, sizeof digest);
}

}  // namespace scx::target
