// The property sheet from the keyboard, without a display: the keys arrive as the toolkit
// delivers them (DispatchInput, with the modifier keys held). And where the sheet opens.
#include "SheetBackend.h"

#include "extension/TesseraExtension.h"
#include "platform/window/Edit.h"
#include "ui/ControlIds.h"
#include "ui/PropertiesDlg.h"
#include "ui/StylePage.h"

#include <gtest/gtest.h>

namespace
{
// These ids belong to the sheet itself and not to a page, so the tests look a control up in the
// sheet first and then in the page.
constexpr int kTabRow = 0x3020;
constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kHelp = 9;

// The message names no window, so the sheet itself has to route the key to the focused control or
// act on it. The modifiers travel in the message's last member, and 0 means that none is held.
void Key(CPropertySheet& sheet, UINT key, UINT keyState = 0)
{
    MSG msg{nullptr, WM_KEYDOWN, key, 0, {0, 0}, keyState};
    sheet.DispatchInput(msg);
}

// Gives -1 when nothing has the focus, so a lost focus shows up as a plain mismatch in the
// comparisons.
int FocusedId()
{
    CWnd* focus = CWnd::GetFocus();
    return focus ? focus->GetDlgCtrlID() : -1;
}

// The backend is declared before the extension object, so it is constructed first and destroyed
// last, and the dialog templates are there for as long as the object can open a sheet.
class SheetKeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With a library folder the icon font list is enabled, and so a tab stop.
        object.m_strFontLibraryFolder = u"/nowhere/";
    }
    // Properties() opens the sheet, and the backend's RunModalLoop calls the script in place of a
    // real loop. The script has to close the sheet itself, by a button or a key.
    void Run(const std::function<void(CPropertySheet&)>& script)
    {
        backend.script = script;
        object.Properties(nullptr);
    }

    SheetBackend backend;
    CTesseraExtension object;
};

TEST_F(SheetKeysTest, TabAndShiftTabGoThroughTheControlsInTemplateOrder)
{
    struct Case
    {
        int page;
        std::vector<int> order; // from the control focused when the page opens, round to it
    };
    // After a page's own controls come the sheet's buttons and the tab row, and from there the
    // focus goes round to the first control. The first page has 8 stops, the second 25.
    const Case cases[] = {
        {0, {IDC_FOLDER, IDC_FILE_TYPES, IDC_TARGET, IDC_EXPAND_TREE, kOk, kCancel, kHelp, kTabRow}},
        {1,
         {IDC_FONT_FAMILY,
          IDC_FONT_SIZE,
          IDC_BACKGROUND_COLOR,
          IDC_BORDER_COLOR,
          IDC_BORDER_WIDTH,
          IDC_FOLDER_COLOR,
          IDC_FOLDER_STYLE,
          IDC_FILE_COLOR,
          IDC_FILE_STYLE,
          IDC_LINE_COLOR,
          IDC_OVERFLOW,
          IDC_LINE_HEIGHT,
          IDC_TEXT_INDENT,
          IDC_SUBLEVEL_INDENT,
          IDC_PADDING,
          IDC_FILE_ICON,
          IDC_FOLDER_ICON,
          IDC_FOLDER_ICON_COLOR,
          IDC_ICON_FONT,
          IDC_FILE_ICON_COLOR,
          IDC_ICON_SIZE,
          kOk,
          kCancel,
          kHelp,
          kTabRow}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.page);
        Run(
            [&](CPropertySheet& sheet)
            {
                ASSERT_TRUE(sheet.SetActivePage(c.page));
                // The list starts with the control focused before any key. On the first page 8
                // presses make 9 entries, with IDC_FOLDER both first and last.
                std::vector<int> forward{FocusedId()};
                for (size_t i = 0; i < c.order.size(); ++i)
                {
                    Key(sheet, VK_TAB);
                    forward.push_back(FocusedId());
                }
                std::vector<int> expected = c.order;
                expected.push_back(c.order.front());
                EXPECT_EQ(forward, expected);

                // The forward round ended on the first control, so the way back starts there too,
                // and the expected list begins and ends with the same id in either direction.
                std::vector<int> backward{FocusedId()};
                for (size_t i = 0; i < c.order.size(); ++i)
                {
                    Key(sheet, VK_TAB, KEYSTATE_SHIFT);
                    backward.push_back(FocusedId());
                }
                // Reversed in place, so this has to follow the forward comparison.
                std::reverse(expected.begin(), expected.end());
                EXPECT_EQ(backward, expected);
                sheet.PressButton(PSBTN_CANCEL);
            });
    }
}

TEST_F(SheetKeysTest, ArrowsOnAButtonGoOnInTabOrderAndElsewhereMoveNothing)
{
    struct Case
    {
        int focused;
        UINT key;
        int expected;
    };
    // Down and Right go to the next control, Up and Left to the previous one. The last row is the
    // counterpart: in the folder field Down leaves the focus where it is.
    const Case cases[] = {
        {IDC_EXPAND_TREE, VK_DOWN, kOk},      {IDC_EXPAND_TREE, VK_RIGHT, kOk},
        {IDC_EXPAND_TREE, VK_UP, IDC_TARGET}, {IDC_EXPAND_TREE, VK_LEFT, IDC_TARGET},
        {kHelp, VK_RIGHT, kTabRow},           {IDC_FOLDER, VK_DOWN, IDC_FOLDER},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.focused);
        Run(
            [&](CPropertySheet& sheet)
            {
                // The sheet finds its own buttons, such as kHelp. For a control of the page it
                // gives null, and the first page is asked.
                CWnd* button = sheet.GetDlgItem(c.focused);
                (button ? button : sheet.GetPage(0)->GetDlgItem(c.focused))->SetFocus();
                Key(sheet, c.key);
                EXPECT_EQ(FocusedId(), c.expected);
                sheet.PressButton(PSBTN_CANCEL);
            });
    }
}

