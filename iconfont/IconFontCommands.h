// The cores of the host's "fonts" and "icons" commands: what the Style page would offer.
#pragma once

#include "platform/CStringArray.h"

class CTesseraExtension;

// The icon fonts to choose from: "Font Awesome", then each folder of the object's font
// library whose title (the name without the part from its last ".") does not begin with "_".
// An empty font library folder offers "Font Awesome" alone.
CStringArray ListIconFonts(CTesseraExtension& object);

// One line per icon font of ListIconFonts: display name, family name and font file, separated
// by tabs (the file is empty when none is found).
CStringArray DescribeIconFonts(CTesseraExtension& object);

// One line per icon the pickers list for the icon font: the icon name, a tab, and the
// character its table row or map entry gives as "U+XXXX" (nothing after the tab when the
// entry's code reads as 0).
CStringArray DescribeIcons(CTesseraExtension& object, const WCHAR* iconFont);
