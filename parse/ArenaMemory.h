// Memory handed out from blocks of a fixed size and given back all at once. The blocks of a tree
// serve the next tree on the same thread: memory returned to the system would have to be mapped
// afresh, and paid for page by page, on every load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>

class CArenaMemory : public std::pmr::memory_resource
{
public:
    CArenaMemory() = default;
    CArenaMemory(const CArenaMemory&) = delete;
    CArenaMemory& operator=(const CArenaMemory&) = delete;
    ~CArenaMemory() override { Release(); }

    // What allocate does, without the virtual call: most requests fit the current block.
    void* Allocate(std::size_t bytes, std::size_t alignment)
    {
        const std::size_t padding = -reinterpret_cast<std::uintptr_t>(m_pFree) & (alignment - 1);
        if (bytes - 1 < kLargestShared && padding + bytes <= m_freeBytes && alignment <= kHeaderBytes)
        {
            std::byte* pStart = m_pFree + padding;
            m_pFree = pStart + bytes;
            m_freeBytes -= padding + bytes;
            return pStart;
        }
        return AllocateElsewhere(bytes, alignment);
    }

    // Gives back every block.
    void Release();

private:
    struct Block
    {
        Block* pNext;
        // A block of the common size rather than one made for a single large request.
        bool bShared;
    };

    static constexpr std::size_t kBlockBytes = 32 * 1024;
    // Larger requests get a block of their own, so that a block is never mostly wasted.
    static constexpr std::size_t kLargestShared = kBlockBytes / 4;
    static constexpr std::size_t kHeaderBytes = alignof(std::max_align_t);

    void* do_allocate(std::size_t bytes, std::size_t alignment) override
    {
        return Allocate(bytes, alignment);
    }
    // A new block, or one of its own for a large request.
    void* AllocateElsewhere(std::size_t bytes, std::size_t alignment);
    // Memory returns with Release only.
    void do_deallocate(void*, std::size_t, std::size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override
    {
        return this == &other;
    }

    // Adds a block of the common size and makes it current.
    void AddBlock();

    Block* m_pBlocks = nullptr;
    std::byte* m_pFree = nullptr;
    std::size_t m_freeBytes = 0;
};
