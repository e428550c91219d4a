#include "IconMapEntry.h"

#include "platform/TextHelpers.h"

#include <algorithm>
#include <cstdint>

CString GetIconMapEntryName(const WCHAR* entry)
{
    CString field;
    AfxExtractSubString(field, entry, 0, u'|');
    return field;
}

CString GetIconMapEntryCode(const WCHAR* entry)
{
    CString field;
    AfxExtractSubString(field, entry, 1, u'|');
    return field;
}

CString GetIconMapCharacter(const CString& code)
{
    if (code.GetLength() == 1)
        return code;
    // The number saturates at the limits of a 32-bit long, as on the Windows platform.
    long number = std::clamp<long>(HexToLong(code), INT32_MIN, INT32_MAX);
    WCHAR character = static_cast<WCHAR>(static_cast<std::uint32_t>(number) & 0xFFFF);
    return character == 0 ? CString() : CString(character);
}
