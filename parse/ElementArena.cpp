#include "ElementArena.h"

#include "parse/XmlElement.h"

#include <new>

CXmlElement* CElementArena::New()
{
    // The slot first, so that an element is never made without being known to Release.
    if (!m_pLastPage || m_pLastPage->count == Page::kSlots)
        AddPage();
    void* pStorage = m_memory.Allocate(sizeof(CXmlElement), alignof(CXmlElement));
    CXmlElement* pElement = new (pStorage) CXmlElement(&m_memory);
    m_pLastPage->elements[m_pLastPage->count++] = pElement;
    return pElement;
}

void CElementArena::AddPage()
{
    // Default-initialised: the slots are written as elements are made.
    Page* pPage = new (m_memory.Allocate(sizeof(Page), alignof(Page))) Page;
    pPage->pNext = nullptr;
    pPage->count = 0;
    if (m_pLastPage)
        m_pLastPage->pNext = pPage;
    else
        m_pFirstPage = pPage;
    m_pLastPage = pPage;
}

void CElementArena::Release()
{
    // An element of the arena holds nothing but the arena's memory, apart from children that
    // callers made with new, so deleting those is all that is left of its destructor.
    if (CXmlElement::CallerElementsExist())
        ForEachElement([](CXmlElement* pElement) { pElement->DeleteChildren(); });
    m_pFirstPage = nullptr;
    m_pLastPage = nullptr;
    m_memory.Release();
}
