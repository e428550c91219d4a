// Views into the text being parsed, so that pieces are copied only once, into the tree.
#pragma once

#include "platform/CString.h"

#include <string_view>

inline std::u16string_view TrimmedView(std::u16string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}
