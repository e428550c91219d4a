/*
 * Tests the colour popup alone: a grid of 14 by 10 named colours with a custom cell below it. Open
 * creates the popup under a fake button whose MessageLog collects the reports, and the input
 * helpers build messages and pass them to DispatchInput. Closing is checked through the saved
 * window handle. Tests that open the popup repeatedly close it, mostly with Escape, before the
 * next round.
 */
#include "platform/StandInBackend.h"

#include "ui/ColorPopup.h"
#include "ui/NamedColors.h"

#include <gtest/gtest.h>

namespace
{
constexpr COLORREF kOpening = 0x00777777; // in no row of the table

class ColorPopupTest : public ::testing::Test
{
protected:
    // The bottom edge, 101, is the y at which Open places the popup by default.
    void SetUp() override { button.CreateEx(0, u"", WS_POPUP, {100, 80, 185, 101}, nullptr, 0); }

    CColorPopup* Open(COLORREF color = kOpening, POINT at = {100, 101})
    {
        popup = new CColorPopup(at, color, &button, u"", u"More Colors...");
        // Kept apart from the pointer, so that IsOpen can ask about the window after it has closed
        // without touching the popup object.
        handle = popup->GetSafeHwnd();
        return popup;
    }
    bool IsOpen() const { return CWnd::IsWindow(handle); }

    POINT CellCentre(int index) const
    {
        // The result is in client coordinates; at 96 dpi cell 0 spans 2 to 20, so its centre is
        // (11, 11).
        RECT cell;
        popup->GetCellRect(index, &cell);
        return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    }
    void Input(UINT message, WPARAM wParam, POINT client)
    {
        // The message carries the position twice, as a real one does: client coordinates in lParam
        // and screen coordinates in the point.
        POINT screen = client;
        popup->ClientToScreen(&screen);
        MSG msg{nullptr, message, wParam, MAKELPARAM(client.x, client.y), screen};
        popup->DispatchInput(msg);
    }
    void MoveTo(POINT client) { Input(WM_MOUSEMOVE, 0, client); }
    void MoveTo(int cell) { MoveTo(CellCentre(cell)); }
    void MoveToCustom() { MoveTo(POINT{popup->GetCustomRect().left + 10, popup->GetCustomRect().top + 6}); }
    void Key(UINT key) { Input(WM_KEYDOWN, key, {}); }
    void ReleaseAtScreen(POINT screen)
    {
        // Here lParam stays 0, so the screen point alone tells where the button was released.
        MSG msg{nullptr, WM_LBUTTONUP, 0, 0, screen};
        popup->DispatchInput(msg);
    }

