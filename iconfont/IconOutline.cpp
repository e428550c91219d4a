// The published icons: a glyph of the icon font as SVG path data in a 1000 x 1000 box.
#include "FontFace.h"
#include "GlyphPath.h"
#include "IconFontCatalogue.h"
#include "IconMapEntry.h"
#include "IconTables.h"
#include "extension/TesseraExtension.h"

namespace
{
// Drawn by an icon font map's font when the map does not name the icon.
constexpr WCHAR kDefaultCharacter = 0xF100;

// The character of the icon in the object's icon font: Font Awesome and Material Icons from their
// tables, any other font from the first map entry named exactly (case counts) like the icon.
CString IconCharacter(CTesseraExtension& object, const WCHAR* iconName)
{
    if (IsFontAwesome(object.m_strIconFont))
        return GetFontAwesomeGlyph(iconName);
    if (IsMaterialIcons(object.m_strIconFont))
        return GetMaterialIconGlyph(iconName);
    CStringArray entries;
    object.GetIconFontMap(object.m_strIconFont, entries);
    for (const CString& entry : entries)
        if (GetIconMapEntryName(entry) == iconName)
            return GetIconMapCharacter(GetIconMapEntryCode(entry));
    return CString(kDefaultCharacter);
}
} // namespace

CString CTesseraExtension::GetIconSVG(const WCHAR* iconName)
{
    CString character = IconCharacter(*this, iconName);
    if (character.IsEmpty())
        return {};
    CFontFace face(IsFontAwesome(m_strIconFont) ? GetFontAwesomeFileName()
                                                : GetIconFontFileName(m_strIconFont));
    if (!face.IsOpen())
        return {};
    std::optional<GlyphPath> path = BuildGlyphPath(face.Get(), character[0]);
    if (!path)
        return {};
    CentreInBox(*path);
    return WritePathData(*path);
}
