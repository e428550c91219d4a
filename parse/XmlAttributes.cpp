#include "XmlAttributes.h"

#include <functional>
#include <new>

CXmlAttributes::~CXmlAttributes()
{
    if (!m_pStore)
        return;
    m_pStore->~Store();
    m_pMemory->deallocate(m_pStore, sizeof(Store), alignof(Store));
}

CXmlAttributes::Store& CXmlAttributes::Storage()
{
    if (!m_pStore)
        m_pStore = new (m_pMemory->allocate(sizeof(Store), alignof(Store))) Store(m_pMemory);
    return *m_pStore;
}

void CXmlAttributes::Reserve(std::size_t characters)
{
    if (characters == 0)
        return;
    std::pmr::u16string& chars = Storage().chars;
    chars.reserve(chars.size() + characters);
}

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
    std::pmr::vector<Entry>& entries = Storage().entries;
    std::size_t index = entries.size();
    while (index > 0 && name < Name(entries[index - 1]))
        --index;
    if (index > 0 && name == Name(entries[index - 1]))
    {
        Entry& entry = entries[index - 1];
        entry.valueStart = Append(value);
        entry.valueLength = value.size();
        return;
    }
    const std::size_t nameStart = Append(name);
    const std::size_t valueStart = Append(value);
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(index),
                   {nameStart, name.size(), valueStart, value.size()});
}

bool CXmlAttributes::Lookup(const CString& name, CString& value) const
{
    if (!m_pStore)
        return false;
    for (const Entry& entry : m_pStore->entries)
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
    if (!m_pStore)
        return;
    m_pStore->entries.clear();
    m_pStore->chars.clear();
}

bool CXmlAttributes::Holds(std::u16string_view text) const
{
    if (!m_pStore || text.empty())
        return false;
    const std::u16string_view chars = m_pStore->chars;
    const std::less_equal<const char16_t*> notAfter;
    return notAfter(chars.data(), text.data()) && notAfter(text.data(), chars.data() + chars.size());
}

std::size_t CXmlAttributes::Append(std::u16string_view text)
{
    std::pmr::u16string& chars = Storage().chars;
    const std::size_t start = chars.size();
    chars.append(text);
    return start;
}
