// Memory for objects up to 4 KiB, kept per thread: a block freed is kept for the next request of its
// size class on the freeing thread instead of going back to malloc. Parsed documents make and free
// thousands of strings, child lists and elements at once, which glibc serves slowly once it has
// merged its freed chunks.
#pragma once

#include <cstddef>

void* AllocateSmallBlock(std::size_t bytes);
// bytes as given to AllocateSmallBlock.
void FreeSmallBlock(void* pBlock, std::size_t bytes) noexcept;

// An allocator for standard containers that takes its memory from the small blocks.
template <typename T> struct CSmallBlockAllocator
{
    using value_type = T;

    CSmallBlockAllocator() = default;
    template <typename U> CSmallBlockAllocator(const CSmallBlockAllocator<U>&) noexcept {}

    // T is a pointer for lists of pointers: then sizeof(T) is rightly a pointer's size.
    // NOLINTBEGIN(bugprone-sizeof-expression)
    T* allocate(std::size_t count) { return static_cast<T*>(AllocateSmallBlock(count * sizeof(T))); }
    void deallocate(T* p, std::size_t count) noexcept { FreeSmallBlock(p, count * sizeof(T)); }
    // NOLINTEND(bugprone-sizeof-expression)

    template <typename U> friend bool operator==(const CSmallBlockAllocator&, const CSmallBlockAllocator<U>&)
    {
        return true;
    }
};
