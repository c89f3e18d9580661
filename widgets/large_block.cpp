/*
 * Allocates the raw buffers a BlockPtr owns; free() releases blocks from both malloc and
 * aligned_alloc.
 */
#include "widgets/large_block.h"

#include <cstdlib>
#include <new>
#ifdef __linux__
#include <sys/mman.h>
#endif

namespace scx {

void FreeBlock::operator()(char* block) const { std::free(block); }

BlockPtr NewBlock(size_t& size) {
    // 2 << 20 is 2,097,152. Requests of half that or more round up to a multiple of it, as
    // aligned_alloc needs; 1,500,000 becomes 2,097,152.
    constexpr size_t kLargePage = 2 << 20;
    const bool large = size >= kLargePage / 2;
    if (large) size = (size + kLargePage - 1) & ~(kLargePage - 1);
    void* block = large ? std::aligned_alloc(kLargePage, size) : std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (large) madvise(block, size, MADV_HUGEPAGE);
#endif
    return BlockPtr(static_cast<char*>(block));
}

}  // namespace scx
