/*
 * Finds the character of an icon: Font Awesome and Material Icons come from built-in tables, while
 * other fonts go through the icon map, with the glyphs found there cached on the object.
 */
#include "IconGlyph.h"

#include "IconFontCatalogue.h"
#include "IconMapEntry.h"
#include "IconTables.h"
#include "extension/TesseraExtension.h"

CString CTesseraExtension::GetIconFontGlyph(const WCHAR* iconFont, const WCHAR* iconName)
{
    CString key = CString(iconFont) + u"|" + iconName;
    CString glyph;
    if (m_mapGlyphCache.Lookup(key, glyph))
        return glyph;

    CStringArray entries;
    GetIconFontMap(iconFont, entries);
    for (const CString& entry : entries)
    {
        // Case does not count, and the first matching entry wins.
        if (GetIconMapEntryName(entry).CompareNoCase(iconName) != 0)
            continue;
        glyph = GetIconMapCharacter(GetIconMapEntryCode(entry));
        // A match whose code reads as 0 is cached too, as an empty glyph.
        m_mapGlyphCache.SetAt(key, glyph);
        return glyph;
    }
    // Not cached: the next lookup reads the map again.
    return {};
}

CString GetIconGlyph(CTesseraExtension& object, const CString& iconFont, const CString& iconName)
{
    if (IsFontAwesome(iconFont))
        return GetFontAwesomeGlyph(iconName);
    if (IsMaterialIcons(iconFont))
        return GetMaterialIconGlyph(iconName);
    return object.GetIconFontGlyph(iconFont, iconName);
}
