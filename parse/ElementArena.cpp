#include "ElementArena.h"

#include "parse/XmlElement.h"

#include <new>

CXmlElement* CElementArena::New()
{
    // The slot first, so that an element is never made without being known to Release.
    if (!m_pLastPage || m_pLastPage->count == Page::kSlots)
        AddPage();
    void* pStorage = m_memory.allocate(sizeof(CXmlElement), alignof(CXmlElement));
    CXmlElement* pElement = new (pStorage) CXmlElement(&m_memory);
    m_pLastPage->elements[m_pLastPage->count++] = pElement;
    return pElement;
}

void CElementArena::AddPage()
{
    // Default-initialised: the slots are written as elements are made.
    Page* pPage = new (m_memory.allocate(sizeof(Page), alignof(Page))) Page;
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
    // The lists first give up the elements of the arena while all are alive; each destructor then
    // deletes only the children made with new.
    ForEachElement(
        [](CXmlElement* pElement) {
            std::erase_if(pElement->m_listChildren,
                          [](const CXmlElement* pChild) { return pChild->m_bInArena; });
        });
    ForEachElement([](CXmlElement* pElement) { pElement->CXmlElement::~CXmlElement(); });
    m_pFirstPage = nullptr;
    m_pLastPage = nullptr;
    m_memory.Release();
}
