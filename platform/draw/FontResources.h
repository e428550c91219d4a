// Font files made available to the text drawing by their family names, for this process only.
#pragma once

#include "platform/CString.h"

// Adds the faces of the font file to fontconfig's fonts and tells Pango's font map, so it may be
// called before or after drawing has begun. Nonzero when the file was added; only a regular file
// within the font size cap is.
int AddFontResource(const CString& fileName);
