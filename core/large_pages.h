#pragma once
// Memory for the big parts of a loaded table (its text blocks, its row list, its indexes), taken
// on Linux in whole 2 MB pages where the system offers them: a fresh process then faults such a
// part in 2 MB at a time instead of 4 KB, and its random lookups miss the TLB far less. Small
// requests, and every request elsewhere, go to the ordinary heap.

#include <cstddef>
#include <memory>
#include <new>

namespace scx {

// At least this many bytes are taken in large pages.
inline constexpr size_t kLargePageRequest = size_t{2} << 20;

// `bytes` bytes, never null (std::bad_alloc); give back with FreeLargePages and the same size.
void* AllocateLargePages(size_t bytes);
void FreeLargePages(void* block, size_t bytes) noexcept;

// A block owned like a unique_ptr, freed with the size it was taken with.
struct LargePagesDeleter {
    size_t bytes = 0;
    void operator()(char* block) const noexcept { FreeLargePages(block, bytes); }
};
using LargePageBlock = std::unique_ptr<char[], LargePagesDeleter>;

// A block of at least `size` bytes, uninitialised; from 1 MB on, `size` is rounded up to whole
// large pages (they are taken anyway) and becomes what the block holds.
LargePageBlock NewLargePageBlock(size_t& size);

// Offers the whole large pages inside a block taken elsewhere (a large std::string's), on Linux.
void OfferLargePages(void* block, size_t bytes) noexcept;

// The same as a standard allocator, for std::vector.
template <typename T>
struct LargePageAllocator {
    using value_type = T;
    LargePageAllocator() = default;
    template <typename U>
    LargePageAllocator(const LargePageAllocator<U>&) noexcept {}

    T* allocate(size_t n) {
        if (n > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(AllocateLargePages(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { FreeLargePages(p, n * sizeof(T)); }

    template <typename U>
    friend bool operator==(const LargePageAllocator&, const LargePageAllocator<U>&) noexcept {
        return true;
    }
};

}  // namespace scx
