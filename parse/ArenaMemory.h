// Memory handed out from blocks of a fixed size and given back all at once. The blocks of a tree
// serve the next tree on the same thread: memory returned to the system would have to be mapped
// afresh, and paid for page by page, on every load.
#pragma once

#include <cstddef>
#include <memory_resource>

class CArenaMemory : public std::pmr::memory_resource
{
public:
    CArenaMemory() = default;
    CArenaMemory(const CArenaMemory&) = delete;
    CArenaMemory& operator=(const CArenaMemory&) = delete;
    ~CArenaMemory() override { Release(); }

    // Gives back every block.
    void Release();

private:
    struct Block
    {
        Block* pNext;
        // A block of the common size rather than one made for a single large request.
        bool bShared;
    };

    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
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
