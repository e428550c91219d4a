// Shows CString values as text in test failure messages.
#pragma once

#include "platform/CString.h"

#include <ostream>

inline void PrintTo(const CString& text, std::ostream* out)
{
    *out << '"' << text.ToUtf8() << '"';
}
