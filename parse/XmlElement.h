// One element of a document tree built from XML or JSON: name, attributes, text and children.
#pragma once

#include "parse/XmlAttributes.h"
#include "platform/CObject.h"
#include "platform/CString.h"

#include <atomic>
#include <cstddef>
#include <memory_resource>
#include <optional>
#include <vector>

class CElementArena;

class CXmlElement : public CObject
{
public:
    CXmlElement() { s_nCallerElements.fetch_add(1, std::memory_order_relaxed); }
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

private:
    enum class Maker : unsigned char
    {
        Caller,
        Arena,
        Document, // a document's root
    };

    // Releasing a tree reads this of every child and the child list of every element, so both come
    // first, where they share a cache line.
    Maker m_maker = Maker::Caller;

public:
    // Children in document order, owned by this element or, in a document's tree, by its arena.
    std::pmr::vector<CXmlElement*> m_listChildren;
    CXmlElement* m_pParent = nullptr;
    CString m_strName;
    CString m_strValue;
    CString m_strAttributes;
    CXmlAttributes m_mapAttributes;
    // Index of the next child of a GetFirstChild / GetNextChild walk; empty when no walk is under way
    // or the walk has ended.
    std::optional<std::size_t> m_posChild;

private:
    friend class CElementArena;
    friend class CXmlDocument;
    // An element of an arena keeps its child list, texts and attributes in the arena's memory.
    explicit CXmlElement(std::pmr::memory_resource* pMemory)
        : m_maker(Maker::Arena), m_listChildren(pMemory), m_strName(pMemory), m_strValue(pMemory),
          m_strAttributes(pMemory), m_mapAttributes(pMemory)
    {
    }
    explicit CXmlElement(Maker maker) : m_maker(maker) {}

    bool IsInArena() const { return m_maker == Maker::Arena; }
    // Whether any element exists that neither an arena nor a document made: only such an element
    // can be a child that a tree must delete.
    static bool CallerElementsExist() { return s_nCallerElements.load(std::memory_order_relaxed) != 0; }
    // Deletes the children made with new and empties the list.
    void DeleteChildren();

    static std::atomic<long> s_nCallerElements;
};
