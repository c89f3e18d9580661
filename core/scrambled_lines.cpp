#include "core/scrambled_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/codec.h"
#include "core/text_util.h"
#include "platform/codepage.h"
#include "platform/file.h"

namespace scx {
namespace {

constexpr size_t kSlice = 1 << 20;

// A byte buffer that grows without clearing what it adds (a reader's buffers are written before
// they are read).
class Bytes {
public:
    char* data() { return data_.get(); }
    size_t size() const { return size_; }
    std::string_view view() const { return {data_.get(), size_}; }
    // Room for `n` more bytes at the end, which count as held from now on.
    char* Extend(size_t n) {
        if (n > capacity_ - size_) {
            size_t capacity = std::max(capacity_ * 2, size_ + n);
            auto larger = std::make_unique_for_overwrite<char[]>(capacity);
            if (size_) std::memcpy(larger.get(), data_.get(), size_);
            data_ = std::move(larger);
            capacity_ = capacity;
        }
        char* at = data_.get() + size_;
        size_ += n;
        return at;
    }
    void Resize(size_t size) { size_ = std::min(size, size_); }
    // Drops the first `n` bytes.
    void EraseFront(size_t n) {
        std::memmove(data_.get(), data_.get() + n, size_ - n);
        size_ -= n;
    }

private:
    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

// Appends the text of stored bytes `stored` whose first text byte is at text position `p`: the
// stored bytes are the text XOR-ed with the key and reversed. Eight bytes at a time: a byte swap
// reverses a word on any byte order.
void AppendUnscrambled(Bytes& text, std::string_view stored, std::uint64_t p) {
    const size_t n = stored.size();
    char key[16];
    for (size_t k = 0; k < 16; ++k) key[k] = kCodecKey[(p + k) % 16];
    char* out = text.Extend(n);
    const char* in = stored.data();
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word, keyWord;
        std::memcpy(&word, in + n - i - 8, 8);
        std::memcpy(&keyWord, key + i % 16, 8);
        word = __builtin_bswap64(word) ^ keyWord;
        std::memcpy(out + i, &word, 8);
    }
    for (; i < n; ++i) out[i] = static_cast<char>(in[n - 1 - i] ^ key[i % 16]);
}

// Splits a block of whole lines (each ending in CR LF, but for the text's last line) and visits
// them. `decoded` is the caller's, kept from block to block so that its pages are touched once.
void VisitBlock(std::string_view block, bool decode, int& index, const LineVisitor& visit, Bytes& decoded) {
    if (decode) {
        decoded.Resize(0);
        char* out = decoded.Extend(platform::MaxUtf8FromCp949(block.size()));
        decoded.Resize(platform::WriteUtf8FromCp949(out, block));
        block = decoded.view();
    }
    size_t pos = 0;
    while (pos < block.size()) {
        size_t end = block.find("\r\n", pos);
        if (end == std::string_view::npos) end = block.size();
        std::string_view line = block.substr(pos, end - pos);
        visit(index++, line.empty() ? kMissing : line);
        pos = end + 2;
    }
}

}  // namespace

bool ForEachScrambledLine(const platform::LockedFile& file, bool decode, const LineVisitor& visit) {
    auto size = file.Size();
    if (!size || *size == 0) return false;
    // The stored file is the text XOR-ed with the key and then reversed: text position p lies at
    // file offset size-1-p. Slices are read from the file's end towards its start.
    const std::uint64_t total = *size;
    std::string slice;
    Bytes pending, decoded;
    int index = 0;
    for (std::uint64_t p = 0; p < total;) {
        size_t n = static_cast<size_t>(std::min<std::uint64_t>(kSlice, total - p));
        if (!file.ReadAt(total - p - n, n, slice) || slice.size() != n) return false;
        // A CR LF may straddle slices.
        const size_t searchFrom = pending.size() ? pending.size() - 1 : 0;
        const size_t fresh = pending.size();
        AppendUnscrambled(pending, slice, p);
        p += n;
        if (const void* zero = std::memchr(pending.data() + fresh, '\0', n)) {
            pending.Resize(static_cast<size_t>(static_cast<const char*>(zero) - pending.data()));
            p = total;  // a zero byte ends the text
        }
        size_t cut = pending.view().substr(searchFrom).rfind("\r\n");
        if (cut == std::string_view::npos) continue;
        cut += searchFrom + 2;
        VisitBlock(pending.view().substr(0, cut), decode, index, visit, decoded);
        pending.EraseFront(cut);
    }
    VisitBlock(pending.view(), decode, index, visit, decoded);
    return true;
}

}  // namespace scx
