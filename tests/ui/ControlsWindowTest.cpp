// The controls in real windows on an X server of the test's own, driven by real input events.
#include "StandInBackend.h"
#include "XvfbDisplay.h"

#include "iconfont/IconTables.h"
#include "ui/ColorPicker.h"
#include "ui/ColorPopup.h"
#include "ui/FontCombobox.h"
#include "ui/IconComboBox.h"
#include "ui/NamedColors.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace
{
// A page window that records colour messages and selection notifications.
class TestPage : public MessageLog
{
public:
    std::vector<std::pair<int, int>> commands; // control id, notification

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return MessageLog::WindowProc(message, wParam, lParam);
    }
};

class ControlsWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        FcConfigAppFontAddFile(
            FcConfigGetCurrent(),
            reinterpret_cast<const FcChar8*>(BRINDLE_FONTAWESOME_PACKAGE_FONTS "fontawesome-webfont.ttf"));
        display = new XvfbDisplay;
    }
    static void TearDownTestSuite() { delete display; }

    void SetUp() override
    {
        page.CreateEx(0, u"Style", WS_VISIBLE, {0, 0, 480, 360}, nullptr, 0);
        display->Pump(100);
    }
    void Click(int x, int y)
    {
        display->XDoTool({"mousemove", std::to_string(x), std::to_string(y)});
        display->XDoTool({"click", "1"});
    }

    static XvfbDisplay* display;
    TestPage page;
};
XvfbDisplay* ControlsWindowTest::display = nullptr;

TEST_F(ControlsWindowTest, ColourButtonOpensThePopupAndTakesAClickedColour)
{
    CColorPicker picker;
    picker.CreateEx(0, u"Background", WS_CHILD | WS_VISIBLE, {20, 20, 148, 38}, &page, 153);
    picker.SetColor(0x00D3D3D3);
    display->Pump(100);

    Click(40, 30);
    auto* popup = dynamic_cast<CColorPopup*>(CWnd::GetCapture());
    ASSERT_NE(popup, nullptr);
    HWND handle = popup->GetSafeHwnd();
    RECT window;
    popup->GetWindowRect(&window);
    EXPECT_EQ(window.left, 20);
    EXPECT_EQ(window.top, 41);
    display->XDoTool({"mousemove", std::to_string(20 + 2 + 5 * 18 + 9), std::to_string(41 + 2 + 2 * 18 + 9)});
    EXPECT_EQ(popup->GetHotCell(), 2 * 14 + 5);
    display->Screenshot("color-popup.png");

    display->XDoTool({"click", "1"});
    EXPECT_TRUE(display->PumpUntil([&] { return !CWnd::IsWindow(handle); }));
    COLORREF indianRed = g_NamedColors[2 * 14 + 5].clrValue;
    EXPECT_EQ(picker.GetColor(), indianRed);
    EXPECT_EQ(page.messages.back(), (ColorMessage{UWM_COLOR_OK, indianRed, 153}));

    // Escape from the keyboard keeps the colour; the parent hears the close and the cancel.
    Click(40, 30);
    ASSERT_NE(CWnd::GetCapture(), nullptr);
    display->XDoTool({"key", "Down"});
    display->XDoTool({"key", "Escape"});
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(picker.GetColor(), indianRed);
    EXPECT_EQ(page.messages.back(), (ColorMessage{UWM_COLOR_CANCEL, indianRed, 153}));
}

TEST_F(ControlsWindowTest, FontListAndIconPickerChangeSelectionFromTheKeyboard)
{
    CFontCombobox fonts;
    fonts.Create(CBS_DROPDOWNLIST | CBS_SORT | WS_VISIBLE, {20, 20, 200, 120}, &page, 5043);
    CIconComboBox icons;
    icons.Create(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS | WS_VISIBLE, {20, 80, 200, 180},
                 &page, 5064);
    icons.SetRedraw(FALSE);
    for (const ICONENTRY& icon : g_FontAwesomeIcons)
        icons.AddString(icon.pszName);
    icons.SetRedraw(TRUE);
    icons.m_strIconFont = u"Font Awesome";
    ASSERT_EQ(icons.SelectString(0, u"folder"), 240);
    ASSERT_GE(fonts.SelectString(-1, u"DejaVu Sans"), 0);
    int font = fonts.GetCurSel();
    display->Pump(200);

    Click(100, 30);
    display->XDoTool({"key", "Down", "Return"});
    EXPECT_EQ(fonts.GetCurSel(), font + 1);

    Click(100, 90);
    display->Pump(200);
    display->Screenshot("icon-picker.png");
    display->XDoTool({"key", "Down", "Return"});
    EXPECT_EQ(icons.GetCurSel(), 241);
    EXPECT_EQ(page.commands,
              (std::vector<std::pair<int, int>>{{5043, CBN_SELCHANGE}, {5064, CBN_SELCHANGE}}));
}
} // namespace
