/*
 * Pins the built-in icon tables for Font Awesome, Material Icons and Glyphicons: row counts,
 * order, first and last codes. Some tests read the arrays directly, while others go through the
 * lookup functions and so also fix how an unknown name is answered. The counts 636 and 932 recur
 * as literals and loop limits, so adding or removing a row means changing several tests. One test
 * opens the font files with FreeType to check the codes against real glyphs.
 */
#include "iconfont/IconTables.h"
#include "FontLibraryFolder.h"

#include <algorithm>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string_view>

namespace
{
std::string Utf8(std::u16string_view text)
{
    return CString(text).ToUtf8();
}

// Exact, linear search: gives the first match, or -1 when there is none.
int RowIndex(const ICONENTRY* rows, int count, std::u16string_view name)
{
    for (int i = 0; i < count; ++i)
        if (name == rows[i].pszName)
            return i;
    return -1;
}

// Code points of `rows` that the font file has no glyph for.
std::vector<std::uint32_t> CodesWithoutGlyph(const std::filesystem::path& font, const ICONENTRY* rows,
                                             int count)
{
    FT_Library library;
    FT_Face face;
    EXPECT_EQ(FT_Init_FreeType(&library), 0);
    // FreeType selects a Unicode charmap on opening when the font has one, so table codes can be
    // looked up directly; index 0 then means that the font lacks the code.
    EXPECT_EQ(FT_New_Face(library, font.c_str(), 0, &face), 0);
    std::vector<std::uint32_t> missing;
    for (int i = 0; i < count; ++i)
        if (FT_Get_Char_Index(face, rows[i].nCode) == 0)
            missing.push_back(rows[i].nCode);
    // The face goes first: FT_Done_FreeType also destroys faces still open in the library, so the
    // reverse order would release this one twice.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return missing;
}
} // namespace

TEST(FontAwesomeTable, CountsNamesAndCodes)
{
    // Stops on a wrong count, since row 635 is read by index below.
    ASSERT_EQ(GetFontAwesomeIconCount(), 636);
    std::set<std::u16string_view> names;
    std::set<std::uint32_t> codes;
    for (const ICONENTRY& row : g_FontAwesomeIcons)
    {
        names.insert(row.pszName);
        codes.insert(row.nCode);
        EXPECT_EQ(row.nGroup, 0u) << Utf8(row.pszName);
        EXPECT_EQ(
            std::u16string_view(row.pszName).find_first_not_of(u"abcdefghijklmnopqrstuvwxyz0123456789-"),
            std::u16string_view::npos)
            << Utf8(row.pszName);
    }
    EXPECT_EQ(names.size(), 636u);
    // Names are unique but codes aren't. The three surplus rows come from the pairs
    // circle-thin/genderless, facebook/facebook-f and inr/rupee, which TellingRows checks.
    EXPECT_EQ(codes.size(), 633u);
    EXPECT_EQ(*codes.begin(), 0xF000u);
    EXPECT_EQ(*codes.rbegin(), 0xF2B4u);
    EXPECT_EQ(std::u16string_view(g_FontAwesomeIcons[0].pszName), u"500px");
    EXPECT_EQ(std::u16string_view(g_FontAwesomeIcons[635].pszName), u"youtube-square");
}

TEST(FontAwesomeTable, TellingRows)
{
    struct Case
    {
        const char16_t* name;
        char16_t code;
    };
    const Case cases[] = {
        {u"folder", 0xF07B},
        {u"folder-o", 0xF114},
        {u"folder-open", 0xF07C},
        {u"file", 0xF15B},
        {u"file-o", 0xF016},
        {u"file-text-o", 0xF0F6},
        {u"angle-double-left", 0xF100},
        {u"glass", 0xF000},
        {u"font-awesome", 0xF2B4},
        {u"circle-thin", 0xF1DB},
        {u"genderless", 0xF1DB}, // not the U+F22D of the style sheet
        {u"facebook", 0xF09A},
        {u"facebook-f", 0xF09A},
        {u"inr", 0xF156},
        {u"rupee", 0xF156},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFontAwesomeGlyph(c.name), CString(c.code)) << Utf8(c.name);
}

