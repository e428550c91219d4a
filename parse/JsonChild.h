// Adding the element of one object member or array item, shared by both JSON readers.
#pragma once

#include "parse/ElementArena.h"
#include "parse/XmlElement.h"

#include <string_view>

// Appends a child named name, if it has one, to pParent (null: makes nothing). It comes from the
// arena when there is one; otherwise it is made with new and owned by the list it joins.
inline CXmlElement* AppendJsonChild(CElementArena* pArena, CXmlElement* pParent, std::u16string_view name)
{
    if (!pParent)
        return nullptr;
    CXmlElement* pChild = pArena ? pArena->New() : new CXmlElement;
    if (!name.empty())
        pChild->m_strName.SetString(name);
    pChild->m_pParent = pParent;
    pParent->m_listChildren.push_back(pChild);
    return pChild;
}
