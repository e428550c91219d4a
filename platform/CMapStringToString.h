// String-to-string map with case-sensitive keys. Iteration follows key order, so stored
// records and documents come out the same on every run.
#pragma once

#include "CString.h"

#include <map>

class CArchive;

class CMapStringToString
{
public:
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    void SetAt(const CString& key, const CString& value) { m_entries[key] = value; }
    void SetAt(const CString& key, CString&& value) { m_entries[key] = std::move(value); }
    bool Lookup(const CString& key, CString& value) const
    {
        auto found = m_entries.find(key);
        if (found == m_entries.end())
            return false;
        value = found->second;
        return true;
    }
    void RemoveAll() { m_entries.clear(); }

    // Storing writes the count and every key and value; loading adds the stored entries,
    // replacing equal keys and keeping the others.
    void Serialize(CArchive& archive);

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::map<CString, CString> m_entries;
};
