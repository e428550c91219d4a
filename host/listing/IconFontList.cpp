/*
 * Lists the selectable icon fonts, checks that their files can be read, and splits icon map
 * entries. FindUnreadableIconFontFiles gathers faults as texts, and its two callers decide what
 * they mean: one throws the first, the other warns about each. Font Awesome takes a path of its
 * own, since its file name comes from the object and not from a library folder.
 */
#include "IconFontList.h"

#include "host/base/HostError.h"
#include "host/document/DocumentFile.h"

#include "iconfont/LibraryFonts.h"
#include "platform/CFileFind.h"

#include <sys/stat.h>

CStringArray ListIconFonts(const CString& fontLibraryFolder)
{
    CStringArray fonts;
    fonts.Add(u"Font Awesome");
    for (const CString& font : ListLibraryIconFonts(fontLibraryFolder))
        fonts.Add(font);
    return fonts;
}

std::vector<std::string> IconFontNames(const CString& fontLibraryFolder)
{
    std::vector<std::string> names;
    for (const CString& font : ListIconFonts(fontLibraryFolder))
        names.push_back(font.ToUtf8());
    return names;
}

std::vector<std::string> FindUnreadableIconFontFiles(const CString& fontLibraryFolder, const CString& font)
{
    std::vector<std::string> faults;
    // With an empty folder the pattern would start at the font's name and search relative to the
    // working directory.
    if (fontLibraryFolder.IsEmpty())
        return faults;
    for (auto [pattern, kind] :
         {std::pair{u"/*.ttf", &kFontFile}, {u"/*.json", &kIconMapFile}, {u"/*.ijmap", &kIconMapFile}})
    {
        CFileFind finder;
        BOOL more = finder.FindFile(fontLibraryFolder + font + pattern);
        while (more)
        {
            // CFileFind needs this call before the file's details can be asked for. It returns
            // zero on the last match, which is still handled, as the loop tests the result only
            // afterwards.
            more = finder.FindNextFile();
            if (finder.IsDirectory())
                continue;
            try
            {
                RequireReadableFile(finder.GetFilePath().ToUtf8(), *kind);
            }
            catch (const HostError& fault)
            {
                faults.push_back(fault.what());
            }
        }
    }
    return faults;
}

void RequireReadableIconFontFiles(const CString& fontLibraryFolder, const CString& font)
{
    std::vector<std::string> faults = FindUnreadableIconFontFiles(fontLibraryFolder, font);
    if (!faults.empty())
        throw HostError(faults.front());
}

bool WarnAboutUnreadableIconFontFiles(CTesseraExtension& object, const ExportedMembers& members,
                                      const CString& font, const PublishWarnings& warn)
{
    std::vector<std::string> faults;
    if (IsFontAwesome(font))
    {
        // A missing file is reported where it is published or drawn.
        std::string file = (object.*members.GetFontAwesomeFileName)().ToUtf8();
        struct stat status = {};
        try
        {
            // Only existence is tested here; RequireReadableFile judges the rest.
            if (stat(file.c_str(), &status) == 0)
                RequireReadableFile(file, kFontFile);
        }
        catch (const HostError& fault)
        {
            faults.push_back(fault.what());
        }
    }
    else
        faults = FindUnreadableIconFontFiles(object.m_strFontLibraryFolder, font);
    for (const std::string& fault : faults)
        warn(fault + "; it counts as missing");
    return !faults.empty();
}

std::pair<CString, CString> SplitIconMapEntry(const CString& entry)
{
    std::u16string_view text = entry.View();
    size_t last = text.rfind(u'|');
    if (last == std::u16string_view::npos)
        return {entry, CString()};
    // Testing last > 0 first keeps an entry of just "|" from reading before the text. "a||" gives
    // the name "a" and the code "|".
    if (last + 1 == text.size() && last > 0 && text[last - 1] == u'|')
        return {CString(text.substr(0, last - 1)), CString(u"|")};
    // Splitting at the last bar keeps earlier ones in the name: "a|b|F015" gives "a|b" and "F015".
    return {CString(text.substr(0, last)), CString(text.substr(last + 1))};
}
