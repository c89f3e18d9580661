#pragma once
// The texts of a list, UTF-8, side by side in blocks that never move. A text is named by a Cell
// of eight bytes; nothing is allocated per text, and a list of 100,000 rows fills a few blocks.

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/large_pages.h"

namespace scx {

class ListTextStore {
public:
    struct Cell {
        uint32_t offset = 0;  // in the blocks taken as one run of 64 KB slots
        uint32_t size = 0;
    };

    // Keeps a copy of the text; an empty Cell for an empty text or when 4 GB are used up.
    Cell Store(std::string_view text);
    std::string_view View(Cell cell) const {
        return cell.size ? std::string_view(slots_[cell.offset >> kSlotBits] + (cell.offset & kSlotMask), cell.size)
                         : std::string_view();
    }
    // Drops every text and the memory they took.
    void Clear();

private:
    static constexpr unsigned kSlotBits = 16;
    static constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;

    std::vector<LargePageBlock> blocks_;
    std::vector<char*> slots_;  // where each 64 KB slot of the run lies
    uint64_t used_ = 0;         // the run's bytes in use
    uint64_t end_ = 0;          // the run's bytes
};

}  // namespace scx
