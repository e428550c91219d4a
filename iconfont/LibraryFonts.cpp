#include "LibraryFonts.h"

#include "platform/CFileFind.h"

CStringArray ListLibraryIconFonts(const CString& fontLibraryFolder)
{
    CStringArray fonts;
    if (fontLibraryFolder.IsEmpty())
        return fonts;
    CFileFind finder;
    BOOL more = finder.FindFile(fontLibraryFolder + u"*.*");
    while (more)
    {
        more = finder.FindNextFile();
        if (!finder.IsDirectory() || finder.IsDots())
            continue;
        CString title = finder.GetFileTitle();
        if (title.IsEmpty() || title[0] != u'_')
            fonts.Add(title);
    }
    return fonts;
}
