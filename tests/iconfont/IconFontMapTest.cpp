/*
 * Follows GetIconFontMap, which fills a list with "name|code" entries, through its sources in
 * order. The built-in tables come first, then a map file in the font's library folder, and last
 * the keyboard characters, which are added only if the list is still empty. Entries are appended,
 * so what a caller leaves in the list affects the result.
 */
#include "FontLibraryFolder.h"
#include "extension/TesseraExtension.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace
{
std::vector<CString> Entries(const CStringArray& list)
{
    return std::vector<CString>(list.begin(), list.end());
}

// Starts from an empty list, without which the keyboard fallback could not show.
std::vector<CString> MapOf(CTesseraExtension& object, const WCHAR* iconFont)
{
    CStringArray list;
    object.GetIconFontMap(iconFont, list);
    return Entries(list);
}

// The 94 keyboard characters, each as "c|c".
std::vector<CString> KeyboardEntries()
{
    // 26 small letters, 26 capitals and 10 digits, with 0 after 9, fill the places 0 to 61. The 32
    // symbols follow from place 62.
    std::u16string characters = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    for (char16_t symbol :
         {0x60, 0x2D, 0x3D, 0x5B, 0x5D, 0x5C, 0x3B, 0x27, 0x2C, 0x2E, 0x2F, 0x7E, 0x21, 0x40, 0x23, 0x24,
          0x25, 0x5E, 0x26, 0x2A, 0x28, 0x29, 0x5F, 0x2B, 0x7B, 0x7D, 0x7C, 0x3A, 0x22, 0x3C, 0x3E, 0x3F})
        characters += symbol;
    std::vector<CString> entries;
    for (WCHAR ch : characters)
        entries.push_back(CString(ch) + u"|" + CString(ch));
    return entries;
}

// What sample-map.json has to give, in this order. Two names may share a code, and an icon without
// a name keeps its entry. A "|" inside a name is not escaped, so "left|right|e903" looks like
// three fields to a reader that splits it.
const std::vector<CString> kSampleEntries = {
    u"home|e900",         u"house|e900",      u"folder|e901",       u"|e901",
    u"fish & chips|e902", u"left|right|e903", u"second block|e904",
};

class IconFontMapLibrary : public testing::Test
{
protected:
    IconFontMapLibrary() { object.SetFontLibraryFolder(library.Folder(), u""); }
    FontLibraryFolder library;
    CTesseraExtension object;
};
} // namespace

// No folder is set, so these entries come from the tables. The last places, 635 and 931, are
// checked along with the first to catch a table that is cut short or reordered.
TEST(BuiltInIconFontMap, TablesGiveOneEntryPerRow)
{
    CTesseraExtension object;
    std::vector<CString> fontAwesome = MapOf(object, u"Font Awesome");
    ASSERT_EQ(fontAwesome.size(), 636u);
    EXPECT_EQ(fontAwesome[0], u"500px|f26e");
    EXPECT_EQ(fontAwesome[1], u"adjust|f042");
    EXPECT_EQ(fontAwesome[635], u"youtube-square|f166");

    std::vector<CString> material = MapOf(object, u"Material Icons");
    ASSERT_EQ(material.size(), 932u);
    EXPECT_EQ(material[0], u"3d rotation|e84d");
    EXPECT_EQ(material[931], u"zoom out map|e56b");
}

// The map file is put there to be ignored: the built-in set wins over the folder of the same name.
// Its icons have no names, so the code stands in both fields.
TEST_F(IconFontMapLibrary, GlyphiconsByNameWithoutRegardToCase)
{
    library.CopyFile(IconMapFixture("sample-map.json"), "Glyphicons Halflings/map.json");
    for (const WCHAR* name : {u"GLYPHICONS HALFLINGS", u"Glyphicons Halflings", u"glyphicons halflings"})
    {
        std::vector<CString> entries = MapOf(object, name);
        ASSERT_EQ(entries.size(), 260u) << CString(name).ToUtf8();
        EXPECT_EQ(entries[0], u"002a|002a");
        EXPECT_EQ(entries[2], u"20ac|20ac");
        EXPECT_EQ(entries[259], u"e260|e260");
    }
    std::vector<CString> entries = MapOf(object, u"Glyphicons Halflings");
    // A code that occurs twice in the set is listed twice; duplicates are not removed.
    EXPECT_EQ(std::count(entries.begin(), entries.end(), CString(u"00a5|00a5")), 2);
}

TEST_F(IconFontMapLibrary, NamesThatAreNoBuiltInSetGoToTheDisk)
{
    // Only the exact names take the tables; these have no folder, so they get the keyboard.
    for (const WCHAR* name : {u"FontAwesome", u"font awesome", u"material icons", u"Material Icons ", u""})
        EXPECT_EQ(MapOf(object, name), KeyboardEntries()) << CString(name).ToUtf8();
}

