// Adding the element of one object member or array item, shared by both JSON readers.
#pragma once

#include "parse/XmlElement.h"

#include <string_view>

// Appends a child named name, if it has one, to pParent (null: makes nothing).
inline CXmlElement* AppendJsonChild(CXmlElement* pParent, std::u16string_view name)
{
    if (!pParent)
        return nullptr;
    CXmlElement* pChild = new CXmlElement;
    if (!name.empty())
        pChild->m_strName = CString(name);
    pChild->m_pParent = pParent;
    pParent->m_listChildren.push_back(pChild);
    return pChild;
}
