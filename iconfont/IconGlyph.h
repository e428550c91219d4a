// The character that draws an icon of an icon font.
#pragma once

#include "platform/CString.h"

class CTesseraExtension;

// Font Awesome and Material Icons from their tables, any other font through the object's glyph
// lookup in its icon map. Empty when the font has no such icon.
CString GetIconGlyph(CTesseraExtension& object, const CString& iconFont, const CString& iconName);
