// Shows CString values in test failure messages: the text as UTF-8, then the codes of the
// characters outside printable ASCII, which a terminal may not show.
#pragma once

#include "platform/CString.h"

#include <ostream>

inline void PrintTo(const CString& text, std::ostream* out)
{
    *out << '"' << text.ToUtf8() << '"';
    for (WCHAR ch : text.View())
        if (ch < 0x20 || ch > 0x7E)
            *out << " U+" << std::hex << std::uppercase << unsigned(ch) << std::dec;
}
