// Which icon font a display name means, and the face names of well-known icon fonts.
#pragma once

#include "LibraryFonts.h"
#include "platform/CString.h"

// Exact, case-sensitive: "Material Icons".
BOOL IsMaterialIcons(const WCHAR* iconFont);

struct ICONFONTFAMILY
{
    const WCHAR* pszDisplayName;
    const WCHAR* pszFamilyName;
};

// Display names as the font library names its folders, with the face names to draw them.
extern const ICONFONTFAMILY g_IconFontFamilies[21];
