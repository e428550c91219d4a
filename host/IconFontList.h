// The icon fonts a page can choose from, as the listing's property sheet offers them, and the
// entries of their icon maps.
#pragma once

#include "platform/CStringArray.h"

#include <utility>

// "Font Awesome", then the fonts of the library as the property sheet lists them. An empty folder
// path offers "Font Awesome" alone.
CStringArray ListIconFonts(const CString& fontLibraryFolder);

// Throws HostError when a file the module would read from the icon font's folder (its font files
// and icon maps) is not a regular file or is larger than such a file may be: the module reads
// them whole and would wait on a FIFO or never finish a device.
void RequireReadableIconFontFiles(const CString& fontLibraryFolder, const CString& font);

// An icon map entry's name and code. The module joins them with "|"; a name may hold "|" itself
// and the code is one character (perhaps "|") or hexadecimal text, so the code is the last field,
// or "|" when the entry ends with "||": the keyboard fallback's "|||" is the icon "|" with code "|".
std::pair<CString, CString> SplitIconMapEntry(const CString& entry);
