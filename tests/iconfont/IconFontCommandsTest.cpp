/*
 * Checks the text lists made from an extension object: the fonts on offer, the family and file of
 * each, and the icons of one font. Fields are parted by tabs, and a field without a value stays
 * empty while its tab remains. The lists depend on the library folder set on the object
 * beforehand.
 */
#include "iconfont/IconFontCommands.h"
#include "FontLibraryFolder.h"
#include "extension/TesseraExtension.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
std::vector<CString> Lines(const CStringArray& list)
{
    return std::vector<CString>(list.begin(), list.end());
}
} // namespace

// Font Awesome leads the list even without a library or with a missing one. Loose files and the
// folder "_private" are left out, and "Set v1.5" loses what follows its dot, as a file name would
// lose its extension.
TEST(ListIconFonts, FontAwesomeThenTheLibraryFoldersByTitle)
{
    FontLibraryFolder library;
    library.AddFolder("Set v1.5");
    library.AddFolder("Linea Arrows");
    library.AddFolder("_private");
    library.AddFile("loose.ttf", "");
    CTesseraExtension object;
    EXPECT_EQ(Lines(ListIconFonts(object)), std::vector<CString>{u"Font Awesome"});
    object.SetFontLibraryFolder(library.Folder(), u"");
    EXPECT_EQ(Lines(ListIconFonts(object)),
              (std::vector<CString>{u"Font Awesome", u"Linea Arrows", u"Set v1"}));
    object.SetFontLibraryFolder(library.Folder() + u"missing/", u"");
    EXPECT_EQ(Lines(ListIconFonts(object)), std::vector<CString>{u"Font Awesome"});
}

// "Empty" holds no font file, so its family falls back to its own name and its line ends in a tab.
TEST(DescribeIconFonts, NameFamilyAndFileOfEachFont)
{
    FontLibraryFolder library;
    library.CopyFile(FontAwesomeFont(), "Awesome Copy/webfont.ttf");
    library.AddFolder("Empty");
    CTesseraExtension object;
    object.SetFontLibraryFolder(library.Folder(), u"/fa/");
    EXPECT_EQ(Lines(DescribeIconFonts(object)),
              (std::vector<CString>{u"Font Awesome\tFontAwesome\t/fa/fontawesome-webfont.ttf",
                                    u"Awesome Copy\tFontAwesome Regular\t" + library.Folder() +
                                        u"Awesome Copy/webfont.ttf",
                                    u"Empty\tEmpty\t"}));
}

// "FontAwesome" without the blank reaches the built-in table here, although GetIconFontMap does
// not take that spelling.
TEST(DescribeIcons, NameAndCharacterOfEachIcon)
{
    FontLibraryFolder library;
    library.CopyFile(IconMapFixture("codes-map.json"), "Codes/font.json");
    CTesseraExtension object;
    object.SetFontLibraryFolder(library.Folder(), u"");

    std::vector<CString> fontAwesome = Lines(DescribeIcons(object, u"FontAwesome"));
    ASSERT_EQ(fontAwesome.size(), 636u);
    EXPECT_EQ(fontAwesome[0], u"500px\tU+F26E");
    std::vector<CString> material = Lines(DescribeIcons(object, u"Material Icons"));
    ASSERT_EQ(material.size(), 932u);
    EXPECT_EQ(material[0], u"3d rotation\tU+E84D");

    // Codes become characters before they are written: the one-character code "A" gives U+0041,
    // and a code without hex digits leaves nothing after the tab.
    std::vector<CString> codes = Lines(DescribeIcons(object, u"Codes"));
    ASSERT_EQ(codes.size(), 12u);
    EXPECT_EQ(codes[0], u"hex\tU+E900");
    EXPECT_EQ(codes[1], u"single\tU+0041");
    EXPECT_EQ(codes[6], u"no digits\t");
    // No such folder exists, so the list starts with the first keyboard character.
    EXPECT_EQ(Lines(DescribeIcons(object, u"No Map"))[0], u"a\tU+0061");
}
