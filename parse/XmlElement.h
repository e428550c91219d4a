// One element of a document tree built from XML or JSON: name, attributes, text and children.
//
// Memory: a document's root is a member of the document; every other element is made with new
// and belongs to the list of its parent, m_listChildren, which deletes it with its subtree. So a
// caller may take any element out of its parent's list and delete it, keep it past the document,
// or add elements of its own made with new. Every string of an element is its own copy: nothing in
// a tree points into the parsed text, into another element or into the document; an element's
// attributes share one character buffer of its own. The one economy: the memory of deleted
// elements, short strings and child lists is kept per thread for the next ones, however they are
// deleted (platform/SmallBlocks.h); with it the icon map reads in less than half the time, and the
// Font Awesome SVG in about 45% less (bench/parse).
#pragma once

#include "parse/XmlAttributes.h"
#include "platform/CObject.h"
#include "platform/CString.h"

#include <cstddef>
#include <optional>
#include <vector>

class CXmlElement final : public CObject
{
public:
    CXmlElement() = default;
    CXmlElement(const CXmlElement&) = delete;
    CXmlElement& operator=(const CXmlElement&) = delete;
    // Deletes the children with their subtrees, without recursing, so trees of any depth can go.
    ~CXmlElement() override;
    // Elements are made and deleted like any other object; these only take the memory from the
    // small blocks kept per thread.
    static void* operator new(std::size_t size);
    static void operator delete(void* pElement, std::size_t size) noexcept;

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
    using ChildList = std::vector<CXmlElement*, CSmallBlockAllocator<CXmlElement*>>;
    ChildList m_listChildren;
    // Case-sensitive names; iteration follows name order.
    CXmlAttributes m_mapAttributes;
    CXmlElement* m_pParent = nullptr;
    // Index of the next child of a GetFirstChild / GetNextChild walk; empty when no walk is under way
    // or the walk has ended.
    std::optional<std::size_t> m_posChild;
    CString m_strValue;
};
