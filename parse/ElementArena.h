// The elements of one document tree, with their child lists and attributes, in memory taken in
// large blocks and given back all at once: a tree of thousands of elements costs a few allocations.
#pragma once

#include "parse/ArenaMemory.h"

#include <vector>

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
    CArenaMemory m_memory;
    std::vector<CXmlElement*> m_elements;
};
