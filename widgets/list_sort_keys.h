#pragma once
// The order of a list sort: row texts (UTF-8) ordered as Qt compares the texts it shows, code
// unit by code unit in UTF-16, and rows with equal texts kept in the order they had. The keys are
// copied side by side into large blocks and ordered eight bytes at a time, so that texts with a
// long common beginning (a product name before its version) cost no byte-by-byte comparisons.

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/large_pages.h"

namespace scx {

class ListSortKeys {
public:
    explicit ListSortKeys(size_t rows);
    // The key of the next row, valid UTF-8.
    void Add(std::string_view utf8);
    // Row indexes in sorted order. Orders the keys in place: call it once.
    std::vector<uint32_t> Order(bool ascending);

private:
    struct Key {
        uint64_t head;  // the first eight bytes in UTF-16 order, most significant first, zero-padded
        const char* text;
        uint32_t size;
        uint32_t row;
    };
    // The keys, then the copies of their texts, in blocks of their own.
    std::vector<LargePageBlock> blocks_;
    Key* keys_ = nullptr;
    size_t count_ = 0, capacity_ = 0;
    size_t copyBlock_;     // the size of the next copy block
    size_t copyRoom_ = 0;  // free bytes at the front of the last copy block
};

}  // namespace scx
