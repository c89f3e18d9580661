#pragma once
// A lookup index from a key text to a row of a table. It holds only 32 bits of each key's hash and
// its row number, 8 bytes a slot (open addressing, linear probing); when two hashes agree, the key is rebuilt from the stored row
// and compared, so a lookup is exact and a later row with the same key replaces the earlier one.
// Against a map of key strings this saves a string and a node per row: a checklist of 200,000
// rows loads markedly faster and in less memory.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/large_pages.h"

namespace scx {

class RowIndex {
public:
    // Room for `rows` keys without growing.
    void Reserve(size_t rows) {
        size_t wanted = 16;
        while (wanted < rows * 2) wanted *= 2;
        if (wanted > slots_.size()) Rehash(wanted);
    }

    // keyOf(row) rebuilds the key of a stored row (a std::string or anything comparable to it).
    template <typename KeyOf>
    void Insert(std::string_view key, int row, KeyOf&& keyOf) {
        InsertHashed(Hash(key), row, [&](int stored) { return keyOf(stored) == key; });
    }

    // Inserts rows [first, end) in order, as Insert would one by one. keyOf(row) gives a row's key
    // as any text, which need only last until the next call (one buffer may serve every row).
    // Each row's slot is fetched some rows ahead, so that the cache misses of a large index
    // overlap instead of following one another.
    template <typename KeyOf>
    void InsertRows(int first, int end, KeyOf&& keyOf) {
        if (end <= first) return;
        Reserve(count_ + static_cast<size_t>(end - first));
        constexpr int kAhead = 16;
        std::uint32_t hashes[kAhead];
        for (int r = first; r < end + kAhead; ++r) {
            // Row r - kAhead goes in, then row r's slot is fetched into its place in `hashes`.
            if (const int row = r - kAhead; row >= first) {
                InsertHashed(hashes[row % kAhead], row, [&](int stored) {
                    const std::string storedKey(keyOf(stored));  // before keyOf serves the other row
                    return storedKey == std::string_view(keyOf(row));
                });
            }
            if (r < end) {
                const std::uint32_t hash = Hash(std::string_view(keyOf(r)));
                hashes[r % kAhead] = hash;
                __builtin_prefetch(&slots_[hash & Mask()], 1);
            }
        }
    }

    // The row stored under `key`, or -1.
    template <typename KeyOf>
    int Find(std::string_view key, KeyOf&& keyOf) const {
        return FindHashed(Hash(key), [&](int row) { return keyOf(row) == key; });
    }

    // Keys hashed by the caller (with a hash that folds letter case, say): sameKey(row) tells
    // whether the stored `row` has the key being inserted. With `keepEarlier` a row already stored
    // under the key stays.
    template <typename SameKey>
    void InsertHashed(std::uint32_t hash, int row, SameKey&& sameKey, bool keepEarlier = false) {
        if ((count_ + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? 16 : slots_.size() * 2);
        for (size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            Slot& slot = slots_[i];
            if (slot.row < 0) {
                slot = {hash, row};
                ++count_;
                return;
            }
            if (slot.hash == hash && sameKey(slot.row)) {
                if (!keepEarlier) slot.row = row;
                return;
            }
        }
    }

    // The row whose key hashed to `hash` and passes isKey(row), or -1.
    template <typename IsKey>
    int FindHashed(std::uint32_t hash, IsKey&& isKey) const {
        if (slots_.empty()) return -1;
        for (size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            const Slot& slot = slots_[i];
            if (slot.row < 0) return -1;
            if (slot.hash == hash && isKey(slot.row)) return slot.row;
        }
    }

    bool Empty() const { return count_ == 0; }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::int32_t row = -1;
    };

    static std::uint32_t Hash(std::string_view key) {
        return static_cast<std::uint32_t>(std::hash<std::string_view>{}(key));
    }
    size_t Mask() const { return slots_.size() - 1; }

    void Rehash(size_t size) {
        Slots old(size);
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.row < 0) continue;
            size_t i = slot.hash & Mask();
            while (slots_[i].row >= 0) i = (i + 1) & Mask();
            slots_[i] = slot;
        }
    }

    using Slots = std::vector<Slot, LargePageAllocator<Slot>>;
    Slots slots_;
    size_t count_ = 0;
};

}  // namespace scx
