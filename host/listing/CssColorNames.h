// The colour keywords of CSS, which the command line takes for colour settings.
#pragma once

#include "platform/Types.h"

#include <string_view>

struct CssColorName
{
    std::string_view name; // lower case, as CSS writes it
    COLORREF colour;       // 0x00BBGGRR
};

// Sorted by name.
extern const CssColorName g_CssColorNames[148];
