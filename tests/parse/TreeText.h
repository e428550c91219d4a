// Compact text of an element tree, so tests compare whole shapes at once:
// name, then @key=value per attribute, :value when there is text, {children,...} when there are children.
#pragma once

#include "parse/XmlElement.h"

#include <string>

inline std::string TreeText(const CXmlElement& element)
{
    std::string text = element.m_strName.ToUtf8();
    for (const auto& [key, value] : element.m_mapAttributes)
        text += "@" + CString(key).ToUtf8() + "=" + CString(value).ToUtf8();
    if (!element.m_strValue.IsEmpty())
        text += ":" + element.m_strValue.ToUtf8();
    if (!element.m_listChildren.empty())
    {
        text += "{";
        for (const CXmlElement* pChild : element.m_listChildren)
            text += TreeText(*pChild) + (pChild == element.m_listChildren.back() ? "" : ",");
        text += "}";
    }
    return text;
}
