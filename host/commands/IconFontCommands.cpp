// brindle fonts and icons: the icon fonts of the library, and the icons of one.
#include "Commands.h"

#include "host/base/HostError.h"
#include "host/listing/HostedListing.h"
#include "host/listing/IconFontList.h"

#include <algorithm>
#include <memory>

// Each icon font of the library with the family name it is drawn with and its font file.
void RunFonts(const CommandLine& line)
{
    Host host(HostOptionsOf(line));
    std::unique_ptr<HostedListing> listing = host.Open(kDefaultListingId, nullptr, "");
    CTesseraExtension& object = listing->Object();
    const ExportedMembers& members = host.Members();
    CStringArray fonts = ListIconFonts(object.m_strFontLibraryFolder);
    for (const CString& font : fonts)
        if (font != u"Font Awesome")
            RequireReadableIconFontFiles(object.m_strFontLibraryFolder, font);
    for (const CString& font : fonts)
    {
        CString file = font == u"Font Awesome" ? (object.*members.GetFontAwesomeFileName)()
                                               : (object.*members.GetIconFontFileName)(font);
        WriteOut(font.ToUtf8() + "\t" + (object.*members.GetFamilyName)(font).ToUtf8() + "\t" +
                 file.ToUtf8() + "\n");
    }
}

// The icon map of one icon font of the library: each icon's name and code. The module offers the
// keyboard's characters for any other name too, which would only hide a misspelt name here.
void RunIcons(const CommandLine& line)
{
    Host host(HostOptionsOf(line));
    std::unique_ptr<HostedListing> listing = host.Open(kDefaultListingId, nullptr, "");
    CTesseraExtension& object = listing->Object();
    CString font = CString::FromUtf8(line.operands[0]);
    CStringArray fonts = ListIconFonts(object.m_strFontLibraryFolder);
    if (std::find(fonts.begin(), fonts.end(), font) == fonts.end())
    {
        std::string names;
        for (const CString& name : fonts)
            names += (names.empty() ? "" : ", ") + name.ToUtf8();
        throw HostError("no icon font '" + line.operands[0] +
                        "' in the font library; the fonts there are: " + names);
    }
    if (font != u"Font Awesome")
        RequireReadableIconFontFiles(object.m_strFontLibraryFolder, font);
    CStringArray entries;
    (object.*host.Members().GetIconFontMap)(font, entries);
    for (const CString& entry : entries)
    {
        auto [name, code] = SplitIconMapEntry(entry);
        WriteOut(name.ToUtf8() + "\t" + code.ToUtf8() + "\n");
    }
}
