#include "CMapStringToString.h"

#include "CArchive.h"

void CMapStringToString::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
    {
        archive.WriteCount(m_entries.size());
        for (const auto& [key, value] : m_entries)
            archive << key << value;
        return;
    }
    // No reserve: a corrupt count runs into end-of-file long before it could claim memory.
    for (std::uint64_t count = archive.ReadCount(); count > 0; --count)
    {
        CString key, value;
        archive >> key >> value;
        SetAt(key, value);
    }
}