TEST(FontAwesomeTable, OrderIsOrdinalExceptSevenPlaces)
{
    // Each pair: a name, and the name the table places directly before it.
    const std::pair<const char16_t*, const char16_t*> placed[] = {
        {u"commenting", u"comments-o"},
        {u"commenting-o", u"commenting"},
        {u"edge", u"edit"},
        {u"font-awesome", u"forumbee"},
        {u"fort-awesome", u"font-awesome"},
        {u"hourglass-half", u"hourglass-start"},
        {u"hourglass-end", u"hourglass-half"},
        {u"openid", u"opera"},
        {u"refresh", u"registered"},
        {u"sign-language", u"sign-out"},
    };
    // Ten names make up seven places because some follow each other: commenting and commenting-o
    // form one run after comments-o. Ordinal order would put edge before edit, as g precedes t.
    std::set<std::u16string_view> moved;
    for (auto [name, before] : placed)
    {
        int at = RowIndex(g_FontAwesomeIcons, 636, name);
        // Rejects both -1 (no such row) and 0 (no row before it), so at - 1 is a valid index.
        ASSERT_GT(at, 0) << Utf8(name);
        EXPECT_EQ(std::u16string_view(g_FontAwesomeIcons[at - 1].pszName), before) << Utf8(name);
        moved.insert(name);
    }
    // With the ten names taken out, the other 626 have to be in ascending order.
    std::vector<std::u16string_view> rest;
    for (const ICONENTRY& row : g_FontAwesomeIcons)
        if (!moved.count(row.pszName))
            rest.push_back(row.pszName);
    EXPECT_TRUE(std::is_sorted(rest.begin(), rest.end()));
}

TEST(MaterialIconsTable, CountsNamesAndOrder)
{
    ASSERT_EQ(GetMaterialIconCount(), 932);
    std::set<std::uint32_t> codes;
    for (int i = 0; i < 932; ++i)
    {
        const ICONENTRY& row = g_MaterialIcons[i];
        codes.insert(row.nCode);
        EXPECT_LE(row.nGroup, 15u);
        EXPECT_EQ(std::u16string_view(row.pszName).find(u'_'), std::u16string_view::npos)
            << Utf8(row.pszName);
        // The first row has no predecessor. Strictly less also rules out duplicate names, so only
        // the codes need a set.
        if (i > 0)
        {
            EXPECT_LT(std::u16string_view(g_MaterialIcons[i - 1].pszName), std::u16string_view(row.pszName));
        }
    }
    EXPECT_EQ(codes.size(), 932u);
    EXPECT_EQ(*codes.begin(), 0xE000u);
    EXPECT_EQ(*codes.rbegin(), 0xEB4Cu);
    EXPECT_EQ(std::u16string_view(g_MaterialIcons[0].pszName), u"3d rotation");
    EXPECT_EQ(g_MaterialIcons[0].nCode, 0xE84Du);
    EXPECT_EQ(std::u16string_view(g_MaterialIcons[931].pszName), u"zoom out map");
    EXPECT_EQ(g_MaterialIcons[931].nCode, 0xE56Bu);
}

TEST(MaterialIconsTable, LookupsFallBackToHome)
{
    struct Case
    {
        const char16_t* name;
        std::uint32_t code;
    };
    // Names match exactly: an underscore for a blank, a capital, a trailing blank or an empty name
    // misses and yields 0xE88A. That is also the code of home, so a caller can't tell a miss from
    // a hit on that name.
    const Case cases[] = {
        {u"folder", 0xE2C7},
        {u"folder open", 0xE2C8},
        {u"insert drive file", 0xE24D},
        {u"description", 0xE873},
        {u"home", 0xE88A},
        {u"error", 0xE000},
        {u"spa", 0xEB4C},
        {u"signal cellular connected no internet 4 bar", 0xE1CD},
        {u"insert_drive_file", 0xE88A},
        {u"Folder", 0xE88A},
        {u"folder ", 0xE88A},
        {u"", 0xE88A},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(GetMaterialIconCode(c.name), c.code) << Utf8(c.name);
        EXPECT_EQ(GetMaterialIconGlyph(c.name), CString(char16_t(c.code))) << Utf8(c.name);
    }
    EXPECT_EQ(GetMaterialIconCode(nullptr), 0xE88Au);
}

