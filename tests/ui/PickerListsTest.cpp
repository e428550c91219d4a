/*
 * Runs the list controls and the arithmetic that sizes them through tables of cases, mostly
 * against one control per test. Density scaling comes first, since the icon item heights and glyph
 * cells asserted after it are scaled lengths. The combo box tests fill a list, then drive its
 * search, typing, placement and sorting. The font test reads the families fontconfig knows, so it
 * depends on the fonts installed on the machine.
 */
#include "platform/StandInBackend.h"

#include "ui/ControlIds.h"
#include "ui/FontCombobox.h"
#include "ui/IconComboBox.h"
#include "ui/ScaleToDpi.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <set>

namespace
{
TEST(ScaleToDpiTest, ScalesFromNinetySixDotsPerInch)
{
    struct Case
    {
        int n, dpi, expected;
    };
    // At 100 dpi 18 would scale to 18.75 but stays 18, and 72 and 105 leave the length alone too.
    // From 120 up the cases scale by dpi / 96: 18 gives 22.5, rounded to 23, and -1 gives -1.25,
    // rounded to -1.
    for (Case c : {Case{18, 96, 18}, Case{18, 100, 18}, Case{24, 105, 24}, Case{18, 120, 23},
                   Case{24, 120, 30}, Case{18, 144, 27}, Case{2, 144, 3}, Case{18, 72, 18},
                   // Negative lengths round as their opposites do: half away from zero.
                   Case{-18, 120, -23}, Case{-2, 144, -3}, Case{-1, 120, -1}, Case{-18, 100, -18}})
        EXPECT_EQ(ScaleToDpi(c.n, c.dpi), c.expected) << c.n << " at " << c.dpi;
}

TEST(IconItemLayoutTest, GlyphCellAndNameFollowTheDensity)
{
    struct Case
    {
        int dpi, height, glyphLeft, glyphRight, nameLeft;
    };
    RECT item{10, 40, 150, 64};
    // At 144 dpi the item is 24 * 1.5 = 36 high, the glyph starts 3 past the item's left edge of
    // 10 and is 27 wide, and the name follows after a gap of 6.
    for (Case c : {Case{96, 24, 12, 30, 34}, Case{100, 24, 12, 30, 34}, Case{144, 36, 13, 40, 46}})
    {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(GetIconItemHeight(c.dpi), c.height);
        ICONITEMLAYOUT layout = LayoutIconItem(item, c.dpi);
        EXPECT_EQ(layout.rcGlyph, (RECT{c.glyphLeft, 40, c.glyphRight, 64}));
        // The name keeps the item's width of 140 and is only moved right, so both its edges shift
        // by the same amount.
        EXPECT_EQ(layout.rcName, (RECT{c.nameLeft, 40, 150 + c.nameLeft - 10, 64}));
    }
}

TEST(IconComboBoxTest, ItemsAreMeasuredAtTheScreenDensity)
{
    StandInBackend backend;
    backend.dpi = 144;
    MessageLog page;
    page.CreateEx(0, u"", WS_POPUP, {0, 0, 400, 300}, nullptr, 0);
    CIconComboBox icons;
    icons.Create(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS, {0, 0, 120, 200}, &page,
                 IDC_FOLDER_ICON);
    icons.AddString(u"500px");
    icons.AddString(u"adjust");
    EXPECT_EQ(icons.GetItemHeight(0), 36);
    EXPECT_EQ(icons.GetItemHeight(1), 36);
    // Index -1 asks for the height of the field itself, which keeps the default while the items
    // grow.
    EXPECT_EQ(icons.GetItemHeight(-1), CComboBox::kDefaultItemHeight);
}

TEST(ComboBoxTest, PrefixSelectionSearchesAfterTheStartAndWraps)
{
    CComboBox list;
    list.Create(CBS_DROPDOWNLIST, {}, nullptr, 1);
    for (const WCHAR* name : {u"folder", u"folder-o", u"file", u"file-archive-o", u"Folder open"})
        list.AddString(name);
    struct Case
    {
        int start;
        const WCHAR* prefix;
        int found;
    };
    // The search ignores case and begins at the item after the start: from 4, the last item, it
    // wraps to 0. An empty prefix matches whichever item comes next.
    for (Case c : {Case{-1, u"FOLDER", 0}, Case{0, u"folder", 1}, Case{1, u"folder", 4},
                   Case{4, u"folder", 0}, Case{0, u"file", 2}, Case{-1, u"", 0}, Case{0, u"", 1}})
    {
        // No case expects item 3, so the selection check below cannot pass on a selection left
        // from before.
        list.SetCurSel(3);
        EXPECT_EQ(list.SelectString(c.start, c.prefix), c.found) << c.start;
        EXPECT_EQ(list.GetCurSel(), c.found);
    }
    list.SetCurSel(3);
    EXPECT_EQ(list.SelectString(-1, u"gear"), CB_ERR);
    EXPECT_EQ(list.GetCurSel(), 3); // a failed search leaves the selection
    EXPECT_EQ(list.FindStringExact(-1, u"FILE"), 2);
    // Only item 2 equals the text, so the search goes all the way round and ends on the item it
    // started after.
    EXPECT_EQ(list.FindStringExact(2, u"file"), 2);
    EXPECT_EQ(list.FindStringExact(-1, u"fil"), CB_ERR);
    EXPECT_EQ(list.SetCurSel(9), CB_ERR);
    EXPECT_EQ(list.GetCurSel(), CB_ERR);
}

TEST(ComboBoxTest, TypedCharactersFindTheNextItemByPrefix)
{
    CComboBox list;
    list.Create(CBS_DROPDOWNLIST, {}, nullptr, 1);
    for (const WCHAR* name : {u"file", u"file-o", u"film", u"folder", u"Folder open"})
        list.AddString(name);
    // The longest gap that still extends the typed text; one millisecond more and the character
    // starts a new text.
    constexpr unsigned kSoon = CComboBox::kTypingPause - 1;
    struct Key
    {
        WCHAR typed;
        unsigned after; // milliseconds after the key before
        int found;
    };
    struct Case
    {
        const char* name;
        int current;
        std::vector<Key> keys;
    };
    const Case cases[] = {
        {"one character goes to the next item with it", 0, {{u'f', 5000, 1}}},
        {"the same character again goes on, round the end", 3, {{u'F', 5000, 4}, {u'f', 5000, 0}}},
        {"quick characters extend the text from the current item", 0, {{u'f', 5000, 1}, {u'o', kSoon, 3}}},
        {"after a pause a character starts a new text", 0, {{u'f', 5000, 1}, {u'o', kSoon + 1, CB_ERR}}},
        {"a longer text keeps the current item when it still matches",
         0,
         {{u'f', 5000, 1}, {u'i', kSoon, 1}, {u'l', kSoon, 1}, {u'm', kSoon, 2}}},
        {"no selection searches from the top", CB_ERR, {{u'f', 5000, 0}}},
        {"a character no item begins with finds none", 0, {{u'x', 5000, CB_ERR}}},
    };
    // The list remembers the typed text between calls, so the clock runs on through all cases. The
    // 5000 before each first key must exceed the typing pause, or the key would extend the text of
    // the case before.
    unsigned time = 100000;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        int current = c.current;
        for (const Key& key : c.keys)
        {
            time += key.after;
            int found = list.FindTypedItem(current, key.typed, time);
            EXPECT_EQ(found, key.found) << static_cast<char>(key.typed);
            if (found != CB_ERR)
                current = found;
        }
    }
}

