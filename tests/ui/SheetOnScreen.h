// Where the listing's property sheet shows things on the screen, for tests that drive it there.
#pragma once

#include "platform/Types.h"

// A part of the sheet that is blank on the General page and holds the Style page's Padding and
// Icons groups: it changes only when the Style page shows (not when a tab lights up under the
// pointer, nor with the blinking cursor of the General page's field).
inline RECT StyleOnlyArea(const RECT& sheet)
{
    return {sheet.left + 10, sheet.top + 260, sheet.right - 10, sheet.top + 460};
}