TEST(FontAwesomeTable, MissingNamesGiveNothing)
{
    // A miss gives an empty string here, whereas the Material Icons lookup falls back to a glyph.
    for (const char16_t* name : {u"Folder", u"folder ", u"", u"house"})
        EXPECT_EQ(GetFontAwesomeGlyph(name), u"") << Utf8(name);
    EXPECT_EQ(GetFontAwesomeGlyph(nullptr), u"");
}

TEST(BuiltInTables, EveryCodeHasAGlyphInItsFont)
{
    // Comparing with an empty list makes a failure print the codes that lack a glyph.
    EXPECT_EQ(CodesWithoutGlyph(FontAwesomeFont(), g_FontAwesomeIcons, 636), std::vector<std::uint32_t>{});
    EXPECT_EQ(CodesWithoutGlyph(MaterialIconsFont(), g_MaterialIcons, 932), std::vector<std::uint32_t>{});
}

TEST(GlyphiconsCodes, OrderAndOddPlaces)
{
    ASSERT_EQ(std::size(g_GlyphiconsCodes), 260u);
    const std::vector<std::uint16_t> start(g_GlyphiconsCodes, g_GlyphiconsCodes + 9);
    EXPECT_EQ(start, (std::vector<std::uint16_t>{0x2A, 0x2B, 0x20AC, 0x2212, 0x2601, 0x2709, 0x270F, 0xE001,
                                                 0xE002}));
    EXPECT_EQ(g_GlyphiconsCodes[259], 0xE260);
    // Two fewer than the 260 entries, because 0x00A5 and 0x20BD each stand twice, as the run after
    // 0xE227 shows.
    EXPECT_EQ(std::set<std::uint16_t>(std::begin(g_GlyphiconsCodes), std::end(g_GlyphiconsCodes)).size(),
              258u);

    // Gives the entries directly after the first occurrence of code; code and count have to be
    // chosen so that they stay inside the table.
    auto following = [](std::uint16_t code, size_t count)
    {
        const std::uint16_t* at = std::find(std::begin(g_GlyphiconsCodes), std::end(g_GlyphiconsCodes), code);
        EXPECT_NE(at, std::end(g_GlyphiconsCodes)) << std::hex << code;
        return std::vector<std::uint16_t>(at + 1, at + 1 + count);
    };
    // Other symbols stand where a code of the run is left out: 0x26FA in place of 0xE217, 0xF8FF
    // of 0xE220 and 0x231B of 0xE222.
    EXPECT_EQ(following(0xE216, 2), (std::vector<std::uint16_t>{0x26FA, 0xE218}));
    EXPECT_EQ(following(0xE219, 4), (std::vector<std::uint16_t>{0xF8FF, 0xE221, 0x231B, 0xE223}));
    EXPECT_EQ(following(0xE227, 5), (std::vector<std::uint16_t>{0x00A5, 0x00A5, 0x20BD, 0x20BD, 0xE230}));
    // The numbering steps as if the hex digits were decimal: 0xE009 is followed by 0xE010, and
    // 0xE00A doesn't occur.
    EXPECT_EQ(following(0xE003, 1), std::vector<std::uint16_t>{0xE005});
    EXPECT_EQ(following(0xE009, 1), std::vector<std::uint16_t>{0xE010});
    EXPECT_EQ(following(0xE097, 1), std::vector<std::uint16_t>{0xE101});

    for (std::uint16_t absent : {0xE004, 0xE061, 0xE098, 0xE099, 0xE100, 0xE147, 0xE196, 0xE207, 0xE208,
                                 0xE217, 0xE220, 0xE222, 0xE228, 0xE229, 0xE00A, 0xE0FF})
        EXPECT_EQ(std::count(std::begin(g_GlyphiconsCodes), std::end(g_GlyphiconsCodes), absent), 0)
            << std::hex << absent;
}
