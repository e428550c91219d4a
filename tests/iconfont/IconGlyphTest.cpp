/*
 * Follows GetIconFontGlyph from an icon name to the character that draws it. It goes through the
 * entries of GetIconFontMap, compares names without regard to case and turns the code field of the
 * first match into a character. Results are kept in m_mapGlyphCache under "font|name", and a
 * cached key is answered without reading the map again. A name that is not found gives an empty
 * text and leaves no trace in the cache.
 */
#include "FontLibraryFolder.h"
#include "extension/TesseraExtension.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{
class IconGlyphLibrary : public testing::Test
{
protected:
    IconGlyphLibrary() { object.SetFontLibraryFolder(library.Folder(), u""); }

    // Returns the path of the map, not of the font, so that a test can move the map away.
    std::filesystem::path AddSampleFont(const std::string& name)
    {
        library.CopyFile(MaterialIconsFont(), name + "/font.ttf");
        return library.CopyFile(IconMapFixture("sample-map.json"), name + "/font.json");
    }

    FontLibraryFolder library;
    CTesseraExtension object;
};
} // namespace

// The lookup ignores case but the cache key does not, so "home", "Home" and "HOME" take three
// places. "left" is found, and cached with an empty text because "right" is no hex number;
// "left|right" matches no name and is missing from the cache.
TEST_F(IconGlyphLibrary, NamesMatchWithoutRegardToCaseAndAreCachedAsGiven)
{
    AddSampleFont("Sample");
    for (const WCHAR* name : {u"home", u"Home", u"HOME", u"house"})
        EXPECT_EQ(object.GetIconFontGlyph(u"Sample", name), CString(u'\xE900')) << CString(name).ToUtf8();
    EXPECT_EQ(object.GetIconFontGlyph(u"Sample", u"fish & chips"), CString(u'\xE902'));
    // A name holding "|" is cut at it when read back: "left" finds the code field "right".
    EXPECT_EQ(object.GetIconFontGlyph(u"Sample", u"left"), u"");
    EXPECT_EQ(object.GetIconFontGlyph(u"Sample", u"left|right"), u"");

    std::vector<std::pair<CString, CString>> cache(object.m_mapGlyphCache.begin(),
                                                   object.m_mapGlyphCache.end());
    // Listed in key order, capitals before small letters, and not in the order of the lookups.
    const std::vector<std::pair<CString, CString>> expected = {
        {u"Sample|HOME", u"\xE900"}, {u"Sample|Home", u"\xE900"},  {u"Sample|fish & chips", u"\xE902"},
        {u"Sample|home", u"\xE900"}, {u"Sample|house", u"\xE900"}, {u"Sample|left", u""},
    };
    EXPECT_EQ(cache, expected);
}

TEST_F(IconGlyphLibrary, CachedLookupsDoNotReadTheMapAgain)
{
    std::filesystem::path map = AddSampleFont("Sample");
    ASSERT_EQ(object.GetIconFontGlyph(u"Sample", u"home"), CString(u'\xE900'));
    // The new ending hides the file from the search for a map, while the font stays.
    std::filesystem::rename(map, map.string() + ".gone");
    EXPECT_EQ(object.GetIconFontGlyph(u"Sample", u"home"), CString(u'\xE900'));
    // A key not yet cached reads the folder again, which now offers only the keyboard.
    EXPECT_EQ(object.GetIconFontGlyph(u"Sample", u"Home"), u"");
    EXPECT_EQ(object.GetIconFontGlyph(u"Sample", u"q"), u"q");

    // The cache belongs to the object, so a new one has to read the folder and finds no "home".
    CTesseraExtension fresh;
    fresh.SetFontLibraryFolder(library.Folder(), u"");
    EXPECT_EQ(fresh.GetIconFontGlyph(u"Sample", u"home"), u"");
}

// The first lookup sees only the keyboard, which has no "home". Were that miss remembered, the
// font added afterwards would never be noticed by this object.
TEST_F(IconGlyphLibrary, MissesAreNotCached)
{
    EXPECT_EQ(object.GetIconFontGlyph(u"Later", u"home"), u"");
    EXPECT_TRUE(object.m_mapGlyphCache.IsEmpty());
    AddSampleFont("Later");
    EXPECT_EQ(object.GetIconFontGlyph(u"Later", u"home"), CString(u'\xE900'));
}

