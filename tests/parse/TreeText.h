// Compact text of an element tree, so tests compare whole shapes at once:
// name, then @key=value per attribute, :value when there is text, {children,...} when there are children.
#pragma once

#include "parse/XmlElement.h"

#include <string>

inline std::string TreeText(const CXmlElement& element)
{
    std::string text = element.m_strName.ToUtf8();
    for (const auto& [key, value] : element.m_mapAttributes)
        text.append("@").append(CString(key).ToUtf8()).append("=").append(CString(value).ToUtf8());
    if (!element.m_strValue.IsEmpty())
        text.append(":").append(element.m_strValue.ToUtf8());
    if (!element.m_listChildren.empty())
    {
        text += "{";
        for (const CXmlElement* pChild : element.m_listChildren)
            text.append(TreeText(*pChild)).append(pChild == element.m_listChildren.back() ? "" : ",");
        text += "}";
    }
    return text;
}
