#include "ArenaMemory.h"

#include <algorithm>
#include <memory>
#include <new>

namespace
{
// Blocks given back are kept for the next tree made on the same thread, up to this many, so that
// loading one document after another neither asks the heap for blocks nor touches fresh pages.
constexpr int kKeptBlocks = 32; // 1 MiB

// Shared blocks of the thread's released arenas, linked through their headers.
class CKeptBlocks
{
public:
    CKeptBlocks() = default;
    CKeptBlocks(const CKeptBlocks&) = delete;
    CKeptBlocks& operator=(const CKeptBlocks&) = delete;
    ~CKeptBlocks()
    {
        while (void* pBlock = Take())
            ::operator delete(pBlock);
        // An arena released later in the thread's exit, by a static document, keeps nothing.
        m_count = kKeptBlocks;
    }

    void* Take()
    {
        if (!m_pFirst)
            return nullptr;
        Link* pBlock = m_pFirst;
        m_pFirst = pBlock->pNext;
        --m_count;
        return pBlock;
    }
    // False when enough are kept already.
    bool Keep(void* pBlock)
    {
        if (m_count == kKeptBlocks)
            return false;
        Link* pLink = static_cast<Link*>(pBlock);
        pLink->pNext = m_pFirst;
        m_pFirst = pLink;
        ++m_count;
        return true;
    }

private:
    struct Link
    {
        Link* pNext;
    };
    Link* m_pFirst = nullptr;
    int m_count = 0;
};

thread_local CKeptBlocks t_keptBlocks;
} // namespace

void* CArenaMemory::AllocateElsewhere(std::size_t bytes, std::size_t alignment)
{
    // Even an empty request gets a place of its own.
    bytes = std::max<std::size_t>(bytes, 1);
    if (bytes > kLargestShared || alignment > kHeaderBytes)
    {
        // A block of its own, linked in behind the current one so that the current stays in use.
        const std::size_t size = kHeaderBytes + bytes + alignment;
        Block* pBlock = static_cast<Block*>(::operator new(size));
        pBlock->bShared = false;
        if (m_pBlocks)
        {
            pBlock->pNext = m_pBlocks->pNext;
            m_pBlocks->pNext = pBlock;
        }
        else
        {
            pBlock->pNext = nullptr;
            m_pBlocks = pBlock;
        }
        void* pStart = reinterpret_cast<std::byte*>(pBlock) + kHeaderBytes;
        std::size_t space = bytes + alignment;
        return std::align(alignment, bytes, pStart, space);
    }
    void* pStart = m_pFree;
    std::size_t space = m_freeBytes;
    if (!std::align(alignment, bytes, pStart, space))
    {
        AddBlock();
        pStart = m_pFree;
        space = m_freeBytes;
        std::align(alignment, bytes, pStart, space);
    }
    m_pFree = static_cast<std::byte*>(pStart) + bytes;
    m_freeBytes = space - bytes;
    return pStart;
}

void CArenaMemory::AddBlock()
{
    static_assert(sizeof(Block) <= kHeaderBytes);
    void* pKept = t_keptBlocks.Take();
    Block* pBlock = static_cast<Block*>(pKept ? pKept : ::operator new(kBlockBytes));
    pBlock->bShared = true;
    pBlock->pNext = m_pBlocks;
    m_pBlocks = pBlock;
    m_pFree = reinterpret_cast<std::byte*>(pBlock) + kHeaderBytes;
    m_freeBytes = kBlockBytes - kHeaderBytes;
}

void CArenaMemory::Release()
{
    while (m_pBlocks)
    {
        Block* pNext = m_pBlocks->pNext;
        if (!m_pBlocks->bShared || !t_keptBlocks.Keep(m_pBlocks))
            ::operator delete(m_pBlocks);
        m_pBlocks = pNext;
    }
    m_pFree = nullptr;
    m_freeBytes = 0;
}