// A .json name is looked for before an .ijmap one, whatever its case, and finding one settles the
// matter. If that file cannot be parsed, or is really a folder, the .ijmap is not tried and the
// keyboard follows. A folder is still passed over in favour of a later .json file.
TEST_F(IconFontMapLibrary, MapFileOfTheFontFolder)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<const char*, std::string>> files; // fixture ("" for a folder), target
        std::vector<CString> expected;
    };
    // Also expected from the same fixture under the name a.json, since both extensions are read in
    // the same format.
    const std::vector<CString> fromIjmap = {u"from ijmap|f001"};
    const Case cases[] = {
        {"Json Map", {{"sample-map.json", "font.json"}}, kSampleEntries},
        {"Upper Case Extension", {{"sample-map.json", "FONT.JSON"}}, kSampleEntries},
        {"Only Ijmap", {{"other-map.ijmap", "font.ijmap"}}, fromIjmap},
        {"Json Before Ijmap",
         {{"sample-map.json", "font.json"}, {"other-map.ijmap", "font.ijmap"}},
         kSampleEntries},
        {"Invalid Json Before Ijmap",
         {{"unclosed-map.json", "font.json"}, {"other-map.ijmap", "font.ijmap"}},
         KeyboardEntries()},
        {"Json Folder Before Ijmap",
         {{"", "font.json"}, {"other-map.ijmap", "font.ijmap"}},
         KeyboardEntries()},
        {"Json Folder Then Json File", {{"", "a.json"}, {"sample-map.json", "b.json"}}, kSampleEntries},
        {"First Of Two Json Files",
         {{"other-map.ijmap", "a.json"}, {"sample-map.json", "b.json"}},
         fromIjmap},
        {"Icons Array", {{"icons-array.json", "font.json"}}, KeyboardEntries()},
        {"No Map", {}, KeyboardEntries()},
    };
    for (const Case& c : cases)
    {
        // Each folder gets a font as well, so falling back to the keyboard is due to the map
        // alone.
        library.CopyFile(MaterialIconsFont(), std::string(c.name) + "/font.ttf");
        for (const auto& [fixture, target] : c.files)
        {
            std::string relative = std::string(c.name) + "/" + target;
            // An empty fixture name asks for a folder with the target's name.
            if (*fixture)
                library.CopyFile(IconMapFixture(fixture), relative);
            else
                library.AddFolder(relative);
        }
    }
    for (const Case& c : cases)
        EXPECT_EQ(MapOf(object, CString::FromUtf8(c.name)), c.expected) << c.name;
}

// The map is searched for on its own and does not need the font file to be found first.
TEST_F(IconFontMapLibrary, FolderWithoutTrueTypeFileStillHasItsMap)
{
    library.CopyFile(IconMapFixture("sample-map.json"), "Map Only/map.json");
    EXPECT_EQ(object.GetIconFontFileName(u"Map Only"), u"");
    EXPECT_EQ(MapOf(object, u"Map Only"), kSampleEntries);
}

// The names keep the spelling of the map file: "3d Rotation" here, but "3d rotation" in the
// built-in table.
TEST_F(IconFontMapLibrary, RealMaterialIconsMap)
{
    library.CopyFile(MaterialIconsFont(), "Material Map/MaterialIcons-Regular.ttf");
    library.CopyFile(MaterialIconsMap(), "Material Map/MaterialIcons-Regular.ijmap");
    std::vector<CString> entries = MapOf(object, u"Material Map");
    ASSERT_EQ(entries.size(), 932u);
    EXPECT_EQ(entries[0], u"3d Rotation|e84d");
    EXPECT_EQ(entries[1], u"Ac Unit|eb3b");
    EXPECT_NE(std::find(entries.begin(), entries.end(), CString(u"Insert Drive File|e24d")), entries.end());
}

// One entry left by the caller is enough to suppress the keyboard, even for an unknown font. The
// second call adds to the same list and leaves the first entry in place.
TEST_F(IconFontMapLibrary, EntriesAlreadyInTheListStayAndStopTheFallback)
{
    CStringArray list;
    list.Add(u"kept|0041");
    object.GetIconFontMap(u"No Such Font", list);
    EXPECT_EQ(Entries(list), std::vector<CString>{u"kept|0041"});

    library.CopyFile(IconMapFixture("other-map.ijmap"), "Ijmap/font.ijmap");
    object.GetIconFontMap(u"Ijmap", list);
    EXPECT_EQ(Entries(list), (std::vector<CString>{u"kept|0041", u"from ijmap|f001"}));
}

// The places checked are the starts and ends of the groups and the characters that are easily
// garbled. The entry for "|" comes out as three bars, one of them the separator.
TEST(KeyboardFallback, NinetyFourCharactersInOrder)
{
    CTesseraExtension object;
    std::vector<CString> entries = MapOf(object, u"No Such Font");
    ASSERT_EQ(entries.size(), 94u);
    EXPECT_EQ(entries[0], u"a|a");
    EXPECT_EQ(entries[26], u"A|A");
    EXPECT_EQ(entries[52], u"1|1");
    EXPECT_EQ(entries[61], u"0|0");
    EXPECT_EQ(entries[62], u"`|`");
    EXPECT_EQ(entries[67], u"\\|\\");
    EXPECT_EQ(entries[88], u"|||");
    EXPECT_EQ(entries[90], u"\"|\"");
    EXPECT_EQ(entries[93], u"?|?");
    EXPECT_EQ(entries, KeyboardEntries());
}