// A code of one character is taken literally; a longer one is read as a hex number, of which the
// low 16 bits count. So 1e901 becomes U+E901, and -1 becomes U+FFFF. The number 0 gives an empty
// text.
TEST_F(IconGlyphLibrary, CodeFieldToCharacter)
{
    library.CopyFile(IconMapFixture("codes-map.json"), "Codes/font.json");
    struct Case
    {
        const char16_t* name;
        CString glyph;
    };
    const Case cases[] = {
        {u"hex", CString(u'\xE900')},
        {u"single", u"A"},                 // one character is the character itself
        {u"digit", u"0"},                  // even a digit
        {u"prefixed", u"A"},               // "0x41"
        {u"blank", u"B"},                  // " 42"
        {u"trailing", u"C"},               // "43zz": reading stops at the first other character
        {u"no digits", u""},               // "zz" reads as 0
        {u"zero", u""},                    // "00"
        {u"wide", CString(u'\xE901')},     // "1e901": the low 16 bits
        {u"negative", CString(u'\xFFFF')}, // "-1"
        {u"huge", CString(u'\xFFFF')},     // saturates at the largest 32-bit long
        {u"empty", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(object.GetIconFontGlyph(u"Codes", c.name), c.glyph) << CString(c.name).ToUtf8();
    // A glyph that is empty looks like a miss to the caller; only the cache tells that the name
    // was found.
    CString cached;
    ASSERT_TRUE(object.m_mapGlyphCache.Lookup(u"Codes|zero", cached)) << "an empty text is cached too";
    EXPECT_EQ(cached, u"");
}

// An unknown font offers the keyboard characters, and the first match wins, so "A" gets the small
// "a". "|" cannot be found, because its entry splits into empty fields.
TEST_F(IconGlyphLibrary, KeyboardFallback)
{
    struct Case
    {
        const char16_t* name;
        CString glyph;
    };
    const Case cases[] = {
        {u"a", u"a"}, {u"A", u"a"},              // the entry "a|a" comes first
        {u"0", u"0"}, {u"?", u"?"}, {u"|", u""}, // "|||" reads as two empty fields
        {u"", u""},                              // ...so the empty name finds it, with an empty code
        {u"ab", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(object.GetIconFontGlyph(u"No Map", c.name), c.glyph) << CString(c.name).ToUtf8();
    CString cached;
    // The empty name was found and is cached under a key that ends in the separator. The other two
    // were misses.
    EXPECT_TRUE(object.m_mapGlyphCache.Lookup(u"No Map|", cached));
    EXPECT_FALSE(object.m_mapGlyphCache.Lookup(u"No Map||", cached));
    EXPECT_FALSE(object.m_mapGlyphCache.Lookup(u"No Map|ab", cached));
}

// Both fonts are asked for "home" in turn: with the icon name alone as the key, the second would
// get the first one's glyph.
TEST_F(IconGlyphLibrary, KeysKeepFontsApart)
{
    AddSampleFont("One");
    library.CopyFile(IconMapFixture("other-map.ijmap"), "Two/font.ijmap");
    EXPECT_EQ(object.GetIconFontGlyph(u"One", u"home"), CString(u'\xE900'));
    EXPECT_EQ(object.GetIconFontGlyph(u"Two", u"home"), u"");
    EXPECT_EQ(object.GetIconFontGlyph(u"Two", u"From IJMAP"), CString(u'\xF001'));
}

// Without a library folder the built-in tables still answer. Case is ignored here too, so "FOLDER"
// is found, whereas GetIconSVG wants the exact name.
TEST(IconGlyph, BuiltInTablesThroughTheMap)
{
    CTesseraExtension object;
    EXPECT_EQ(object.GetIconFontGlyph(u"Font Awesome", u"FOLDER"), CString(u'\xF07B'));
    EXPECT_EQ(object.GetIconFontGlyph(u"Material Icons", u"Insert Drive File"), CString(u'\xE24D'));
    EXPECT_EQ(object.GetIconFontGlyph(u"Glyphicons Halflings", u"e001"), CString(u'\xE001'));
    EXPECT_EQ(object.GetIconFontGlyph(u"Font Awesome", u"no-such-icon"), u"");
}
