// SHA-1 of a host file through OpenSSL.

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <memory>

#include "platform/target/file_hash.h"

namespace scx::target {
namespace {

struct DigestDeleter {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

}  // namespace

std::string Sha1OfHostFile(const std::string& hostPath, const HashProgress& progress) {
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer.
    int fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {};
    std::unique_ptr<EVP_MD_CTX, DigestDeleter> ctx(EVP_MD_CTX_new());
    bool ok = ctx && EVP_DigestInit_ex(ctx.get(), EVP_sha1(), nullptr) == 1;
    std::uint64_t total = 0;
    unsigned char block[8192];
    while (ok) {
        ssize_t n = read(fd, block, sizeof block);
        if (n == 0) break;
        if (n < 0) {
            ok = false;
            break;
        }
        const std::uint64_t before = total;
        total += static_cast<std::uint64_t>(n);
        ok = EVP_DigestUpdate(ctx.get(), block, static_cast<size_t>(n)) == 1;
        // Progress is reported when the running total crosses into a new multiple of
        // kHashProgressBytes, not on every read. A false return from progress stops hashing.
        if (ok && progress && total / kHashProgressBytes != before / kHashProgressBytes) ok = progress(total);
    }
    close(fd);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // An empty file, a read error or a stopped hash gives an empty string, never the digest of no
    // data.
    if (!ok || total == 0 || EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) return {};
    return Sha1Hex(digest, length);
}

}  // namespace scx::target
