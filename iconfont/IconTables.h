// Icon sets known without reading any file: names and characters of Font Awesome 4.6 and of
// Material Icons, and the characters of Glyphicons Halflings.
#pragma once

#include "platform/CString.h"

#include <cstdint>

struct ICONENTRY
{
    const WCHAR* pszName;
    std::uint32_t nCode; // one UTF-16 unit
    std::uint32_t nGroup;
};

// In the order the Style page lists them.
extern const ICONENTRY g_FontAwesomeIcons[636];
// Ascending ordinal order of the names; "_" of the set's own names is written as a blank.
extern const ICONENTRY g_MaterialIcons[932];
extern const std::uint16_t g_GlyphiconsCodes[260];

int GetFontAwesomeIconCount();
// The character of the first row named exactly `name`, or empty.
CString GetFontAwesomeGlyph(const WCHAR* name);

int GetMaterialIconCount();
// The code of the first row named exactly `name`, or that of "home" when none is.
std::uint32_t GetMaterialIconCode(const WCHAR* name);
CString GetMaterialIconGlyph(const WCHAR* name);
