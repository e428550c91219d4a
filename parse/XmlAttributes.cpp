/*
 * Stores attributes as offsets into one character buffer, indexed by entries sorted by name. Add
 * appends a batch, then sorts the whole index and drops duplicates; Lookup's binary search depends
 * on that order.
 */
#include "XmlAttributes.h"

#include <algorithm>

bool CXmlAttributes::Lookup(const CString& name, CString& value) const
{
    // This finds the first name not less than the wanted one, perhaps a different name, hence the
    // equality test. On a miss value stays untouched.
    const auto found = std::lower_bound(m_entries.begin(), m_entries.end(), name.View(),
                                        [this](const Entry& entry, std::u16string_view wanted)
                                        { return Name(entry) < wanted; });
    if (found == m_entries.end() || Name(*found) != name.View())
        return false;
    value = CString(Text(found->valueStart, found->valueLength));
    return true;
}

void CXmlAttributes::RemoveAll()
{
    m_entries.clear();
    m_chars.clear();
}

void CXmlAttributes::Add(const std::vector<value_type>& pairs)
{
    if (pairs.empty())
        return;
    std::size_t characters = 0;
    for (const auto& [name, value] : pairs)
        characters += name.size() + value.size();
    // Growing may move the buffer, so the views in pairs must not point into it. Entries hold
    // offsets and stay valid.
    m_chars.reserve(m_chars.size() + characters);
    m_entries.reserve(m_entries.size() + pairs.size());
    for (const auto& [name, value] : pairs)
    {
        const std::size_t nameStart = Append(name);
        m_entries.push_back({nameStart, name.size(), Append(value), value.size()});
    }
    // Of equal names the one added last lies furthest into the buffer: it comes last and is kept.
    std::sort(m_entries.begin(), m_entries.end(),
              [this](const Entry& a, const Entry& b)
              { return std::pair(Name(a), a.nameStart) < std::pair(Name(b), b.nameStart); });
    // Compacts in place: from a=1, a=2, b=3 the second a overwrites the first, b moves to index 1
    // and the last slot is erased.
    auto kept = m_entries.begin();
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry)
    {
        if (kept != m_entries.begin() && Name(kept[-1]) == Name(*entry))
            kept[-1] = *entry;
        else
            *kept++ = *entry;
    }
    m_entries.erase(kept, m_entries.end());
}

std::size_t CXmlAttributes::Append(std::u16string_view text)
{
    const std::size_t start = m_chars.size();
    m_chars.append(text);
    return start;
}
