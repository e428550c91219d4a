// Icon outlines from the real pinned fonts, checked against fontTools' reading of the same glyphs
// (tests/data/iconfont/outlines.txt, written by tools/gen_outline_expectations.py).
#include "FontLibraryFolder.h"
#include "extension/TesseraExtension.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>

namespace
{
// Path data by "font code", as "fontawesome f07b".
std::map<std::string, std::string> ReadExpectedOutlines()
{
    std::ifstream in(IconMapFixture("outlines.txt"));
    std::map<std::string, std::string> outlines;
    for (std::string line; std::getline(in, line);)
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string font, code, quoted;
        std::getline(fields, font, '\t');
        std::getline(fields, code, '\t');
        std::getline(fields, quoted);
        outlines[font + " " + code] = quoted.substr(1, quoted.size() - 2);
    }
    return outlines;
}

const std::map<std::string, std::string>& Expected()
{
    static const std::map<std::string, std::string> outlines = ReadExpectedOutlines();
    return outlines;
}

// The expected path data of a glyph, or "" for no icon.
CString Outline(const std::string& glyph)
{
    if (glyph.empty())
        return {};
    auto found = Expected().find(glyph);
    if (found == Expected().end())
        ADD_FAILURE() << "no expected outline for " << glyph << " in outlines.txt";
    return found == Expected().end() ? CString() : CString::FromUtf8(found->second);
}

struct OutlineCase
{
    const char16_t* iconFont;
    const char16_t* iconName;
    std::string glyph; // "font code" in outlines.txt, or "" for an empty result
};

class IconOutline : public testing::Test
{
protected:
    IconOutline()
    {
        object.SetFontLibraryFolder(library.Folder(), CString::FromUtf8(BRINDLE_FONTAWESOME_FOLDER));
    }

    void Check(const OutlineCase& c)
    {
        object.m_strIconFont = c.iconFont;
        EXPECT_EQ(object.GetIconSVG(c.iconName), Outline(c.glyph))
            << CString(c.iconFont).ToUtf8() << " / " << CString(c.iconName).ToUtf8();
    }

    FontLibraryFolder library;
    CTesseraExtension object;
};
} // namespace

TEST_F(IconOutline, BuiltInTablesChooseTheCharacter)
{
    library.CopyFile(MaterialIconsFont(), "Material Icons/MaterialIcons-Regular.ttf");
    const OutlineCase cases[] = {
        {u"Font Awesome", u"folder", "fontawesome f07b"}, // the default icons
        {u"Font Awesome", u"file", "fontawesome f15b"},
        {u"FontAwesome", u"home", "fontawesome f015"},
        {u"Font Awesome", u"Folder", ""}, // names match exactly
        {u"Font Awesome", u"no-such-icon", ""},
        {u"Material Icons", u"folder", "material e2c7"},
        {u"Material Icons", u"home", "material e88a"},
        {u"Material Icons", u"no such icon", "material e88a"}, // "home" stands in
    };
    for (const OutlineCase& c : cases)
        Check(c);
}

TEST_F(IconOutline, LibraryFontsChooseThroughTheirMap)
{
    library.CopyFile(FontAwesomeFont(), "Mapped/icons.ttf");
    library.CopyFile(IconMapFixture("outline-map.json"), "Mapped/icons.json");
    library.CopyFile(MaterialIconsFont(), "Keys Only/MaterialIcons-Regular.ttf");
    library.CopyFile(MaterialIconsFont(), "Glyphicons Halflings/glyphicons.ttf");
    const OutlineCase cases[] = {
        {u"Mapped", u"home", "fontawesome f015"},
        {u"Mapped", u"Home", "fontawesome f100"},  // case counts: no entry, so U+F100
        {u"Mapped", u"heart", "fontawesome f004"}, // the first of two entries decides
        {u"Mapped", u"zero", ""},                  // "00" reads as no character
        {u"Mapped", u"digit", ""},                 // the character "0", which the font lacks
        {u"Keys Only", u"a", "material 0061"},     // no map: the keyboard characters
        {u"Keys Only", u"A", ""},                  // the font has no glyph for "A"
        {u"Glyphicons Halflings", u"e001", "material e001"},
        {u"Glyphicons Halflings", u"002a", ""}, // U+002A, which this font lacks
        {u"Not In The Library", u"home", ""},   // no font file
    };
    for (const OutlineCase& c : cases)
        Check(c);
}

