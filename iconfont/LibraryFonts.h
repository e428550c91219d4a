// The icon fonts of a font library folder, as the property sheet offers them, and the one font that
// lies outside it.
#pragma once

#include "platform/CStringArray.h"

// The title of each folder of the library (a folder path ending in "/"; its name without the part
// from its last "."), in the finder's order, leaving out titles that begin with "_". None when the
// folder path is empty.
CStringArray ListLibraryIconFonts(const CString& fontLibraryFolder);

// Exact, case-sensitive: "Font Awesome" or "FontAwesome", the font of the Font Awesome folder.
BOOL IsFontAwesome(const WCHAR* iconFont);
