/*
 * Hands out memory that, on Linux with MADV_HUGEPAGE, is mapped aligned to 2 MB and advised for
 * huge pages when at least kLargePageRequest bytes are asked; smaller requests, and every request
 * elsewhere, come from malloc. FreeLargePages repeats the same size test to choose munmap or free,
 * so a block must be freed with the size it was taken with.
 */
#include "core/large_pages.h"

#include <cstdint>
#include <cstdlib>
#ifdef __linux__
#include <sys/mman.h>
#ifdef MADV_HUGEPAGE
#define SCX_LARGE_PAGES 1
#endif
#endif

namespace scx {
namespace {

#ifdef SCX_LARGE_PAGES
constexpr size_t kLargePage = size_t{2} << 20;

size_t RoundedUp(size_t bytes) { return (bytes + kLargePage - 1) & ~(kLargePage - 1); }
#endif

void* FromHeap(size_t bytes) {
    // operator new would do, but the two ways must pair with the same release.
    if (void* p = std::malloc(bytes ? bytes : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* AllocateLargePages(size_t bytes) {
#ifdef SCX_LARGE_PAGES
    // The upper bound keeps the rounded size plus the spare page from overflowing.
    if (bytes >= kLargePageRequest && bytes <= static_cast<size_t>(-1) - 2 * kLargePage) {
        // Mapped with a large page to spare, then cut to whole large pages on both sides.
        const size_t size = RoundedUp(bytes);
        void* mapped = mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) throw std::bad_alloc();
        const auto start = reinterpret_cast<std::uintptr_t>(mapped);
        const auto aligned = (start + kLargePage - 1) & ~(kLargePage - 1);
        if (aligned > start) munmap(mapped, aligned - start);
        // The spare page is split between head and tail: when the mapping already starts aligned,
        // nothing goes from the head and the whole 2 MB goes from the tail.
        if (const size_t tail = start + kLargePage - aligned) munmap(reinterpret_cast<void*>(aligned + size), tail);
        madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
        return reinterpret_cast<void*>(aligned);
    }
#endif
    return FromHeap(bytes);
}

void OfferLargePages([[maybe_unused]] void* block, [[maybe_unused]] size_t bytes) noexcept {
#ifdef SCX_LARGE_PAGES
    // Only whole 2 MB pages inside the block are advised: the start rounds up and the end rounds
    // down.
    const auto start = (reinterpret_cast<std::uintptr_t>(block) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(kLargePage - 1);
    if (start < end) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
}

void FreeLargePages(void* block, [[maybe_unused]] size_t bytes) noexcept {
    if (!block) return;
#ifdef SCX_LARGE_PAGES
    if (bytes >= kLargePageRequest && bytes <= static_cast<size_t>(-1) - 2 * kLargePage) {
        munmap(block, RoundedUp(bytes));
        return;
    }
#endif
    std::free(block);
}

LargePageBlock NewLargePageBlock(size_t& size) {
    // For example, 1.5 MB becomes 2 MB and 3 MB becomes 4 MB, so both take the mapped path on
    // Linux.
    if (size >= kLargePageRequest / 2) size = (size + kLargePageRequest - 1) & ~(kLargePageRequest - 1);
    return LargePageBlock(static_cast<char*>(AllocateLargePages(size)), LargePagesDeleter{size});
}

}  // namespace scx
