/*
 * Leads an icon font's display name to its family name and its font file. GetFamilyName asks the
 * built-in table first, then reads the title of the TrueType file in the library folder of that
 * name, and gives the name back when neither helps. GetIconFontFileName looks only at the disk and
 * answers with an empty text when it finds no file. The folders have to be set on the extension
 * object before a lookup, and they are joined to the names as they stand, so they end in "/".
 */
#include "iconfont/IconFontCatalogue.h"
#include "FontLibraryFolder.h"
#include "extension/TesseraExtension.h"
#include "iconfont/FontTitle.h"

#include <gtest/gtest.h>
#include <iterator>

namespace
{
std::string Utf8(const CString& text)
{
    return text.ToUtf8();
}

constexpr std::uint16_t kWindows = 3, kMac = 1, kUnicodeBmp = 1, kFullName = 4, kFamily = 1;

// An empty scratch library and an object that looks into it. "/fa/" need not exist, as these tests
// find their fonts through the library folder.
class IconFontLibrary : public testing::Test
{
protected:
    // Both members are built before this body runs, so the folder is there to be handed over.
    IconFontLibrary() { object.SetFontLibraryFolder(library.Folder(), u"/fa/"); }
    FontLibraryFolder library;
    CTesseraExtension object;
};
} // namespace

// Both spellings of Font Awesome count, with and without the blank, but Material Icons has only
// one. A change of case or a trailing blank makes a name unknown, and null is answered with FALSE.
TEST(IconFontKind, ExactCaseSensitiveNames)
{
    struct Case
    {
        const char16_t* name;
        BOOL fontAwesome;
        BOOL materialIcons;
    };
    const Case cases[] = {
        {u"Font Awesome", TRUE, FALSE},
        {u"FontAwesome", TRUE, FALSE},
        {u"font awesome", FALSE, FALSE},
        {u"Font Awesome ", FALSE, FALSE},
        {u"Font Awesome 5 Solid", FALSE, FALSE},
        {u"Material Icons", FALSE, TRUE},
        {u"material icons", FALSE, FALSE},
        {u"Material Icons ", FALSE, FALSE},
        {u"", FALSE, FALSE},
    };
    for (const Case& c : cases)
    {
        // Compared as truth values, since a BOOL may hold a nonzero value other than TRUE.
        EXPECT_EQ(IsFontAwesome(c.name) != FALSE, c.fontAwesome != FALSE) << Utf8(c.name);
        EXPECT_EQ(IsMaterialIcons(c.name) != FALSE, c.materialIcons != FALSE) << Utf8(c.name);
    }
    EXPECT_FALSE(IsFontAwesome(nullptr));
    EXPECT_FALSE(IsMaterialIcons(nullptr));
}

