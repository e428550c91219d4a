#include "ElementArena.h"

#include "parse/XmlElement.h"

CXmlElement* CElementArena::New()
{
    // The slot first, so that an element is never made without being known to Release.
    CXmlElement*& pSlot = m_elements.emplace_back(nullptr);
    void* pStorage = m_memory.allocate(sizeof(CXmlElement), alignof(CXmlElement));
    pSlot = new (pStorage) CXmlElement(&m_memory);
    return pSlot;
}

void CElementArena::Release()
{
    // The lists first give up the elements of the arena while all are alive; each destructor then
    // deletes only the children made with new.
    for (CXmlElement* pElement : m_elements)
    {
        if (pElement)
            std::erase_if(pElement->m_listChildren,
                          [](const CXmlElement* pChild) { return pChild->m_bInArena; });
    }
    for (CXmlElement* pElement : m_elements)
    {
        if (pElement)
            pElement->CXmlElement::~CXmlElement();
    }
    m_elements.clear();
    m_memory.Release();
}