TEST_F(IconOutline, MissingFontFileGivesNothing)
{
    object.SetFontLibraryFolder(library.Folder(), library.Folder());
    Check({u"Font Awesome", u"folder", ""});
    library.AddFile("fontawesome-webfont.ttf", "not a font");
    Check({u"Font Awesome", u"folder", ""});
}

// How figures end shows in the text: "Z " after a closing line, nothing after a last curve, and
// " Z " before the next "M" after a curve.
TEST(IconOutlineText, FiguresClosedByLinesAndByCurves)
{
    struct Case
    {
        std::string glyph;
        const char16_t* end;
        int closings;
    };
    const Case cases[] = {
        {"fontawesome f048", u"L761 79Z ", 1},        // one figure, closed by a line
        {"fontawesome f111", u"833 220, 872 286", 0}, // one figure, closed by a curve
    };
    for (const Case& c : cases)
    {
        CString text = Outline(c.glyph);
        std::u16string_view end(c.end);
        EXPECT_EQ(text.View().substr(text.GetLength() - end.size()), end) << c.glyph;
        EXPECT_EQ(std::count(text.View().begin(), text.View().end(), u'Z'), c.closings) << c.glyph;
    }
    EXPECT_NE(Outline("fontawesome f10c").Find(u"238 Z M872 286"), -1) << "closed by a curve, then another";
    EXPECT_NE(Outline("fontawesome f15b").Find(u"Z  M"), -1) << "closed by a line, then another";
}

TEST(SvgFontGlyph, GlyphsOfTheSvgFontsAsStored)
{
    CTesseraExtension object;
    object.SetFontLibraryFolder(CString::FromUtf8(BRINDLE_FONT_LIBRARY_FOLDER),
                                CString::FromUtf8(BRINDLE_FONTAWESOME_FOLDER));
    struct Case
    {
        bool material;
        const char16_t* name;
        const char16_t* path;
        int unitsPerEm; // -1: left as it was
        int advance;
    };
    const Case cases[] = {
        {false, u"folder",
         u"M1664 928v-704q0 -92 -66 -158t-158 -66h-1216q-92 0 -158 66t-66 158v960q0 92 66 158t158 66h320q92 "
         u"0 158 -66t66 -158v-32h672q92 0 158 -66t66 -158z",
         1792, 1536},
        {false, u"Folder", u"", -1, -1}, // not a row of the table
        {true, u"folder",
         u"M213 427l43 -43h171c23 0 42 -20 42 -43v-213c0 -23 -19 -43 -42 -43h-342c-23 0 -42 20 -42 43v256c0 "
         u"23 19 43 42 43h128z",
         512, 512},
        // The row's blank matches the glyph name's "_".
        {true, u"folder open",
         u"M427 128v213h-342v-213h342zM427 384c23 0 42 -20 42 -43v-213c0 -23 -19 -43 -42 -43h-342c-23 0 -42 "
         u"20 -42 43v256c0 23 19 43 42 43h128l43 -43h171z",
         512, 512},
        {true, u"Folder", u"", -1, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CString(c.name).ToUtf8());
        int unitsPerEm = -1, advance = -1;
        CString path = c.material ? object.GetMaterialIconSVG(c.name, unitsPerEm, advance)
                                  : object.GetFontAwesomeSVG(c.name, unitsPerEm, advance);
        EXPECT_EQ(path, c.path);
        EXPECT_EQ(unitsPerEm, c.unitsPerEm);
        EXPECT_EQ(advance, c.advance);
    }
}

TEST(SvgFontGlyph, MissingFileGivesNothing)
{
    CTesseraExtension object;
    int unitsPerEm = -1, advance = -1;
    EXPECT_EQ(object.GetFontAwesomeSVG(u"folder", unitsPerEm, advance), u"");
    EXPECT_EQ(object.GetMaterialIconSVG(u"folder", unitsPerEm, advance), u"");
    EXPECT_EQ(unitsPerEm, -1);
    EXPECT_EQ(advance, -1);
}
