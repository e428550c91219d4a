/*
 * Lists the icon fonts of a library from its folder names, and recognises Font Awesome by either
 * its display name or its family name in the catalogue's table.
 */
#include "LibraryFonts.h"

#include "platform/CFileFind.h"

#include <string_view>

CStringArray ListLibraryIconFonts(const CString& fontLibraryFolder)
{
    CStringArray fonts;
    if (fontLibraryFolder.IsEmpty())
        return fonts;
    CFileFind finder;
    BOOL more = finder.FindFile(fontLibraryFolder + u"*.*");
    while (more)
    {
        // Moves onto an entry before its properties are read; the result only tells whether more
        // follow.
        more = finder.FindNextFile();
        if (!finder.IsDirectory() || finder.IsDots())
            continue;
        CString title = finder.GetFileTitle();
        if (title.IsEmpty() || title[0] != u'_')
            fonts.Add(title);
    }
    return fonts;
}

BOOL IsFontAwesome(const WCHAR* iconFont)
{
    std::u16string_view name = iconFont ? std::u16string_view(iconFont) : std::u16string_view();
    return name == u"Font Awesome" || name == u"FontAwesome" ? TRUE : FALSE;
}
