#include "SmallBlocks.h"

#include <new>

namespace
{
// Blocks up to this size, in classes of 16 bytes, are kept; larger ones go to malloc directly.
// Up to 4 KiB, so that the attribute text of an SVG glyph is kept too: the Font Awesome SVG then
// parses in about 30% less time than with blocks up to 256 bytes (bench/parse).
constexpr std::size_t kClassBytes = 16;
constexpr std::size_t kLargestBlock = 4096;
constexpr std::size_t kClasses = kLargestBlock / kClassBytes;

// None are kept under AddressSanitizer, which then sees every block come and go.
#if defined(__SANITIZE_ADDRESS__)
#define BRINDLE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRINDLE_ADDRESS_SANITIZER 1
#endif
#endif
// At most this much per thread: room for the blocks of the largest tree read (the Font Awesome
// SVG's take about 2 MiB), so that its large blocks do not crowd out the small ones another tree
// needs next (with 2 MiB the icon map read after the SVG took twice as long).
#ifdef BRINDLE_ADDRESS_SANITIZER
constexpr std::size_t kKeptBytes = 0;
#else
constexpr std::size_t kKeptBytes = 8 << 20;
#endif

class CKeptBlocks
{
public:
    CKeptBlocks() = default;
    CKeptBlocks(const CKeptBlocks&) = delete;
    CKeptBlocks& operator=(const CKeptBlocks&) = delete;
    ~CKeptBlocks()
    {
        for (Link*& pFirst : m_pFirst)
        {
            while (Link* pLink = pFirst)
            {
                pFirst = pLink->pNext;
                ::operator delete(pLink);
            }
        }
        // A block freed later in the thread's exit, by a static object, is not kept.
        m_keptBytes = kKeptBytes;
    }

    // Null when none of the class is kept.
    void* Take(std::size_t sizeClass)
    {
        Link* pLink = m_pFirst[sizeClass];
        if (!pLink)
            return nullptr;
        m_pFirst[sizeClass] = pLink->pNext;
        m_keptBytes -= (sizeClass + 1) * kClassBytes;
        return pLink;
    }
    // False when enough are kept already.
    bool Keep(void* pBlock, std::size_t sizeClass)
    {
        const std::size_t bytes = (sizeClass + 1) * kClassBytes;
        if (m_keptBytes + bytes > kKeptBytes)
            return false;
        m_pFirst[sizeClass] = new (pBlock) Link{m_pFirst[sizeClass]};
        m_keptBytes += bytes;
        return true;
    }

private:
    struct Link
    {
        Link* pNext;
    };
    Link* m_pFirst[kClasses] = {};
    std::size_t m_keptBytes = 0;
};

thread_local CKeptBlocks t_keptBlocks;

std::size_t SizeClass(std::size_t bytes)
{
    return (bytes - 1) / kClassBytes;
}
} // namespace

void* AllocateSmallBlock(std::size_t bytes)
{
    if (bytes == 0 || bytes > kLargestBlock)
        return ::operator new(bytes);
    const std::size_t sizeClass = SizeClass(bytes);
    void* pBlock = t_keptBlocks.Take(sizeClass);
    return pBlock ? pBlock : ::operator new((sizeClass + 1) * kClassBytes);
}

void FreeSmallBlock(void* pBlock, std::size_t bytes) noexcept
{
    if (!pBlock)
        return;
    if (bytes == 0 || bytes > kLargestBlock || !t_keptBlocks.Keep(pBlock, SizeClass(bytes)))
        ::operator delete(pBlock);
}