// The library folder does not exist, so a family name that differs from the name asked for can
// only come from the table.
TEST(IconFontFamilies, TableNamesWithoutTheDisk)
{
    // Adding or removing a row of the table means changing this count.
    ASSERT_EQ(std::size(g_IconFontFamilies), 21u);
    CTesseraExtension object;
    object.SetFontLibraryFolder(u"/nonexistent/library/", u"");
    struct Case
    {
        const char16_t* name;
        const char16_t* family;
    };
    const Case cases[] = {
        {u"Font Awesome", u"FontAwesome"},
        {u"Material Icons", u"Material Icons"},
        {u"Font Awesome 5 Solid", u"Font Awesome 5 Free Solid"},
        {u"Font Awesome 5 Regular", u"Font Awesome 5 Free"},
        {u"Glyphicons Halflings", u"GLYPHICONS Halflings"},
        {u"Linea Arrows", u"linea-arrows-10"},
        {u"Open Iconic", u"Icons iconic"},
        // Not rows: looked up on disk, found nowhere, given back.
        {u"Linea arrows", u"Linea arrows"},
        {u"FontAwesome", u"FontAwesome"},
        {u"Unknown Set", u"Unknown Set"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(object.GetFamilyName(c.name), c.family) << Utf8(c.name);
    // Goes through the whole table, so two rows with the same display name but different families
    // would fail here.
    for (const ICONFONTFAMILY& row : g_IconFontFamilies)
        EXPECT_EQ(object.GetFamilyName(row.pszDisplayName), row.pszFamilyName);
}

// Only a regular file ending in .ttf is taken: the folder a.ttf is passed over and b.ttf wins over
// c.ttf. The files are empty, which shows that finding a font does not depend on its contents.
// With an empty name the path gets a second slash, as the library folder already ends in one.
TEST_F(IconFontLibrary, FontFileIsTheFirstTrueTypeFileOfTheFolder)
{
    library.AddFolder("Sets/a.ttf");
    library.AddFile("Sets/b.ttf", "");
    library.AddFile("Sets/c.ttf", "");
    library.AddFolder("Only Folder/fake.ttf");
    library.AddFile("No TrueType/set.otf", "");
    library.AddFile("top.ttf", "");
    struct Case
    {
        const char16_t* name;
        CString path;
    };
    const Case cases[] = {
        {u"Sets", library.Folder() + u"Sets/b.ttf"},
        {u"sets", u""}, // folder names are case-sensitive on this file system
        {u"Only Folder", u""},
        {u"No TrueType", u""},
        {u"Missing", u""},
        {u"", library.Folder() + u"/top.ttf"}, // the library folder itself
    };
    for (const Case& c : cases)
        EXPECT_EQ(object.GetIconFontFileName(c.name), c.path) << Utf8(c.name);
}

// None of these names is a row of the table, so the title comes from the file. "Linea arrows"
// differs from the row "Linea Arrows" by one letter's case and therefore gets the title of the
// font copied there. A file that is no font, a folder posing as one and a missing folder all give
// the name back.
TEST_F(IconFontLibrary, FamilyNameIsTheFullNameOfTheFontFile)
{
    library.CopyFile(FontAwesomeFont(), "Awesome Copy/fontawesome-webfont.ttf");
    library.CopyFile(MaterialIconsFont(), "Linea arrows/MaterialIcons-Regular.ttf");
    library.AddFile("Broken/broken.ttf", "not a font");
    library.AddFolder("Only Folder/fake.ttf");
    struct Case
    {
        const char16_t* name;
        const char16_t* family;
    };
    const Case cases[] = {
        {u"Awesome Copy", u"FontAwesome Regular"},
        {u"Linea arrows", u"Material Icons"},
        {u"Broken", u"Broken"},
        {u"Only Folder", u"Only Folder"},
        {u"Missing", u"Missing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(object.GetFamilyName(c.name), c.family) << Utf8(c.name);
}

// Only a full name stored for the Windows platform serves as a title, in the Unicode or the symbol
// encoding. English (0x409) wins even when German (0x407) is listed before it, and German is used
// when it stands alone. A refused title shows as the folder's own name coming back.
TEST_F(IconFontLibrary, TitleFromTheNamingTable)
{
    // The longest title that is accepted. One character more and the title is dropped as a whole,
    // not cut to fit.
    const std::u16string longest(kMaxFontTitleLength, u'x');
    struct Case
    {
        const char* folder;
        std::vector<FontName> names;
        std::u16string family;
    };
    const Case cases[] = {
        {"Fits", {{kWindows, kUnicodeBmp, 0x409, kFullName, longest}}, longest},
        {"Too Long", {{kWindows, kUnicodeBmp, 0x409, kFullName, longest + u"y"}}, u"Too Long"},
        {"Empty Name", {{kWindows, kUnicodeBmp, 0x409, kFullName, u""}}, u"Empty Name"},
        {"Family Only", {{kWindows, kUnicodeBmp, 0x409, kFamily, u"Family"}}, u"Family Only"},
        {"Mac Only", {{kMac, 0, 0, kFullName, u"Mac Name"}}, u"Mac Only"},
        {"English First",
         {{kWindows, kUnicodeBmp, 0x407, kFullName, u"Symbole"},
          {kWindows, kUnicodeBmp, 0x409, kFullName, u"Symbols"}},
         u"Symbols"},
        {"German Only",
         {{kWindows, kUnicodeBmp, 0x407, kFullName, u"Sinnbilder Größe"}},
         u"Sinnbilder Größe"},
        {"Symbol Encoding", {{kWindows, 0, 0x409, kFullName, u"Pictograms"}}, u"Pictograms"},
    };
    // The folder names must not be rows of the family table, or the lookup would end there and
    // never open the font.
    for (const Case& c : cases)
        library.AddFile(std::string(c.folder) + "/font.ttf", MaterialIconsWithNames(c.names));
    for (const Case& c : cases)
        EXPECT_EQ(object.GetFamilyName(CString::FromUtf8(c.folder)), c.family) << c.folder;
}

// The path is put together without looking at the disk. Before a folder is set, the bare file name
// comes back.
TEST(FontAwesomeFile, FolderAndFixedNameWhetherOrNotItExists)
{
    CTesseraExtension object;
    EXPECT_EQ(object.GetFontAwesomeFileName(), u"fontawesome-webfont.ttf");
    object.SetFontLibraryFolder(u"", u"/nonexistent/fa/");
    EXPECT_EQ(object.GetFontAwesomeFileName(), u"/nonexistent/fa/fontawesome-webfont.ttf");
}

// Works on the real font folders named by the two build macros instead of a scratch copy. Both
// macros must end in "/", because file names are appended to them directly.
TEST(AssembledFontLibrary, HoldsThePinnedFonts)
{
    CTesseraExtension object;
    const CString library = CString::FromUtf8(BRINDLE_FONT_LIBRARY_FOLDER);
    const CString fontAwesome = CString::FromUtf8(BRINDLE_FONTAWESOME_FOLDER);
    object.SetFontLibraryFolder(library, fontAwesome);
    EXPECT_EQ(object.GetIconFontFileName(u"Material Icons"),
              library + u"Material Icons/MaterialIcons-Regular.ttf");
    // Reads the titles straight from the files, past the table, which is why Font Awesome appears
    // as "FontAwesome Regular" here and as "FontAwesome" in the table test.
    EXPECT_EQ(ReadFontTitle(object.GetIconFontFileName(u"Material Icons")), u"Material Icons");
    EXPECT_EQ(ReadFontTitle(object.GetFontAwesomeFileName()), u"FontAwesome Regular");
    // The SVG font and the icon map have to lie beside the TrueType file.
    for (const char* file :
         {"Material Icons/MaterialIcons-Regular.svg", "Material Icons/MaterialIcons-Regular.ijmap"})
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string(BRINDLE_FONT_LIBRARY_FOLDER) + file))
            << file;
    EXPECT_TRUE(std::filesystem::is_regular_file(std::string(BRINDLE_FONTAWESOME_FOLDER) +
                                                 "fontawesome-webfont.svg"));
}