    StandInBackend backend;
    MessageLog button;
    CColorPopup* popup = nullptr;
    HWND handle = nullptr;
};

TEST_F(ColorPopupTest, CellGeometryFollowsTheScreenDensity)
{
    struct Case
    {
        int dpi, cell, margin;
    };
    // At 100 dpi the cell must stay at 18, although plain scaling gives 18.75; at 120 dpi 22.5
    // becomes 23 and the margin 2.5 becomes 3.
    for (Case c : {Case{96, 18, 2}, Case{100, 18, 2}, Case{120, 23, 3}, Case{144, 27, 3}})
    {
        SCOPED_TRACE(c.dpi);
        backend.dpi = c.dpi;
        Open();
        EXPECT_EQ(popup->GetCellSize(), c.cell);
        EXPECT_EQ(popup->GetMargin(), c.margin);
        RECT first, last;
        popup->GetCellRect(0, &first);
        // Cell 139 is the last one: 9 * 14 + 13, so row 9 and column 13.
        popup->GetCellRect(139, &last);
        EXPECT_EQ(first, (RECT{c.margin, c.margin, c.margin + c.cell, c.margin + c.cell}));
        EXPECT_EQ(last, (RECT{13 * c.cell + c.margin, 9 * c.cell + c.margin, 14 * c.cell + c.margin,
                              10 * c.cell + c.margin}));
        const RECT& custom = popup->GetCustomRect();
        // At 120 dpi this is 10 * 23 + 2 * 3 = 236, and the custom cell starts right there.
        int gridHeight = 10 * c.cell + 2 * c.margin;
        EXPECT_EQ(custom.left, c.margin);
        EXPECT_EQ(custom.top, gridHeight);
        EXPECT_EQ(custom.right, 14 * c.cell + 2 * c.margin - c.margin);
        RECT window;
        popup->GetWindowRect(&window);
        EXPECT_EQ(RectWidth(window), 14 * c.cell + 2 * c.margin);
        EXPECT_EQ(RectHeight(window), custom.bottom + 2 * c.margin);
        // Closes the popup before the next density opens another one.
        Key(VK_ESCAPE);
    }
}

TEST_F(ColorPopupTest, At96DpiTheGridIs256By184AndTheCustomCellFollows)
{
    Open();
    RECT cell;
    // Cell 47 is row 3, column 5, so it spans x 92 to 110 and y 56 to 74.
    popup->GetCellRect(14 * 3 + 5, &cell);
    EXPECT_EQ(cell, (RECT{18 * 5 + 2, 18 * 3 + 2, 18 * 5 + 20, 18 * 3 + 20}));
    RECT window;
    popup->GetWindowRect(&window);
    EXPECT_EQ(window.left, 100);
    EXPECT_EQ(window.top, 101);
    // 100 + 14 * 18 + 2 * 2 = 356.
    EXPECT_EQ(window.right, 356);
    const RECT& custom = popup->GetCustomRect();
    // The text height depends on the font, so it is taken back out of the rectangle: the bottom is
    // 184 + 12 + cy. The window adds two margins of 2 to that, hence 200 + cy below.
    int cy = custom.bottom - 196;
    EXPECT_GT(cy, 8);
    EXPECT_EQ(custom, (RECT{2, 184, 254, 196 + cy}));
    EXPECT_EQ(RectHeight(window), 200 + cy);
}

TEST_F(ColorPopupTest, OpeningColourMarksItsCell)
{
    struct Case
    {
        COLORREF color;
        int chosen;
    };
    // Positions are written as row * 14 + column. A colour that is in no row of the table marks
    // the custom cell instead.
    for (Case c : {Case{0x00D3D3D3, 6 * 14}, Case{0x00777777, CELL_CUSTOM}, Case{0x00FF00FF, 3 * 14 + 12},
                   Case{0x00FFFF00, 9 * 14 + 11}, Case{0x00000000, 0}})
    {
        Open(c.color);
        EXPECT_EQ(popup->GetChosenCell(), c.chosen) << std::hex << c.color;
        Key(VK_ESCAPE);
    }
    Open(0x00FF00FF);
    EXPECT_EQ(CString(g_NamedColors[popup->GetChosenCell()].pszColorName), u"Magenta");
    Key(VK_ESCAPE);
}

TEST_F(ColorPopupTest, ArrowKeysMoveAsTheTableSays)
{
    struct Case
    {
        int from;
        UINT key;
        int to;
    };
    // Up and Down move by 14, Left and Right by 1 across row ends. Leaving the grid on any side
    // leads to the custom cell, and from there Down and Right enter at cell 0, Up and Left at cell
    // 139. With no hot cell, each arrow goes to the custom cell.
    const Case cases[] = {
        {CELL_NONE, VK_DOWN, CELL_CUSTOM},
        {CELL_NONE, VK_UP, CELL_CUSTOM},
        {CELL_NONE, VK_RIGHT, CELL_CUSTOM},
        {CELL_NONE, VK_LEFT, CELL_CUSTOM},
        {CELL_CUSTOM, VK_DOWN, 0},
        {CELL_CUSTOM, VK_RIGHT, 0},
        {CELL_CUSTOM, VK_UP, 139},
        {CELL_CUSTOM, VK_LEFT, 139},
        {5, VK_DOWN, 19},
        {130, VK_DOWN, CELL_CUSTOM},
        {19, VK_UP, 5},
        {5, VK_UP, CELL_CUSTOM},
        {5, VK_RIGHT, 6},
        {13, VK_RIGHT, 14},
        {139, VK_RIGHT, CELL_CUSTOM},
        {6, VK_LEFT, 5},
        {14, VK_LEFT, 13},
        {0, VK_LEFT, CELL_CUSTOM},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.from << " key " << c.key);
        Open();
        // The mouse sets the starting cell; for CELL_NONE the popup stays as it opened.
        if (c.from == CELL_CUSTOM)
            MoveToCustom();
        else if (c.from != CELL_NONE)
            MoveTo(c.from);
        ASSERT_EQ(popup->GetHotCell(), c.from);
        // Drops the report caused by the mouse move, so that the key's own report stands alone.
        button.messages.clear();
        Key(c.key);
        EXPECT_EQ(popup->GetHotCell(), c.to);
        // The custom cell has no table entry and reports the opening colour.
        COLORREF reported = c.to == CELL_CUSTOM ? kOpening : g_NamedColors[c.to].clrValue;
        EXPECT_EQ(button.messages, (std::vector<ColorMessage>{{UWM_COLOR_CHANGE, reported, 0}}));
        Key(VK_ESCAPE);
    }
}

TEST_F(ColorPopupTest, MouseTrackingReportsEachNewCellOnce)
{
    Open();
    MoveTo(0);
    // Three pixels from the centre is still cell 0, so this move must add no message.
    MoveTo({CellCentre(0).x + 3, CellCentre(0).y});
    MoveTo(15);
    MoveTo({1, 1});    // in the margin: counts as cell 0
    MoveTo({300, 20}); // right of the grid: no cell, nothing changes
    EXPECT_EQ(popup->GetHotCell(), 0);
    MoveToCustom();
    EXPECT_EQ(button.messages, (std::vector<ColorMessage>{{UWM_COLOR_CHANGE, g_NamedColors[0].clrValue, 0},
                                                          {UWM_COLOR_CHANGE, g_NamedColors[15].clrValue, 0},
                                                          {UWM_COLOR_CHANGE, g_NamedColors[0].clrValue, 0},
                                                          {UWM_COLOR_CHANGE, kOpening, 0}}));
    EXPECT_TRUE(IsOpen());
}

