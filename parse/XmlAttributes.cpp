#include "XmlAttributes.h"

#include <functional>

void CXmlAttributes::SetAt(std::u16string_view name, std::u16string_view value)
{
    // Views of these very attributes would not survive the buffer growing.
    if (Holds(name) || Holds(value))
    {
        const std::u16string nameCopy(name);
        const std::u16string valueCopy(value);
        SetAt(nameCopy, valueCopy);
        return;
    }
    // Elements hold a handful of attributes, so a linear walk finds the place fastest; most
    // arrive in key order already or close to it.
    std::size_t index = m_entries.size();
    while (index > 0 && name < Name(m_entries[index - 1]))
        --index;
    if (index > 0 && name == Name(m_entries[index - 1]))
    {
        Entry& entry = m_entries[index - 1];
        entry.valueStart = Append(value);
        entry.valueLength = value.size();
        return;
    }
    const std::size_t nameStart = Append(name);
    const std::size_t valueStart = Append(value);
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(index),
                     {nameStart, name.size(), valueStart, value.size()});
}

bool CXmlAttributes::Lookup(const CString& name, CString& value) const
{
    for (const Entry& entry : m_entries)
    {
        if (Name(entry) == name.View())
        {
            value = CString(Text(entry.valueStart, entry.valueLength));
            return true;
        }
    }
    return false;
}

void CXmlAttributes::RemoveAll()
{
    m_entries.clear();
    m_chars.clear();
}

bool CXmlAttributes::Holds(std::u16string_view text) const
{
    const std::less_equal<const char16_t*> notAfter;
    return !text.empty() && notAfter(m_chars.data(), text.data()) &&
           notAfter(text.data(), m_chars.data() + m_chars.size());
}

std::size_t CXmlAttributes::Append(std::u16string_view text)
{
    const std::size_t start = m_chars.size();
    m_chars.append(text);
    return start;
}
