// The attributes of one element: a few name and value pairs kept in key order in one character
// buffer, so that an element with any number of attributes costs three allocations from its memory
// and one without costs none: most elements of a JSON tree and many of an XML tree have none.
#pragma once

#include "platform/CString.h"

#include <cstddef>
#include <memory_resource>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CXmlAttributes
{
    struct Entry
    {
        std::size_t nameStart;
        std::size_t nameLength;
        std::size_t valueStart;
        std::size_t valueLength;
    };

    struct Store
    {
        explicit Store(std::pmr::memory_resource* pMemory) : entries(pMemory), chars(pMemory) {}

        std::pmr::vector<Entry> entries;
        // Names and values one after the other; a replaced value stays behind unused.
        std::pmr::u16string chars;
    };

public:
    using value_type = std::pair<std::u16string_view, std::u16string_view>;

    // Yields name and value views, valid until the attributes next change.
    class const_iterator
    {
    public:
        const_iterator(const CXmlAttributes* pOwner, std::size_t index) : m_pOwner(pOwner), m_index(index) {}
        value_type operator*() const { return m_pOwner->At(m_index); }
        const_iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

    private:
        const CXmlAttributes* m_pOwner;
        std::size_t m_index;
    };

    explicit CXmlAttributes(std::pmr::memory_resource* pMemory = std::pmr::get_default_resource())
        : m_pMemory(pMemory)
    {
    }
    CXmlAttributes(const CXmlAttributes&) = delete;
    CXmlAttributes& operator=(const CXmlAttributes&) = delete;
    ~CXmlAttributes();

    int GetCount() const { return m_pStore ? static_cast<int>(m_pStore->entries.size()) : 0; }
    bool IsEmpty() const { return GetCount() == 0; }
    // Names compare case-sensitively; a name already present gets the new value.
    void SetAt(std::u16string_view name, std::u16string_view value);
    bool Lookup(const CString& name, CString& value) const;
    void RemoveAll();
    // Room for attribute texts of this many characters in all, so that adding them copies once.
    void Reserve(std::size_t characters);

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, static_cast<std::size_t>(GetCount())}; }

private:
    std::u16string_view Name(const Entry& entry) const { return Text(entry.nameStart, entry.nameLength); }
    std::u16string_view Text(std::size_t start, std::size_t length) const
    {
        return std::u16string_view(m_pStore->chars).substr(start, length);
    }
    value_type At(std::size_t index) const
    {
        const Entry& entry = m_pStore->entries[index];
        return {Name(entry), Text(entry.valueStart, entry.valueLength)};
    }
    // Made on first use.
    Store& Storage();
    bool Holds(std::u16string_view text) const;
    std::size_t Append(std::u16string_view text);

    std::pmr::memory_resource* m_pMemory;
    Store* m_pStore = nullptr;
};
