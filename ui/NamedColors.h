// The colour popup's named colours, 14 to a grid row, in grid order.
#pragma once

#include "platform/Types.h"

struct COLORENTRY
{
    COLORREF clrValue;
    const WCHAR* pszColorName;
};

extern const COLORENTRY g_NamedColors[140];
