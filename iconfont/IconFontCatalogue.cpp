/*
 * Turns the display name of an icon font into the family name to draw it with and the font file to
 * read. The family name comes from the fixed table if the name is listed there, else from the
 * title inside the font file, and the display name itself serves when neither gives one. Table
 * names are compared exactly, so any other spelling goes on to the file search.
 */
#include "IconFontCatalogue.h"

#include "FontTitle.h"
#include "extension/TesseraExtension.h"
#include "platform/CFileFind.h"

#include <string_view>

// The header repeats the size 21, so a new row means changing both. A row left unfilled would hold
// null pointers, which the comparison in GetFamilyName cannot take.
const ICONFONTFAMILY g_IconFontFamilies[21] = {
    {u"Font Awesome", u"FontAwesome"},
    {u"Material Icons", u"Material Icons"},
    {u"Drip Icons", u"dripicons-v2"},
    {u"Elusive Icons", u"elusiveicons"},
    {u"Feather", u"feathericon"},
    {u"Font Awesome 5 Brands", u"Font Awesome 5 Brands"},
    {u"Font Awesome 5 Regular", u"Font Awesome 5 Free"},
    {u"Font Awesome 5 Solid", u"Font Awesome 5 Free Solid"},
    {u"Foundation Icons", u"fontcustom"},
    {u"Glyphicons Halflings", u"GLYPHICONS Halflings"},
    {u"Ionicons", u"Ionicons"},
    {u"Linea Arrows", u"linea-arrows-10"},
    {u"Linea Basic", u"linea-basic-10"},
    {u"Linea Basic Elaboration", u"linea-basic-elaboration-10"},
    {u"Linea Ecommerce", u"linea-ecommerce-10"},
    {u"Linea Music", u"linea-music-10"},
    {u"Linea Software", u"linea-software-10"},
    {u"Linea Weather", u"linea-weather-10"},
    {u"Linearicons Free", u"Linearicons-Free"},
    {u"LineAwesome", u"LineAwesome"},
    {u"Open Iconic", u"Icons iconic"},
};

namespace
{
std::u16string_view View(const WCHAR* text)
{
    // A view must not be built from a null pointer, so null reads as an empty name.
    return text ? std::u16string_view(text) : std::u16string_view();
}
} // namespace

BOOL IsMaterialIcons(const WCHAR* iconFont)
{
    return View(iconFont) == u"Material Icons" ? TRUE : FALSE;
}

CString CTesseraExtension::GetFontAwesomeFileName()
{
    return m_strFontAwesomeFolder + u"fontawesome-webfont.ttf";
}

CString CTesseraExtension::GetIconFontFileName(const WCHAR* iconFont)
{
    CFileFind finder;
    BOOL more = finder.FindFile(m_strFontLibraryFolder + View(iconFont) + u"/*.ttf");
    while (more)
    {
        // Steps onto the next entry and tells whether another follows, so the last one is still
        // looked at when `more` is already false.
        more = finder.FindNextFile();
        if (!finder.IsDirectory())
            return finder.GetFilePath();
    }
    return {};
}

CString CTesseraExtension::GetFamilyName(const WCHAR* iconFont)
{
    std::u16string_view name = View(iconFont);
    for (const ICONFONTFAMILY& row : g_IconFontFamilies)
        if (name == row.pszDisplayName)
            return row.pszFamilyName;
    CString file = GetIconFontFileName(iconFont);
    if (file.IsEmpty())
        return CString(name);
    CString title = ReadFontTitle(file);
    // The title is also empty when it exceeds kMaxFontTitleLength.
    return title.IsEmpty() ? CString(name) : title;
}
