#include "widgets/list_sort_keys.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace scx {
namespace {

// UTF-8 bytes compare as code points do, but UTF-16 puts U+E000..U+FFFF (lead bytes EE and EF)
// after the characters past U+FFFF (lead bytes F0..F4, surrogates in UTF-16). Raising EE and EF
// above every other byte of valid UTF-8 makes byte order the UTF-16 order; no continuation byte
// is EE or EF, so only lead bytes move.
unsigned InUtf16Order(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return b == 0xEE || b == 0xEF ? b + 0x10u : b;
}

uint64_t Head(std::string_view text) {
    uint64_t head = 0;
    for (size_t i = 0; i < 8; ++i) head = head << 8 | (i < text.size() ? InUtf16Order(text[i]) : 0u);
    return head;
}

// Compares the first n bytes of both; the first differing byte decides, in UTF-16 order.
int CompareBytes(const char* a, const char* b, size_t n) {
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t wa, wb;
        std::memcpy(&wa, a + i, 8);
        std::memcpy(&wb, b + i, 8);
        if (wa != wb) {
            // The lowest differing byte is the first in memory on a little-endian machine.
            if constexpr (std::endian::native == std::endian::little)
                i += static_cast<size_t>(std::countr_zero(wa ^ wb)) / 8;
            else
                i += static_cast<size_t>(std::countl_zero(wa ^ wb)) / 8;
            return InUtf16Order(a[i]) < InUtf16Order(b[i]) ? -1 : 1;
        }
    }
    for (; i < n; ++i)
        if (a[i] != b[i]) return InUtf16Order(a[i]) < InUtf16Order(b[i]) ? -1 : 1;
    return 0;
}

constexpr size_t kCopyBlock = 2 << 20;

}  // namespace

ListSortKeys::ListSortKeys(size_t rows)
    : capacity_(std::max<size_t>(rows, 1)), copyBlock_(std::min(kCopyBlock, capacity_ * 32)) {
    size_t bytes = capacity_ * sizeof(Key);
    blocks_.push_back(NewBlock(bytes));
    keys_ = reinterpret_cast<Key*>(blocks_.back().get());
    capacity_ = bytes / sizeof(Key);
}

void ListSortKeys::Add(std::string_view utf8) {
    if (count_ == capacity_) throw std::length_error("more sort keys than rows");
    if (utf8.size() > std::numeric_limits<uint32_t>::max()) utf8 = utf8.substr(0, std::numeric_limits<uint32_t>::max());
    if (utf8.size() > copyRoom_) {
        copyRoom_ = std::max(copyBlock_, utf8.size());
        blocks_.push_back(NewBlock(copyRoom_));
        copyBlock_ = kCopyBlock;
    }
    // Blocks fill from their end down, so the free room is always at the front.
    copyRoom_ -= utf8.size();
    char* copy = blocks_.back().get() + copyRoom_;
    if (!utf8.empty()) std::memcpy(copy, utf8.data(), utf8.size());
    keys_[count_] = {Head(utf8), copy, static_cast<uint32_t>(utf8.size()), static_cast<uint32_t>(count_)};
    ++count_;
}

std::vector<uint32_t> ListSortKeys::Order(bool ascending) {
    // Equal heads mean equal first min(8, size) bytes: only longer texts need their bytes read.
    auto compare = [](const Key& a, const Key& b) -> int {
        if (a.head != b.head) return a.head < b.head ? -1 : 1;
        const uint32_t common = std::min(a.size, b.size);
        if (common > 8)
            if (int c = CompareBytes(a.text + 8, b.text + 8, common - 8)) return c;
        return a.size == b.size ? 0 : (a.size < b.size ? -1 : 1);
    };
    if (ascending)
        std::sort(keys_, keys_ + count_, [&compare](const Key& a, const Key& b) {
            const int c = compare(a, b);
            return c ? c < 0 : a.row < b.row;
        });
    else
        std::sort(keys_, keys_ + count_, [&compare](const Key& a, const Key& b) {
            const int c = compare(a, b);
            return c ? c > 0 : a.row < b.row;
        });
    std::vector<uint32_t> order(count_);
    for (size_t i = 0; i < count_; ++i) order[i] = keys_[i].row;
    return order;
}

}  // namespace scx
