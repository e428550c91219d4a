// One element of a document tree built from XML or JSON: name, attributes, text and children.
#pragma once

#include "platform/CMapStringToString.h"
#include "platform/CObject.h"
#include "platform/CString.h"

#include <cstddef>
#include <optional>
#include <vector>

class CXmlElement : public CObject
{
public:
    CXmlElement() = default;
    CXmlElement(const CXmlElement&) = delete;
    CXmlElement& operator=(const CXmlElement&) = delete;
    // Deletes the whole subtree without recursing, so trees of any depth can be released.
    ~CXmlElement() override;

    // The raw stored value, or an empty string when the element has no such attribute.
    CString GetAttribute(const CString& strName) const;
    // The text content with character entities replaced.
    CString GetValue() const;
    static CString DecodeEntities(const CString& strText);
    // Adds the name="value" pairs of a start tag's attribute text; only double quotes delimit values.
    void ParseAttributes(const CString& strAttributes);

    CString m_strName;
    CString m_strAttributes;
    // Children in document order, owned by this element.
    std::vector<CXmlElement*> m_listChildren;
    CMapStringToString m_mapAttributes;
    CXmlElement* m_pParent = nullptr;
    // Index of the next child of a GetFirstChild / GetNextChild walk; empty when no walk is under way
    // or the walk has ended.
    std::optional<std::size_t> m_posChild;
    CString m_strValue;
};