TEST(ComboBoxTest, OpenListGoesBelowTheFieldOrAboveItAndStaysOnTheScreen)
{
    constexpr SIZE kScreen{1024, 768};
    struct Case
    {
        const char* name;
        RECT field;
        int width, height;
        RECT expected;
    };
    // On the 768 high screen, a field ending at 721 leaves 47 below, so a list of 150 goes above,
    // from 550 to 700. A list of 600 fits neither the 447 below 321 nor the 300 above, so it goes
    // below, cut to 447. At the right edge, 950 + 180 passes 1024, so the left edge moves to 844.
    const Case cases[] = {
        {"below the field", {100, 100, 228, 121}, 180, 150, {100, 121, 280, 271}},
        {"above when only there it fits", {100, 700, 228, 721}, 180, 150, {100, 550, 280, 700}},
        {"below, shortened, when that side has more room",
         {100, 300, 228, 321},
         180,
         600,
         {100, 321, 280, 768}},
        {"beside the right edge", {950, 100, 1010, 121}, 180, 40, {844, 121, 1024, 161}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceDroppedList(c.field, c.width, c.height, kScreen), c.expected) << c.name;

    // The template's rectangle holds the field and the open list.
    CComboBox list;
    list.Create(CBS_DROPDOWNLIST, {0, 0, 128, 161}, nullptr, 1);
    // The control's height of 161 less the field's 21 leaves 140 for the list. After the move, 25
    // - 21 leaves only 4, and the minimum applies.
    EXPECT_EQ(list.GetDroppedHeight(21), 140);
    list.MoveWindow({0, 0, 128, 25});
    EXPECT_EQ(list.GetDroppedHeight(21), CComboBox::kDefaultItemHeight); // one item at least
}

TEST(ComboBoxTest, SortedListsInsertInOrderIgnoringCase)
{
    CComboBox list;
    list.Create(CBS_DROPDOWNLIST | CBS_SORT, {}, nullptr, 1);
    for (const WCHAR* name : {u"Verdana", u"arial", u"Verdana Pro", u"Courier", u"DejaVu Sans"})
        list.AddString(name);
    std::vector<CString> items;
    for (int i = 0; i < list.GetCount(); ++i)
        items.push_back(list.GetLBText(i));
    EXPECT_EQ(items,
              (std::vector<CString>{u"arial", u"Courier", u"DejaVu Sans", u"Verdana", u"Verdana Pro"}));
}

TEST(FontComboboxTest, ListsLatinFamiliesOnceAndLeavesOutSymbolFonts)
{
    // Font Awesome's characters all lie outside the Latin letters: a symbol font.
    ASSERT_TRUE(FcConfigAppFontAddFile(
        FcConfigGetCurrent(),
        reinterpret_cast<const FcChar8*>(BRINDLE_FONTAWESOME_PACKAGE_FONTS "fontawesome-webfont.ttf")));
    // Created after the font file was added to fontconfig's configuration, so that the missing
    // FontAwesome entry below shows filtering and not an unknown font.
    CFontCombobox fonts;
    fonts.Create(CBS_DROPDOWNLIST | CBS_SORT, {}, nullptr, IDC_FONT_FAMILY);
    std::set<CString> names;
    for (int i = 0; i < fonts.GetCount(); ++i)
    {
        CString name = fonts.GetLBText(i);
        EXPECT_NE(name.GetAt(0), u'@');
        EXPECT_TRUE(names.insert(name).second) << name.ToUtf8();
        if (i > 0)
        {
            EXPECT_LE(fonts.GetLBText(i - 1).CompareNoCase(name), 0);
        }
    }
    EXPECT_TRUE(names.contains(u"DejaVu Sans"));
    EXPECT_FALSE(names.contains(u"FontAwesome"));
}
} // namespace
