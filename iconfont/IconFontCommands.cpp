/*
 * Builds tab-separated text lines about the icon fonts and their icons. DescribeIconFonts takes
 * its fonts from ListIconFonts and asks the object for the family name and file of each.
 * DescribeIcons reads the two built-in tables directly and gets the icons of other fonts from the
 * object's icon map.
 */
#include "IconFontCommands.h"

#include "IconFontCatalogue.h"
#include "IconMapEntry.h"
#include "IconTables.h"
#include "extension/TesseraExtension.h"
#include "platform/CFileFind.h"

#include <cstdio>

namespace
{
CString DescribeIcon(const CString& name, const CString& glyph)
{
    // Stays empty when there is no glyph, so the line then ends at the tab; a glyph of 0xF015
    // gives "U+F015".
    char code[16] = "";
    if (!glyph.IsEmpty())
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(glyph[0]));
    return name + u"\t" + CString::FromUtf8(code);
}
} // namespace

CStringArray ListIconFonts(CTesseraExtension& object)
{
    CStringArray fonts;
    fonts.Add(u"Font Awesome");
    // Without a folder in front, the search pattern below would be a bare "*.*".
    if (object.m_strFontLibraryFolder.IsEmpty())
        return fonts;
    CFileFind finder;
    BOOL more = finder.FindFile(object.m_strFontLibraryFolder + u"*.*");
    while (more)
    {
        more = finder.FindNextFile();
        if (!finder.IsDirectory() || finder.IsDots())
            continue;
        CString title = finder.GetFileTitle();
        // The empty test comes first so that title[0] is read only when there is a character.
        if (title.IsEmpty() || title[0] != u'_')
            fonts.Add(title);
    }
    return fonts;
}

CStringArray DescribeIconFonts(CTesseraExtension& object)
{
    CStringArray lines;
    for (const CString& font : ListIconFonts(object))
    {
        CString file =
            IsFontAwesome(font) ? object.GetFontAwesomeFileName() : object.GetIconFontFileName(font);
        lines.Add(font + u"\t" + object.GetFamilyName(font) + u"\t" + file);
    }
    return lines;
}

CStringArray DescribeIcons(CTesseraExtension& object, const WCHAR* iconFont)
{
    CStringArray lines;
    if (IsFontAwesome(iconFont))
    {
        for (const ICONENTRY& row : g_FontAwesomeIcons)
            lines.Add(DescribeIcon(row.pszName, CString(static_cast<WCHAR>(row.nCode))));
    }
    else if (IsMaterialIcons(iconFont))
    {
        for (const ICONENTRY& row : g_MaterialIcons)
            lines.Add(DescribeIcon(row.pszName, CString(static_cast<WCHAR>(row.nCode))));
    }
    else
    {
        CStringArray entries;
        // A font with no usable map still gets entries here, the keyboard characters, so its list
        // is not empty.
        object.GetIconFontMap(iconFont, entries);
        for (const CString& entry : entries)
            lines.Add(
                DescribeIcon(GetIconMapEntryName(entry), GetIconMapCharacter(GetIconMapEntryCode(entry))));
    }
    return lines;
}