TEST_F(ColorPopupTest, ReleaseInsideChoosesAndOutsideCancels)
{
    Open();
    MoveTo(20);
    // Worked out while the popup is still open, since both the cell and the conversion need its
    // window.
    POINT inside = CellCentre(20);
    popup->ClientToScreen(&inside);
    ReleaseAtScreen(inside);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(button.messages.back(), (ColorMessage{UWM_COLOR_OK, g_NamedColors[20].clrValue, 0}));

    button.messages.clear();
    Open();
    MoveTo(20);
    MoveTo(21);
    // The popup's corner is at (100, 101), so this point lies outside it.
    ReleaseAtScreen({20, 20});
    EXPECT_FALSE(IsOpen());
    // The cancel carries the opening colour, not that of cell 21, which was hot at the release.
    EXPECT_EQ(button.messages, (std::vector<ColorMessage>{{UWM_COLOR_CHANGE, g_NamedColors[20].clrValue, 0},
                                                          {UWM_COLOR_CHANGE, g_NamedColors[21].clrValue, 0},
                                                          {UWM_COLOR_CANCEL, kOpening, 0}}));
}

TEST_F(ColorPopupTest, ClosingWithoutAHotCellReportsTheHeldColour)
{
    struct Case
    {
        UINT key;
        ColorMessage last;
    };
    for (Case c : {Case{VK_RETURN, {UWM_COLOR_OK, kOpening, 0}}, Case{VK_SPACE, {UWM_COLOR_OK, kOpening, 0}},
                   Case{VK_ESCAPE, {UWM_COLOR_CANCEL, kOpening, 0}}})
    {
        button.messages.clear();
        Open();
        EXPECT_EQ(CWnd::GetCapture(), popup);
        Key(c.key);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        // The list is compared whole: closing sends one message and no colour change before it.
        EXPECT_EQ(button.messages, std::vector<ColorMessage>{c.last});
    }
    // The opening colour marks the custom cell as chosen, yet Return and Space must not start the
    // dialog while that cell is not hot.
    EXPECT_TRUE(backend.dialogStarts.empty());
}

TEST_F(ColorPopupTest, DeactivationCancels)
{
    Open();
    MoveTo(3);
    // FALSE tells the window that its application is losing activation.
    popup->SendMessage(WM_ACTIVATEAPP, FALSE);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(button.messages.back(), (ColorMessage{UWM_COLOR_CANCEL, kOpening, 0}));
}

TEST_F(ColorPopupTest, CustomCellRunsTheColourDialogFromTheOpeningColour)
{
    struct Case
    {
        std::optional<COLORREF> answer;
        ColorMessage last;
    };
    // An empty answer stands for a dialog the user cancelled, which must cancel the popup too.
    for (Case c : {Case{std::nullopt, {UWM_COLOR_CANCEL, kOpening, 0}},
                   Case{0x00123456, {UWM_COLOR_OK, 0x00123456, 0}}})
    {
        button.messages.clear();
        backend.dialogStarts.clear();
        backend.dialogAnswer = c.answer;
        Open();
        // With no hot cell, Down leads to the custom cell, and Return then runs the dialog.
        Key(VK_DOWN);
        ASSERT_EQ(popup->GetHotCell(), CELL_CUSTOM);
        Key(VK_RETURN);
        EXPECT_EQ(backend.dialogStarts, std::vector<COLORREF>{kOpening});
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(button.messages.back(), c.last);
    }
}

TEST_F(ColorPopupTest, StaysOnThePrimaryScreen)
{
    struct Case
    {
        POINT at;
        POINT expected;
    };
    // The button spans y = 80 to 101 (21 pixels); the screen is 1024 x 768.
    for (Case c :
         {Case{{900, 101}, {1024 - 256, 101}}, Case{{-40, 101}, {0, 101}}, Case{{100, 700}, {100, -1}}})
    {
        Open(kOpening, c.at);
        RECT window;
        popup->GetWindowRect(&window);
        EXPECT_EQ(window.left, c.expected.x);
        // A y of -1 marks the case that must open upwards: its bottom edge then lies at 700 - 21 =
        // 679, one button height above the requested point.
        if (c.expected.y >= 0)
            EXPECT_EQ(window.top, c.expected.y);
        else
            EXPECT_EQ(window.top, 700 - RectHeight(window) - 21);
        Key(VK_ESCAPE);
    }
}

TEST_F(ColorPopupTest, ColourCellsCarryTheirNamesAsTooltips)
{
    Open();
    RECT rect;
    // Row 3, column 12 is cell 54, the same one the opening colour test finds as Magenta.
    const CString* name = popup->GetToolTips()->FindTool(CellCentre(3 * 14 + 12), &rect);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(*name, u"Magenta");
    // One tool for each of the 14 * 10 colours; the custom cell has none.
    EXPECT_EQ(popup->GetToolTips()->GetToolCount(), 140);
    EXPECT_EQ(popup->GetToolTips()->FindTool(
                  {popup->GetCustomRect().left + 5, popup->GetCustomRect().top + 5}, nullptr),
              nullptr);
}
} // namespace
