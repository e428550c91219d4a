// The packed text of the six per-breakpoint sizes: "%d" numbers joined by "|", in the order
// font size, icon size, line height, sub-level indent, padding, text indent.
#pragma once

#include "platform/CString.h"

#include <array>

using BreakpointSizes = std::array<int, 6>;

CString FormatBreakpointValue(const BreakpointSizes& sizes);

// Overwrites each size whose field is present and non-empty; extra fields are ignored.
void ParseBreakpointValue(const CString& value, BreakpointSizes& sizes);
