// The controls in real windows on an X server of the test's own, driven by real input events.
#include "XvfbDisplay.h"
#include "platform/StandInBackend.h"

#include "iconfont/IconTables.h"
#include "platform/Resources.h"
#include "platform/draw/DeviceContext.h"
#include "platform/window/DialogUnits.h"
#include "platform/window/Static.h"
#include "platform/window/gtk/GtkPeer.h"
#include "ui/ColorPicker.h"
#include "ui/ColorPopup.h"
#include "ui/ControlIds.h"
#include "ui/DialogResources.h"
#include "ui/FontCombobox.h"
#include "ui/IconComboBox.h"
#include "ui/NamedColors.h"
#include "ui/PropertiesDlg.h"
#include "ui/StylePage.h"

#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <gtkmm.h>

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
        // Records the notification and still passes the message on, so that MessageLog also sees
        // it. The low word of wParam holds the control id, the high word the notification code.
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
        // Adds the icon font to this process's fontconfig configuration, so it need not be
        // installed on the system.
        FcConfigAppFontAddFile(
            FcConfigGetCurrent(),
            reinterpret_cast<const FcChar8*>(BRINDLE_FONTAWESOME_PACKAGE_FONTS "fontawesome-webfont.ttf"));
        // One display serves the whole suite and is deleted after its last test.
        display = new XvfbDisplay;
    }
    static void TearDownTestSuite() { delete display; }

    void SetUp() override { page.CreateEx(0, u"Style", WS_VISIBLE, {0, 0, 480, 360}, nullptr, 0); }
    // Handles events until the window's top-level window is on the screen and each of its shown
    // controls laid out, so that a click lands where the control is.
    static bool WaitForLaidOut(CWnd& window)
    {
        Gtk::Widget& widget = dynamic_cast<CGtkPeer&>(*window.GetPeer()).Widget();
        const auto laidOut = [](CWnd& control)
        {
            Gtk::Widget& shown = dynamic_cast<CGtkPeer&>(*control.GetPeer()).Widget();
            return !control.IsWindowVisible() || (shown.get_mapped() && shown.get_allocated_width() > 1);
        };
        return display->PumpUntil(
            [&]
            {
                Glib::RefPtr<Gdk::Window> top = widget.get_toplevel()->get_window();
                if (!top || (top->get_state() & Gdk::WINDOW_STATE_WITHDRAWN) || !laidOut(window))
                    return false;
                return std::all_of(window.GetChildren().begin(), window.GetChildren().end(),
                                   [&](CWnd* child) { return laidOut(*child); });
            });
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

// The open list of a drop-down list, as shown on the screen.
struct OpenList
{
    // The three pointers are borrowed from GTK and are null together when no list is open.
    Gtk::Window* window;
    Gtk::ScrolledWindow* scroll;
    Gtk::TreeView* tree;
};
OpenList FindOpenList()
{
    // Looks through GTK's top-level windows for a visible one with the combo type hint whose child
    // is a scrolled window. The tests also use a null tree as the sign that the list has closed.
    for (Gtk::Window* window : Gtk::Window::list_toplevels())
        if (window->get_visible() && window->get_type_hint() == Gdk::WINDOW_TYPE_HINT_COMBO)
            if (auto* scroll = dynamic_cast<Gtk::ScrolledWindow*>(window->get_child()))
                return {window, scroll, dynamic_cast<Gtk::TreeView*>(scroll->get_child())};
    return {};
}

// The first row shown whole at the top of the list.
int FirstWholeRow(const OpenList& list)
{
    Gtk::TreeModel::Path first, last;
    // Returns -1 when there is no list or it shows no rows.
    if (!list.tree || !list.tree->get_visible_range(first, last))
        return -1;
    Gdk::Rectangle cell;
    list.tree->get_background_area(first, *list.tree->get_column(0), cell);
    // The visible range also counts a row that is partly scrolled out. A negative y means its top
    // is cut off, so the next row is the first whole one: with row 7 at y = -5 the result is 8.
    return cell.get_y() < 0 ? first[0] + 1 : first[0];
}

int IndexOf(const WCHAR* name)
{
    // Compares whole names and gives the position in the icon table, or -1 when the name is not
    // there.
    for (int i = 0; i < static_cast<int>(std::size(g_FontAwesomeIcons)); ++i)
        if (CString(g_FontAwesomeIcons[i].pszName) == name)
            return i;
    return -1;
}

TEST_F(ControlsWindowTest, ColourButtonOpensThePopupAndTakesAClickedColour)
{
    CColorPicker picker;
    picker.CreateEx(0, u"Background", WS_CHILD | WS_VISIBLE, {20, 20, 148, 38}, &page, IDC_BACKGROUND_COLOR);
    picker.SetColor(0x00D3D3D3);
    ASSERT_TRUE(WaitForLaidOut(page));

    Click(40, 30);
    display->PumpUntil([] { return CWnd::GetCapture() != nullptr; });
    auto* popup = dynamic_cast<CColorPopup*>(CWnd::GetCapture());
    ASSERT_NE(popup, nullptr);
    HWND handle = popup->GetSafeHwnd();
    RECT window;
    popup->GetWindowRect(&window);
    EXPECT_EQ(window.left, 20);
    EXPECT_EQ(window.top, 41);
    display->XDoTool({"mousemove", std::to_string(20 + 2 + 5 * 18 + 9), std::to_string(41 + 2 + 2 * 18 + 9)});
    display->PumpUntil([&] { return popup->GetHotCell() == 2 * 14 + 5; });
    EXPECT_EQ(popup->GetHotCell(), 2 * 14 + 5);
    display->Screenshot("color-popup.png");

    display->XDoTool({"click", "1"});
    EXPECT_TRUE(display->PumpUntil([&] { return !CWnd::IsWindow(handle); }));
    COLORREF indianRed = g_NamedColors[2 * 14 + 5].clrValue;
    EXPECT_EQ(picker.GetColor(), indianRed);
    EXPECT_EQ(page.messages.back(), (ColorMessage{UWM_COLOR_OK, indianRed, IDC_BACKGROUND_COLOR}));

    // Escape from the keyboard keeps the colour; the parent hears the close and the cancel.
    Click(40, 30);
    display->PumpUntil([] { return CWnd::GetCapture() != nullptr; });
    ASSERT_NE(CWnd::GetCapture(), nullptr);
    display->XDoTool({"key", "Down"});
    display->XDoTool({"key", "Escape"});
    display->PumpUntil([] { return CWnd::GetCapture() == nullptr; });
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(picker.GetColor(), indianRed);
    EXPECT_EQ(page.messages.back(), (ColorMessage{UWM_COLOR_CANCEL, indianRed, IDC_BACKGROUND_COLOR}));
}

TEST_F(ControlsWindowTest, FontListAndIconPickerChangeSelectionFromTheKeyboard)
{
    CFontCombobox fonts;
    fonts.Create(CBS_DROPDOWNLIST | CBS_SORT | WS_VISIBLE, {20, 20, 200, 120}, &page, IDC_FONT_FAMILY);
    CIconComboBox icons;
    icons.Create(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS | WS_VISIBLE, {20, 80, 200, 180},
                 &page, IDC_FOLDER_ICON);
    icons.SetRedraw(FALSE);
    for (const ICONENTRY& icon : g_FontAwesomeIcons)
        icons.AddString(icon.pszName);
    icons.SetRedraw(TRUE);
    icons.m_strIconFont = u"Font Awesome";
    ASSERT_EQ(icons.SelectString(0, u"folder"), 240);
    ASSERT_GE(fonts.SelectString(-1, u"DejaVu Sans"), 0);
    int font = fonts.GetCurSel();
    ASSERT_TRUE(WaitForLaidOut(page));

    // Each open list holds the keyboard: the keys go to it once it shows.
    const int windows = XvfbDisplay::ShownWindows();
    ASSERT_TRUE(display->ClickToOpen({100, 30})) << "the font list did not open";
    display->XDoTool({"key", "Down", "Return"});
    display->PumpUntil([&] { return fonts.GetCurSel() == font + 1; });
    EXPECT_EQ(fonts.GetCurSel(), font + 1);

    ASSERT_TRUE(display->WaitForShownWindows(windows)) << "the font list stayed open";
    ASSERT_TRUE(display->ClickToOpen({100, 90})) << "the icon list did not open";
    display->Screenshot("icon-picker.png");
    display->XDoTool({"key", "Down", "Return"});
    display->PumpUntil([&] { return icons.GetCurSel() == 241; });
    EXPECT_EQ(icons.GetCurSel(), 241);
    EXPECT_EQ(page.commands, (std::vector<std::pair<int, int>>{{IDC_FONT_FAMILY, CBN_SELCHANGE},
                                                               {IDC_FOLDER_ICON, CBN_SELCHANGE}}));
}
} // namespace

