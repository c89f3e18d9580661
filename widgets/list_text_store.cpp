#include "widgets/list_text_store.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace scx {

ListTextStore::Cell ListTextStore::Store(std::string_view text) {
    if (text.empty()) return {};
    constexpr uint64_t kSlot = uint64_t{1} << kSlotBits;
    constexpr uint64_t kLargestBlock = 4 << 20;
    constexpr uint64_t kRunLimit = std::numeric_limits<uint32_t>::max();
    if (text.size() > end_ - used_) {
        // A new block from the next slot on, as big as all before it (up to 4 MB) or as the text.
        const uint64_t start = end_;  // always a slot's start
        uint64_t wanted = std::max<uint64_t>(text.size(), std::min(kLargestBlock, std::max(kSlot, end_)));
        wanted = (wanted + kSlot - 1) & ~(kSlot - 1);
        if (start + wanted > kRunLimit) return {};
        size_t size = wanted;
        blocks_.push_back(NewLargePageBlock(size));  // whole slots, maybe more than asked
        size = std::min<uint64_t>(size, kRunLimit - start) & ~(kSlot - 1);
        for (uint64_t at = 0; at < size; at += kSlot) slots_.push_back(blocks_.back().get() + at);
        used_ = start;
        end_ = start + size;
    }
    const Cell cell{static_cast<uint32_t>(used_), static_cast<uint32_t>(text.size())};
    std::memcpy(slots_[used_ >> kSlotBits] + (used_ & kSlotMask), text.data(), text.size());
    used_ += text.size();
    return cell;
}

void ListTextStore::Clear() {
    blocks_.clear();
    slots_.clear();
    used_ = end_ = 0;
}

}  // namespace scx
