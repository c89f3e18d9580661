/*
 * Packs rows into large blocks that never move. Each row is laid out as its count of uint32 end
 * offsets, followed by its values, each ended by a zero byte. Allocate carves the next piece from
 * the current block and starts a new block when a row does not fit. Add, AddChanged and AddSplit
 * each measure the row first and then hand a value visitor to Write, which fills in the layout.
 * Overwrite is the only call that changes bytes already handed out.
 */
#include "core/row.h"

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <limits>

#include "core/large_pages.h"
#include "core/text_util.h"

namespace scx {
namespace {

// Blocks grow from small (a one-PC file has a few dozen rows) to large (a checklist has 200,000),
// the large ones in whole large pages.
constexpr size_t kFirstBlock = 4 << 10;
// Each new block is as large as all blocks so far, capped here: the sizes run 4K, 4K, 8K, 16K and
// so on up to 4M.
constexpr size_t kLargestBlock = 4 << 20;

}  // namespace

void RowBuffer::FreeBlock::operator()(char* block) const noexcept { FreeLargePages(block, size); }

char* RowBuffer::Allocate(size_t bytes) {
    // Every block starts aligned for the end offsets, and every row's size is kept a multiple of 4.
    bytes = (bytes + 3) & ~size_t{3};
    // When a request does not fit, the rest of the current block is left unused but still counts
    // in capacity_. A row larger than the planned size gets a block of exactly its own size.
    // Example: a 10-byte request is first rounded up to 12.
    if (bytes > left_) {
        size_t size = blocks_.empty() ? kFirstBlock : std::min(kLargestBlock, capacity_);
        size = std::max(size, bytes);
        blocks_.emplace_back(static_cast<char*>(AllocateLargePages(size)), FreeBlock{size});
        next_ = blocks_.back().get();
        left_ = size;
        capacity_ += size;
    }
    char* at = next_;
    next_ += bytes;
    left_ -= bytes;
    return at;
}

template <typename ForEach>
Row RowBuffer::Write(size_t count, size_t bytes, const ForEach& forEach) {
    // Offsets and the count are stored as uint32, so larger rows are refused.
    if (count > std::numeric_limits<uint32_t>::max() || bytes > std::numeric_limits<uint32_t>::max())
        throw std::length_error("row too large");
    // Example: the values "ab" and "" give count 2 and 4 bytes, so 12 bytes in all. The end
    // offsets are [2, 3] and the text is "ab\0\0", so value 1 starts at 2+1 and has size 3-3 = 0.
    char* block = Allocate(sizeof(uint32_t) * count + bytes);
    char* text = block + sizeof(uint32_t) * count;
    uint32_t at = 0;
    size_t i = 0;
    forEach([&](std::string_view value) {
        if (!value.empty()) std::memcpy(text + at, value.data(), value.size());
        at += static_cast<uint32_t>(value.size());
        text[at] = '\0';
        std::memcpy(block + sizeof(uint32_t) * i++, &at, sizeof at);
        ++at;
    });
    return Row(block, static_cast<uint32_t>(count));
}

Row RowBuffer::Add(const Row& values) {
    size_t bytes = 0;
    // Each value's size plus one byte for its terminating zero.
    for (std::string_view value : values) bytes += value.size() + 1;
    return Write(values.size(), bytes, [&](const auto& sink) {
        for (std::string_view value : values) sink(value);
    });
}

Row RowBuffer::AddChanged(const Row& row, size_t column, std::string_view value) {
    size_t bytes = 0;
    for (size_t i = 0; i < row.size(); ++i) bytes += (i == column ? value.size() : row[i].size()) + 1;
    return Write(row.size(), bytes, [&](const auto& sink) {
        for (size_t i = 0; i < row.size(); ++i) sink(i == column ? value : std::string_view(row[i]));
    });
}

bool RowBuffer::Overwrite(const Row& row, size_t column, std::string_view value) {
    // Only values of equal size can be overwritten, because a different size would shift every
    // later end offset. Rows that view a RowValues list are refused.
    if (!row.inBuffer_ || column >= row.size()) return false;
    const CellView old = row[column];
    if (old.size() != value.size()) return false;
    // The row's bytes are this buffer's own, handed out read-only.
    std::memmove(const_cast<char*>(old.data()), value.data(), value.size());
    return true;
}

// The text is split twice, once to count and once to write, so `row` is left untouched when the
// count does not match.
bool RowBuffer::AddSplit(std::string_view text, std::string_view separator, size_t expected, Row& row) {
    size_t count = 0, bytes = 0;
    ForEachField(text, separator, [&](std::string_view field) {
        ++count;
        bytes += field.size() + 1;
    });
    if (expected != std::numeric_limits<size_t>::max() && count != expected) return false;
    row = Write(count, bytes, [&](const auto& sink) { ForEachField(text, separator, sink); });
    return true;
}

// Frees every block, so each Row and CellView this buffer handed out dangles from here on.
void RowBuffer::Clear() {
    blocks_.clear();
    next_ = nullptr;
    left_ = 0;
    capacity_ = 0;
}

}  // namespace scx
