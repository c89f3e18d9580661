#pragma once
// Memory for the big flat buffers of a long list. Blocks of 1 MB and more are taken in large
// pages where the system offers them: filling or sorting 100,000 rows then costs one page fault
// per 2 MB instead of one per 4 KB.

#include <cstddef>
#include <memory>

namespace scx {

struct FreeBlock {
    void operator()(char* block) const;
};
using BlockPtr = std::unique_ptr<char[], FreeBlock>;

// A block of at least `size` bytes, uninitialised; `size` becomes what it holds.
BlockPtr NewBlock(size_t& size);

}  // namespace scx
