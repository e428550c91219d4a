// The attributes of one element in name order: names and values in one character buffer and an
// index of entries sorted by name, so that an element costs two allocations for all its
// attributes, and none when it has none, rather than a few for each; both come from the small
// blocks kept per thread, as the element's strings do. Attributes come in a start tag's worth
// at a time and are sorted once per batch: adding k attributes to n costs O((n + k) log (n + k)), finding one
// O(log n).
#pragma once

#include "platform/CString.h"
#include "platform/SmallBlocks.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CXmlAttributes
{
public:
    using value_type = std::pair<std::u16string_view, std::u16string_view>;

    // Name and value views, valid until the attributes next change.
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

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    bool Lookup(const CString& name, CString& value) const;
    void RemoveAll();
    // Adds name and value pairs; a name already present, or given again, keeps the last value.
    void Add(const std::vector<value_type>& pairs);

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_entries.size()}; }

private:
    struct Entry
    {
        std::size_t nameStart;
        std::size_t nameLength;
        std::size_t valueStart;
        std::size_t valueLength;
    };

    std::u16string_view Text(std::size_t start, std::size_t length) const
    {
        return std::u16string_view(m_chars).substr(start, length);
    }
    std::u16string_view Name(const Entry& entry) const { return Text(entry.nameStart, entry.nameLength); }
    value_type At(std::size_t index) const
    {
        const Entry& entry = m_entries[index];
        return {Name(entry), Text(entry.valueStart, entry.valueLength)};
    }
    std::size_t Append(std::u16string_view text);

    // Names and values one after the other; a replaced value stays behind unused.
    std::basic_string<char16_t, std::char_traits<char16_t>, CSmallBlockAllocator<char16_t>> m_chars;
    std::vector<Entry, CSmallBlockAllocator<Entry>> m_entries;
};
