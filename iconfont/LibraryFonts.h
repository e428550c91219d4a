// The icon fonts of a font library folder, as the property sheet offers them.
#pragma once

#include "platform/CStringArray.h"

// The title of each folder of the library (a folder path ending in "/"; its name without the part
// from its last "."), in the finder's order, leaving out titles that begin with "_". None when the
// folder path is empty.
CStringArray ListLibraryIconFonts(const CString& fontLibraryFolder);
