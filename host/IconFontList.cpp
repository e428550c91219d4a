/*
 * Lists font names, checks a font's files before they are read, and splits icon map entries at
 * their last bar.
 */
#include "IconFontList.h"

#include "DocumentFile.h"

#include "iconfont/LibraryFonts.h"
#include "platform/CFileFind.h"

CStringArray ListIconFonts(const CString& fontLibraryFolder)
{
    CStringArray fonts;
    fonts.Add(u"Font Awesome");
    for (const CString& font : ListLibraryIconFonts(fontLibraryFolder))
        fonts.Add(font);
    return fonts;
}

void RequireReadableIconFontFiles(const CString& fontLibraryFolder, const CString& font)
{
    if (fontLibraryFolder.IsEmpty())
        return;
    for (auto [pattern, kind] :
         {std::pair{u"/*.ttf", &kFontFile}, {u"/*.json", &kIconMapFile}, {u"/*.ijmap", &kIconMapFile}})
    {
        CFileFind finder;
        // The parts are joined as they stand, so the folder path must end with its separator.
        BOOL more = finder.FindFile(fontLibraryFolder + font + pattern);
        while (more)
        {
            // Each match can be read only after FindNextFile; it returns zero on the last one,
            // which is still checked.
            more = finder.FindNextFile();
            if (!finder.IsDirectory())
                RequireReadableFile(finder.GetFilePath().ToUtf8(), *kind);
        }
    }
}

std::pair<CString, CString> SplitIconMapEntry(const CString& entry)
{
    std::u16string_view text = entry.View();
    size_t last = text.rfind(u'|');
    if (last == std::u16string_view::npos)
        return {entry, CString()};
    // "a||" gives "a" and "|", while "a|b|f0" gives "a|b" and "f0" below.
    if (last + 1 == text.size() && last > 0 && text[last - 1] == u'|')
        return {CString(text.substr(0, last - 1)), CString(u"|")};
    return {CString(text.substr(0, last)), CString(text.substr(last + 1))};
}
