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
    blocks_.push_back(NewLargePageBlock(bytes));
    keys_ = reinterpret_cast<Key*>(blocks_.back().get());
    capacity_ = bytes / sizeof(Key);
}

void ListSortKeys::Add(std::string_view utf8) {
    if (count_ == capacity_) throw std::length_error("more sort keys than rows");
    if (utf8.size() > std::numeric_limits<uint32_t>::max()) utf8 = utf8.substr(0, std::numeric_limits<uint32_t>::max());
    if (utf8.size() > copyRoom_) {
        copyRoom_ = std::max(copyBlock_, utf8.size());
        blocks_.push_back(NewLargePageBlock(copyRoom_));
        copyBlock_ = kCopyBlock;
    }
    // Blocks fill from their end down, so the free room is always at the front.
    copyRoom_ -= utf8.size();
    char* copy = blocks_.back().get() + copyRoom_;
    if (!utf8.empty()) std::memcpy(copy, utf8.data(), utf8.size());
    keys_[count_] = {Head(utf8), copy, static_cast<uint32_t>(utf8.size()), static_cast<uint32_t>(count_)};
    ++count_;
}

namespace {

// Texts that agree on this many bytes are ordered by comparing their bytes directly.
constexpr uint32_t kDeepest = 64;

// Orders keys [begin, end) whose texts agree on their first `depth` bytes, their heads holding
// bytes depth..depth+7. Heads decide first; where they are equal, a text that ends within them
// goes first (the shorter the sooner: the other's bytes there are its own followed by zeros), and
// the texts that go on are ordered by their next eight bytes, one level down. Equal texts keep
// their rows' order.
template <bool kAscending, typename Key>
void SortFrom(Key* begin, Key* end, uint32_t depth) {
    auto rank = [depth](const Key& k) { return std::min(k.size, depth + 9); };
    if (depth >= kDeepest) {
        std::sort(begin, end, [depth](const Key& a, const Key& b) {
            const uint32_t common = std::min(a.size, b.size);
            int c = common > depth ? CompareBytes(a.text + depth, b.text + depth, common - depth) : 0;
            if (!c && a.size != b.size) c = a.size < b.size ? -1 : 1;
            return c ? (kAscending ? c < 0 : c > 0) : a.row < b.row;
        });
        return;
    }
    std::sort(begin, end, [&rank](const Key& a, const Key& b) {
        if (a.head != b.head) return kAscending ? a.head < b.head : a.head > b.head;
        const uint32_t ra = rank(a), rb = rank(b);
        if (ra != rb) return kAscending ? ra < rb : ra > rb;
        return a.row < b.row;
    });
    for (Key* run = begin; run != end;) {
        Key* next = run + 1;
        while (next != end && next->head == run->head && rank(*next) == rank(*run)) ++next;
        if (next - run > 1 && rank(*run) == depth + 9) {
            for (Key* k = run; k != next; ++k) k->head = Head({k->text + depth + 8, k->size - depth - 8});
            SortFrom<kAscending>(run, next, depth + 8);
        }
        run = next;
    }
}

}  // namespace

std::vector<uint32_t> ListSortKeys::Order(bool ascending) {
    if (ascending)
        SortFrom<true>(keys_, keys_ + count_, 0);
    else
        SortFrom<false>(keys_, keys_ + count_, 0);
    std::vector<uint32_t> order(count_);
    for (size_t i = 0; i < count_; ++i) order[i] = keys_[i].row;
    return order;
}

}  // namespace scx
