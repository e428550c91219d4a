#include "platform/StandInBackend.h"

#include "ui/ColorPicker.h"
#include "ui/ColorPopup.h"
#include "ui/ControlIds.h"

#include <gtest/gtest.h>

namespace
{
class ColorPickerTest : public ::testing::Test
{
protected:
    void SetUp() override { page.CreateEx(0, u"Style", WS_POPUP, {10, 20, 600, 500}, nullptr, 0); }

    // Template buttons are plain push buttons; attaching makes them colour buttons.
    CColorPicker& Attach(int width, UINT id = IDC_BACKGROUND_COLOR)
    {
        // The template height is 18 (50 to 68); the size test expects 21 after attaching.
        picker.CreateEx(0, u"Background", WS_CHILD | WS_VISIBLE, {117, 50, 117 + width, 68}, &page, id);
        return picker;
    }
    CColorPopup* OpenPopup()
    {
        // An open popup holds the mouse capture, which is how the test gets at it. The result is
        // null when nothing, or another kind of window, has the capture.
        picker.Click();
        return dynamic_cast<CColorPopup*>(CWnd::GetCapture());
    }

    // Members are destroyed in reverse order, so the backend outlives both windows.
    StandInBackend backend;
    MessageLog page;
    CColorPicker picker;
};

TEST_F(ColorPickerTest, SizeAndArrowFollowTheMetrics)
{
    struct Case
    {
        int width, expectedWidth;
    };
    // A width of 20 must grow to 38, which puts the arrow at x 19 to 36; a width of 128 stays,
    // with the arrow at 109 to 126.
    for (Case c : {Case{128, 128}, Case{20, 38}})
    {
        SCOPED_TRACE(c.width);
        CColorPicker& button = Attach(c.width);
        EXPECT_TRUE(button.IsOwnerDrawn());
        RECT rect;
        button.GetWindowRect(&rect);
        // The page stands at (10, 20) on the screen, so the button's corner is (127, 70).
        EXPECT_EQ(rect, (RECT{10 + 117, 20 + 50, 10 + 117 + c.expectedWidth, 20 + 50 + 21}));
        int w = c.expectedWidth;
        EXPECT_EQ(button.GetArrowRect(), (RECT{w - 19, 2, w - 2, 19}));
        button.DestroyWindow();
    }
}

TEST_F(ColorPickerTest, ChoosingRelaysThePopupsMessagesWithTheControlId)
{
    Attach(128);
    picker.SetColor(0x00D3D3D3);
    CColorPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(picker.IsPopupOpen());
    RECT rect;
    picker.GetWindowRect(&rect);
    RECT popupRect;
    popup->GetWindowRect(&popupRect);
    EXPECT_EQ(popupRect.left, rect.left);
    EXPECT_EQ(popupRect.top, rect.bottom);

    // Margin 2 plus half an 18 pixel cell is the centre of cell 0, which is black.
    MSG move{nullptr, WM_MOUSEMOVE, 0, MAKELPARAM(2 + 9, 2 + 9), {}};
    popup->DispatchInput(move);
    EXPECT_EQ(picker.GetColor(), 0x00D3D3D3u); // moving over cells does not change the button
    // The release is given by its screen point, here the same spot in cell 0.
    MSG release{nullptr, WM_LBUTTONUP, 0, 0, {popupRect.left + 11, popupRect.top + 11}};
    popup->DispatchInput(release);

    EXPECT_FALSE(picker.IsPopupOpen());
    EXPECT_EQ(picker.GetColor(), 0x00000000u);
    // The drop-down still carries the old colour. The close comes before the OK, and both already
    // carry the new one.
    EXPECT_EQ(page.messages,
              (std::vector<ColorMessage>{{UWM_COLOR_DROPDOWN, 0x00D3D3D3, IDC_BACKGROUND_COLOR},
                                         {UWM_COLOR_CHANGE, 0x00000000, IDC_BACKGROUND_COLOR},
                                         {UWM_COLOR_CLOSEUP, 0x00000000, IDC_BACKGROUND_COLOR},
                                         {UWM_COLOR_OK, 0x00000000, IDC_BACKGROUND_COLOR}}));
}

TEST_F(ColorPickerTest, EscapeKeepsTheOldColour)
{
    Attach(128);
    picker.SetColor(0x00FF0000);
    CColorPopup* popup = OpenPopup();
    // (40 - 2) / 18 is 2 both ways, so cell 2 * 14 + 2 = 30 becomes hot and Escape has a change to
    // undo.
    MSG move{nullptr, WM_MOUSEMOVE, 0, MAKELPARAM(40, 40), {}};
    popup->DispatchInput(move);
    MSG escape{nullptr, WM_KEYDOWN, VK_ESCAPE, 0, {}};
    popup->DispatchInput(escape);
    EXPECT_EQ(picker.GetColor(), 0x00FF0000u);
    // Stops the test before the index size() - 2 could wrap around.
    ASSERT_GE(page.messages.size(), 2u);
    EXPECT_EQ(page.messages[page.messages.size() - 2],
              (ColorMessage{UWM_COLOR_CLOSEUP, 0x00FF0000, IDC_BACKGROUND_COLOR}));
    EXPECT_EQ(page.messages.back(), (ColorMessage{UWM_COLOR_CANCEL, 0x00FF0000, IDC_BACKGROUND_COLOR}));
}

TEST_F(ColorPickerTest, DataExchangeMovesTheColourBothWays)
{
    Attach(128);
    COLORREF member = 0x006ED2F4;
    // FALSE copies the member into the control; TRUE below copies the control into the member.
    CDataExchange toControls{FALSE, &page};
    DDX_ColorPicker(&toControls, IDC_BACKGROUND_COLOR, member);
    EXPECT_EQ(picker.GetColor(), 0x006ED2F4u);
    picker.SetColor(0x00000080);
    CDataExchange toMembers{TRUE, &page};
    DDX_ColorPicker(&toMembers, IDC_BACKGROUND_COLOR, member);
    EXPECT_EQ(member, 0x00000080u);
}
} // namespace
