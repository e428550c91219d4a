// The icon fonts a page can choose from, as the listing's property sheet offers them.
#pragma once

#include "platform/CStringArray.h"

// "Font Awesome", then each folder of the font library (a folder path ending in "/") in the
// finder's order, by its title (the name without the part from its last "."), leaving out
// titles that begin with "_". An empty folder path offers "Font Awesome" alone.
CStringArray ListIconFonts(const CString& fontLibraryFolder);
