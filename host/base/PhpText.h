// Text written into PHP code the host generates.
#pragma once

#include <string>

// A PHP single-quoted literal: only the backslash and the quote are special in it.
inline std::string PhpSingleQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (char ch : text)
    {
        if (ch == '\\' || ch == '\'')
            quoted += '\\';
        quoted += ch;
    }
    return quoted + "'";
}
