// One element of a document tree built from XML or JSON: name, attributes, text and children.
#pragma once

#include "parse/XmlAttributes.h"
#include "platform/CObject.h"
#include "platform/CString.h"

#include <cstddef>
#include <memory_resource>
#include <optional>
#include <vector>

class CElementArena;

class CXmlElement : public CObject
{
public:
    CXmlElement() = default;
    CXmlElement(const CXmlElement&) = delete;
    CXmlElement& operator=(const CXmlElement&) = delete;
    // Deletes the children made with new, with their subtrees, without recursing, so trees of any
    // depth can be released. Children made by a document's arena are left to the arena.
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
    // Children in document order, owned by this element or, in a document's tree, by its arena.
    std::pmr::vector<CXmlElement*> m_listChildren;
    CXmlAttributes m_mapAttributes;
    CXmlElement* m_pParent = nullptr;
    // Index of the next child of a GetFirstChild / GetNextChild walk; empty when no walk is under way
    // or the walk has ended.
    std::optional<std::size_t> m_posChild;
    CString m_strValue;

private:
    friend class CElementArena;
    friend class CXmlDocument;
    // An element of an arena keeps its child list and attributes in the arena's memory.
    explicit CXmlElement(std::pmr::memory_resource* pMemory)
        : m_strName(pMemory), m_strAttributes(pMemory), m_listChildren(pMemory), m_mapAttributes(pMemory),
          m_strValue(pMemory), m_bInArena(true)
    {
    }

    // Deletes the children made with new and empties the list.
    void DeleteChildren();

    bool m_bInArena = false;
};
