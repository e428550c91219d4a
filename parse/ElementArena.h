// The elements of one document tree, with their child lists and attributes, in memory taken in
// large blocks and given back all at once: a tree of thousands of elements costs a few allocations.
#pragma once

#include "parse/ArenaMemory.h"

#include <cstddef>

class CXmlElement;

class CElementArena
{
public:
    CElementArena() = default;
    CElementArena(const CElementArena&) = delete;
    CElementArena& operator=(const CElementArena&) = delete;
    ~CElementArena() { Release(); }

    // An empty element that lives until the next Release.
    CXmlElement* New();
    // Destroys every element made since the last Release, with the children made with new that
    // callers added to them.
    void Release();

private:
    // The elements made since the last Release, listed in pages taken from the arena's own memory:
    // a growing vector would ask the heap for ever larger blocks on every tree, and large heap
    // requests make the heap sort its small free chunks, which costs more than the list itself.
    struct Page
    {
        static constexpr std::size_t kSlots = 500; // about 4 KiB, well within a shared block
        Page* pNext;
        std::size_t count;
        CXmlElement* elements[kSlots];
    };

    // Calls visit for every element made since the last Release.
    template <typename Visit> void ForEachElement(Visit visit) const
    {
        for (const Page* pPage = m_pFirstPage; pPage; pPage = pPage->pNext)
        {
            for (std::size_t i = 0; i < pPage->count; ++i)
                visit(pPage->elements[i]);
        }
    }

    void AddPage();

    CArenaMemory m_memory;
    Page* m_pFirstPage = nullptr;
    Page* m_pLastPage = nullptr;
};
