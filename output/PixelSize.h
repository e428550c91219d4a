// Font sizes in points as the pixel sizes the published style sheets give them.
#pragma once

#include "platform/CString.h"

// The pixel text, without unit, of the first table row whose upper bound is not below `points`;
// zero and negative sizes give "8", sizes above 96 give "12".
CString PointSizeToPixels(int points);