TEST_F(SheetKeysTest, CtrlTabAndCtrlPageKeysSwitchPagesToTheirFirstControl)
{
    struct Case
    {
        const char* name;
        UINT key, keyState;
        int page, focused;
    };
    // With two pages, one step forward and one step back both lead from page 0 to page 1, so the
    // backward keys have the same expected page. Without Ctrl, Page Down changes neither page nor
    // focus.
    const Case cases[] = {
        {"Ctrl+Tab", VK_TAB, KEYSTATE_CONTROL, 1, IDC_FONT_FAMILY},
        {"Ctrl+Page Down", VK_NEXT, KEYSTATE_CONTROL, 1, IDC_FONT_FAMILY},
        {"Ctrl+Shift+Tab, round to the last page", VK_TAB, KEYSTATE_CONTROL | KEYSTATE_SHIFT, 1,
         IDC_FONT_FAMILY},
        {"Ctrl+Page Up", VK_PRIOR, KEYSTATE_CONTROL, 1, IDC_FONT_FAMILY},
        {"Page Down alone", VK_NEXT, 0, 0, IDC_FOLDER},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Run(
            [&](CPropertySheet& sheet)
            {
                // Each case opens a new sheet, which has to start on the first page whatever the
                // case before it did.
                EXPECT_EQ(FocusedId(), IDC_FOLDER);
                Key(sheet, c.key, c.keyState);
                EXPECT_EQ(sheet.GetActiveIndex(), c.page);
                EXPECT_EQ(FocusedId(), c.focused);
                // The same key again goes on round the two pages.
                Key(sheet, c.key, c.keyState);
                // A switching key goes from page 1 back to 0. The case without a modifier stays on
                // its page.
                EXPECT_EQ(sheet.GetActiveIndex(), c.keyState ? 0 : c.page);
                sheet.PressButton(PSBTN_CANCEL);
            });
    }
}

TEST_F(SheetKeysTest, ReturnPressesOkUnlessAPushButtonHasTheFocusAndEscapeCancels)
{
    struct Case
    {
        const char* name;
        int focused;
        UINT key;
        bool saved;
    };
    // A check box is no push button, so Return on it still means OK. On Cancel, Return presses
    // that button and the edit is dropped.
    const Case cases[] = {
        {"Return in the folder field", IDC_FOLDER, VK_RETURN, true},
        {"Return on the check box", IDC_EXPAND_TREE, VK_RETURN, true},
        {"Return on Cancel", kCancel, VK_RETURN, false},
        {"Return on OK", kOk, VK_RETURN, true},
        {"Escape in the folder field", IDC_FOLDER, VK_ESCAPE, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set again for each case, since a case that saves leaves the new folder in the shared
        // object.
        object.m_strFolder = u"./old/";
        Run(
            [&](CPropertySheet& sheet)
            {
                // The edit makes the two ways of closing differ: OK stores the new folder, Cancel
                // keeps the old one.
                dynamic_cast<CEdit&>(*sheet.GetPage(0)->GetDlgItem(IDC_FOLDER)).OnUserEdit(u"./new/");
                CWnd* button = sheet.GetDlgItem(c.focused);
                (button ? button : sheet.GetPage(0)->GetDlgItem(c.focused))->SetFocus();
                // No button is pressed after this, because the key under test has to close the
                // sheet by itself.
                Key(sheet, c.key);
            });
        EXPECT_EQ(object.m_strFolder, c.saved ? u"./new/" : u"./old/");
    }
}

TEST(SheetPlacementTest, TheSheetOpensCentredOnItsParentAndStaysOnTheScreen)
{
    // The sheet is 354 x 315 dialog units: 531 x 512 pixels.
    struct Case
    {
        const char* name;
        RECT parent; // none when empty
        POINT expected;
    };
    // On a screen of 1024 x 768 the middle is (1024 - 531) / 2 = 246 and (768 - 512) / 2 = 128.
    // The second parent is 631 x 612, which leaves 50 pixels on each side: 100 + 50 = 150.
    // Centring on the third would give a left edge near 685, so the sheet is held at 1024 - 531 =
    // 493 and 768 - 512 = 256.
    const Case cases[] = {
        {"no parent: the screen's middle", {}, {246, 128}},
        {"over its parent", {100, 100, 731, 712}, {150, 150}},
        {"a parent near the corner: kept on the screen", {900, 700, 1000, 760}, {493, 256}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Declared before the parent, the sheet and the pages, so it outlives them and their
        // templates stay available.
        SheetBackend backend;
        CWnd parent;
        bool hasParent = RectWidth(c.parent) > 0;
        if (hasParent)
            parent.CreateEx(0, u"Host", WS_VISIBLE, c.parent, nullptr, 0);
        CPropertySheet sheet(u"Brindle", hasParent ? &parent : nullptr, 0);
        CPropertiesDlg general;
        CStylePage style;
        sheet.AddPage(&general);
        sheet.AddPage(&style);
        // Filled by the script while the sheet is shown and compared after it has closed. No case
        // expects 0, 0, so a script that did not run fails the test.
        POINT origin{};
        backend.script = [&](CPropertySheet& shown)
        {
            RECT rect;
            shown.GetWindowRect(&rect);
            origin = {rect.left, rect.top};
            EXPECT_EQ(RectWidth(rect), 531);
            EXPECT_EQ(RectHeight(rect), 512);
            shown.PressButton(PSBTN_CANCEL);
        };
        sheet.DoModal();
        EXPECT_EQ(origin.x, c.expected.x);
        EXPECT_EQ(origin.y, c.expected.y);
    }
}
} // namespace