namespace
{
TEST_F(ControlsWindowTest, IconPickerOpensAtTheCurrentIconAndTypingFindsNames)
{
    // As on the Style page: 85 x 100 dialog units, the field and the open list below it.
    RECT rect = MapDialogRect(12, 20, 85, 100, 96);
    CIconComboBox icons;
    icons.Create(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS | WS_VISIBLE, rect, &page,
                 IDC_FOLDER_ICON);
    icons.m_strIconFont = u"Font Awesome";
    icons.SetRedraw(FALSE);
    for (const ICONENTRY& icon : g_FontAwesomeIcons)
        icons.AddString(icon.pszName);
    icons.SetRedraw(TRUE);
    icons.SetItemHeight(-1, CComboBox::kDefaultItemHeight);
    icons.SelectString(0, u"folder");
    const int folder = icons.GetCurSel();
    ASSERT_TRUE(WaitForLaidOut(page));

    POINT field{(rect.left + rect.right) / 2, rect.top + 8};
    ASSERT_TRUE(display->ClickToOpen(field)) << "the icon list did not open";
    OpenList list = FindOpenList();
    ASSERT_NE(list.tree, nullptr);
    EXPECT_EQ(FirstWholeRow(list), folder);
    display->Screenshot("icon-picker-open.png");

    // Wide enough for the longest name after its glyph; the template's height, scrolled.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    int widest = 0;
    {
        CDC dc(cr, 96);
        for (int i = 0; i < icons.GetCount(); ++i)
            widest = std::max(widest, icons.MeasureItemWidth(dc, i));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    EXPECT_GE(list.tree->get_allocated_width(), widest);
    EXPECT_GT(list.window->get_width(), RectWidth(rect));
    EXPECT_LT(list.window->get_height(), RectHeight(rect));
    EXPECT_GE(list.window->get_height(), 4 * icons.GetItemHeight(0));
    EXPECT_TRUE(list.scroll->get_vscrollbar()->get_visible());

    // Typing in the open list moves to the name; Return takes it.
    display->XDoTool({"type", "gear"});
    display->XDoTool({"key", "Return"});
    ASSERT_TRUE(display->PumpUntil([] { return FindOpenList().tree == nullptr; })) << "the list stayed open";
    EXPECT_EQ(icons.GetCurSel(), IndexOf(u"gear"));

    // In the closed field a character selects the next name that begins with it at once. The keys
    // typed before were taken when XDoTool returned; the type-ahead pause is the control's own time
    // between key events, so waiting for it to pass is a wait on the clock.
    display->Pump(CComboBox::kTypingPause + 100);
    display->XDoTool({"type", "h"});
    display->PumpUntil([&] { return icons.GetCurSel() == IndexOf(u"h-square"); });
    EXPECT_EQ(icons.GetCurSel(), IndexOf(u"h-square"));
    EXPECT_EQ(page.commands, (std::vector<std::pair<int, int>>{{IDC_FOLDER_ICON, CBN_SELCHANGE},
                                                               {IDC_FOLDER_ICON, CBN_SELCHANGE}}));
}
} // namespace

namespace
{
// Where a window's widget lies in the top-level window.
Gdk::Rectangle Placed(CWnd& window)
{
    // Casting to a reference throws bad_cast if the window has no GTK peer, so a wrong setup fails
    // here and not with false positions.
    Gtk::Widget& widget = dynamic_cast<CGtkPeer&>(*window.GetPeer()).Widget();
    int x = 0, y = 0;
    widget.translate_coordinates(*widget.get_toplevel(), 0, 0, x, y);
    return {x, y, widget.get_allocated_width(), widget.get_allocated_height()};
}

TEST_F(ControlsWindowTest, LabelsStandOnTheLineOfTheirFieldsAndEndBeforeThem)
{
    AFX_EXTENSION_MODULE module{
        true, nullptr, nullptr, nullptr, 0, g_DialogResources, std::size(g_DialogResources)};
    CDynLinkLibrary resources(module);
    CWnd window;
    window.CreateEx(0, u"Brindle", WS_VISIBLE, {0, 0, 560, 460}, nullptr, 0);
    CPropertiesDlg general;
    CStylePage style;
    for (CPropertyPage* page : {static_cast<CPropertyPage*>(&general), static_cast<CPropertyPage*>(&style)})
    {
        SCOPED_TRACE(page->GetCaption().ToUtf8());
        ASSERT_TRUE(page->CreateFromTemplate(&window, WS_CHILD | WS_VISIBLE, {0, 0}));
        ASSERT_TRUE(WaitForLaidOut(*page));
        // Each label of the templates names the control that follows it.
        const std::vector<CWnd*>& controls = page->GetChildren();
        for (size_t i = 0; i + 1 < controls.size(); ++i)
        {
            auto* label = dynamic_cast<CStatic*>(controls[i]);
            if (!label)
                continue;
            SCOPED_TRACE(label->GetWindowText().ToUtf8());
            auto& text = dynamic_cast<Gtk::Label&>(dynamic_cast<CGtkPeer&>(*label->GetPeer()).Widget());
            int textWidth = 0, textHeight = 0;
            text.get_layout()->get_pixel_size(textWidth, textHeight);
            Gdk::Rectangle field = Placed(*controls[i + 1]);
            // Where the text is drawn, in the top-level window's coordinates.
            int x = 0, y = 0;
            text.get_layout_offsets(x, y);
            EXPECT_LE(x + textWidth + 3, field.get_x()) << "the label runs into its field";
            double labelMiddle = y + textHeight / 2.0;
            double fieldMiddle = field.get_y() + field.get_height() / 2.0;
            EXPECT_NEAR(labelMiddle, fieldMiddle, 1.5) << "the label stands off its field's line";
        }
        page->DestroyWindow();
    }
}
} // namespace
