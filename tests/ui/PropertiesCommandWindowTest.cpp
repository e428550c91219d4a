// `brindle properties` on an X server of the test's own, driven with real input: the sheet's
// changes reach the document on OK and nothing does on Escape, with the mouse or the keyboard
// alone, and its secondary windows belong to it.
#include "SheetOnScreen.h"
#include "XvfbDisplay.h"

#include "iconfont/IconTables.h"
#include "platform/TextHelpers.h"
#include "platform/window/DialogUnits.h"
#include "support/ChildProcess.h"
#include "support/RunProgram.h"
#include "support/ScopedVariable.h"
#include "support/ScratchFolder.h"
#include "ui/NamedColors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace
{
// Where the page and the sheet's buttons lie in the sheet, in dialog units.
constexpr int kPageLeft = 7;
constexpr int kPageTop = 20;
constexpr int kOkButton[] = {192, 297, 50, 14};

class PropertiesCommandWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { display = new XvfbDisplay; }
    static void TearDownTestSuite() { delete display; }

    void SetUp() override
    {
        document = (folder.Path() / "page.brindle").string();
        ASSERT_EQ(RunBrindle({"new", document}).exitStatus, 0);
    }

    // Starts the command and waits for its sheet to show and draw itself; the sheet's position on
    // the screen. A click on the page where it holds no control gives the sheet the keyboard, as a
    // person would.
    POINT OpenSheet()
    {
        const std::string before = XvfbDisplay::Screen();
        ChildProcess::Options options;
        options.arguments = {BrindlePath(), "properties", document};
        options.errorPath = (folder.Path() / "errors.txt").string();
        command = std::make_unique<ChildProcess>(options);
        ProgramRun found = RunProgram(
            "timeout", {"10", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Brindle$"});
        EXPECT_EQ(found.exitStatus, 0) << ReadFile(folder.Path() / "errors.txt");
        window = found.out.substr(0, found.out.find('\n'));
        EXPECT_TRUE(display->WaitForDrawn(window, before)) << "the sheet was not drawn";
        POINT origin = XvfbDisplay::WindowOrigin(window);
        Click(At(origin, 300, 240, 0, 0));
        return origin;
    }
    void Keys(const std::vector<std::string>& keys)
    {
        std::vector<std::string> arguments{"key", "--delay", "60"};
        arguments.insert(arguments.end(), keys.begin(), keys.end());
        display->XDoTool(arguments);
    }
    // The middle of a rectangle in dialog units, of the page when `onPage`, else of the sheet.
    POINT At(POINT sheet, int x, int y, int width, int height, bool onPage = true) const
    {
        RECT rect =
            MapDialogRect(x + (onPage ? kPageLeft : 0), y + (onPage ? kPageTop : 0), width, height, 96);
        return {sheet.x + (rect.left + rect.right) / 2, sheet.y + (rect.top + rect.bottom) / 2};
    }
    // The command is another process: a step waits for what it changes to show when the input
    // that follows depends on it; input to one window is handled in the order it was sent.
    void Click(POINT point)
    {
        display->XDoTool({"mousemove", std::to_string(point.x), std::to_string(point.y)});
        display->XDoTool({"click", "1"});
    }
    // The command's exit status; a command still running after ten seconds is stopped, so that a
    // lost click fails the test instead of hanging it.
    int WaitForCommand()
    {
        bool ended = display->PumpUntil([&] { return !command->Running(); }, 10000);
        int status = ended ? command->Wait() : (command->Stop(), -1);
        command.reset();
        return status;
    }
    // Clicks, with the sheet's lists and popups closed, and waits for the command to end.
    int ClickToClose(POINT point)
    {
        Click(point);
        return WaitForCommand();
    }
    // Every line of `brindle show` starts after a line end.
    std::string Show()
    {
        std::string shown = "\n";
        shown += RunBrindle({"show", document}).out;
        return shown;
    }

    static XvfbDisplay* display;
    ScratchFolder folder;
    std::string document;
    std::unique_ptr<ChildProcess> command;
    std::string window;
};
XvfbDisplay* PropertiesCommandWindowTest::display = nullptr;

std::vector<std::string> ShownWindowIds()
{
    std::istringstream listed(RunProgram("xdotool", {"search", "--onlyvisible", "--class", "."}).out);
    std::vector<std::string> ids;
    for (std::string id; std::getline(listed, id);)
        ids.push_back(id);
    return ids;
}

// The one window shown now that was not among `before`; empty when there is none.
std::string NewWindow(const std::vector<std::string>& before)
{
    for (const std::string& id : ShownWindowIds())
        if (std::find(before.begin(), before.end(), id) == before.end())
            return id;
    return {};
}

// The window (decimal id) that the window's WM_TRANSIENT_FOR names, -1 when it names none.
long TransientFor(const std::string& window)
{
    std::string property = RunProgram("xprop", {"-id", window, "WM_TRANSIENT_FOR"}).out;
    size_t hash = property.find("# ");
    return hash == std::string::npos ? -1 : std::stol(property.substr(hash + 2), nullptr, 16);
}

POINT Centre(const RECT& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

TEST_F(PropertiesCommandWindowTest, OkSavesTheFolderAColourAndAnIconChosenInTheSheet)
{
    POINT sheet = OpenSheet();
    Click(At(sheet, 86, 16, 100, 12));
    display->XDoTool({"key", "ctrl+a"});
    display->XDoTool({"type", "./photos/"});
    display->Screenshot("properties-general.png");

    // The Style tab sits right of the General tab in the sheet's tab row.
    const RECT styleOnly = StyleOnlyArea(XvfbDisplay::WindowRect(window));
    const std::string general = XvfbDisplay::Pixels(styleOnly);
    Click({sheet.x + 100, sheet.y + 16});
    ASSERT_TRUE(display->WaitForChange(styleOnly, general)) << "the Style page did not show";
    display->Screenshot("properties-style.png");

    // Background: the popup opens under the button; its sixth cell of the third row.
    RECT button = MapDialogRect(78 + kPageLeft, 33 + kPageTop, 85, 12, 96);
    int buttonHeight = 21;
    POINT popup{sheet.x + button.left, sheet.y + button.top + buttonHeight};
    const int windows = XvfbDisplay::ShownWindows();
    ASSERT_TRUE(display->ClickToOpen(At(sheet, 78, 33, 85, 12))) << "the colour popup did not open";
    Click({popup.x + 2 + 5 * 18 + 9, popup.y + 2 + 2 * 18 + 9});
    ASSERT_TRUE(display->WaitForShownWindows(windows)) << "the colour popup did not close";

    // Folder icon: the entry after "folder" in the list.
    ASSERT_TRUE(display->ClickToOpen(At(sheet, 78, 226, 85, 12))) << "the icon list did not open";
    display->XDoTool({"key", "Down", "Return"});
    ASSERT_TRUE(display->WaitForShownWindows(windows)) << "the icon list did not close";
    display->Screenshot("properties-style-changed.png");

    ASSERT_EQ(ClickToClose(At(sheet, kOkButton[0], kOkButton[1], kOkButton[2], kOkButton[3], false)), 0)
        << ReadFile(folder.Path() / "errors.txt");

    std::string shown = Show();
    EXPECT_NE(shown.find("\nfolder=./photos/\n"), std::string::npos) << shown;
    std::string indianRed = ColorToHtml(g_NamedColors[2 * 14 + 5].clrValue).ToUtf8();
    EXPECT_NE(shown.find("\nbackground-color=" + indianRed + "\n"), std::string::npos) << shown;
    std::string nextIcon = CString(g_FontAwesomeIcons[241].pszName).ToUtf8();
    EXPECT_NE(shown.find("\nfolder-icon=" + nextIcon + "\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\nbreakpoint -1, the base layout: font-size=10 icon-size=20 line-height=24 "
                         "sublevel-indent=10 padding=10 text-indent=5\n"),
              std::string::npos)
        << shown;
}

TEST_F(PropertiesCommandWindowTest, EscapeLeavesTheDocumentByteIdentical)
{
    std::string before = ReadFile(document);
    POINT sheet = OpenSheet();
    Click(At(sheet, 86, 16, 100, 12));
    display->XDoTool({"type", "changed"});
    display->XDoTool({"key", "Escape"});
    ASSERT_EQ(WaitForCommand(), 0) << ReadFile(folder.Path() / "errors.txt");
    EXPECT_EQ(ReadFile(document), before);
}
} // namespace

namespace
{
TEST_F(PropertiesCommandWindowTest, TheKeyboardAloneSavesAFolderAndABackgroundColour)
{
    // The folder field has the focus when the sheet opens; Return is OK.
    OpenSheet();
    Keys({"ctrl+a"});
    display->XDoTool({"type", "./photos/"});
    display->Screenshot("properties-general.png");
    Keys({"Return"});
    ASSERT_EQ(WaitForCommand(), 0) << ReadFile(folder.Path() / "errors.txt");
    EXPECT_NE(Show().find("\nfolder=./photos/\n"), std::string::npos) << Show();

    // Style page; font family, font size, then Background, whose grid Space opens. From no cell
    // the first arrow goes to "More Colors...", the next to the first colour and on.
    OpenSheet();
    const int windows = XvfbDisplay::ShownWindows();
    Keys({"ctrl+Tab"});
    display->Screenshot("properties-style.png");
    Keys({"Tab", "Tab", "space"});
    ASSERT_TRUE(display->WaitForShownWindows(windows + 1)) << "the colour popup did not open";
    Keys({"Right", "Right", "Right"});
    display->Screenshot("properties-background-popup.png");
    Keys({"Return"});
    ASSERT_TRUE(display->WaitForShownWindows(windows)) << "the colour popup did not close";
    Keys({"Return"});
    ASSERT_EQ(WaitForCommand(), 0) << ReadFile(folder.Path() / "errors.txt");
    std::string midnightBlue = ColorToHtml(g_NamedColors[1].clrValue).ToUtf8();
    std::string shown = Show();
    EXPECT_NE(shown.find("\nbackground-color=" + midnightBlue + "\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\nfolder=./photos/\n"), std::string::npos) << shown;
}

TEST_F(PropertiesCommandWindowTest, EscapeAtEachStepCancelsThatStep)
{
    struct Step
    {
        std::vector<std::string> keys;
        int windowsAfter; // windows shown after the keys, beyond the sheet
    };
    struct Case
    {
        const char* name;
        std::vector<Step> steps; // each ends with Escape
        const char* screenshot;
    };
    const Case cases[] = {
        {"a folder typed", {{{"ctrl+a", "x", "Escape"}, -1}}, nullptr},
        {"the colour grid open",
         {{{"ctrl+Tab", "Tab", "Tab", "space"}, 1}, {{"Right", "Right", "Escape"}, 0}, {{"Escape"}, -1}},
         nullptr},
        // Shift+Tab from the font family: the tab row, Help, Cancel, OK, Icon size, the file icon's
        // colour, Icon Font, the folder icon's colour, Folder icon.
        {"the folder icon list open",
         {{{"ctrl+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab",
            "shift+Tab", "shift+Tab", "shift+Tab", "alt+Down"},
           1},
          {{"g", "Escape"}, 0},
          {{"Escape"}, -1}},
         "properties-folder-icon-list.png"},
        {"the font family list open",
         {{{"ctrl+Tab", "alt+Down"}, 1}, {{"l", "Escape"}, 0}, {{"Escape"}, -1}},
         "properties-font-family-list.png"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string before = ReadFile(document);
        OpenSheet();
        const int windows = XvfbDisplay::ShownWindows();
        for (const Step& step : c.steps)
        {
            if (step.windowsAfter < 0)
            {
                Keys(step.keys);
                ASSERT_EQ(WaitForCommand(), 0) << ReadFile(folder.Path() / "errors.txt");
                break;
            }
            if (c.screenshot && step.windowsAfter == 0)
            {
                std::vector<std::string> typed(step.keys.begin(), step.keys.end() - 1);
                Keys(typed);
                display->Screenshot(c.screenshot);
                Keys({step.keys.back()});
            }
            else
                Keys(step.keys);
            ASSERT_TRUE(display->WaitForShownWindows(windows + step.windowsAfter));
            ASSERT_TRUE(command->Running()) << "Escape closed more than its step";
        }
        EXPECT_EQ(ReadFile(document), before);
    }
}

TEST_F(PropertiesCommandWindowTest, TheMessageAndTheColourChooserBelongToTheSheetAndOpenCentredOnIt)
{
    // As on a desktop without a session bus: GTK's settings are the command's to choose, and the
    // chooser's colours are kept quietly.
    ScratchFolder runtime;
    ScopedVariable backend("GSETTINGS_BACKEND", std::nullopt);
    ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    ScopedVariable runtimeFolder("XDG_RUNTIME_DIR", runtime.Path().string());
    OpenSheet();
    const long sheetId = std::stol(window);
    const POINT sheetCentre = Centre(XvfbDisplay::WindowRect(window));
    const int windows = XvfbDisplay::ShownWindows();
    auto expectOwnedAndCentred = [&](const std::string& shown, const char* what)
    {
        ASSERT_FALSE(shown.empty()) << what << " did not open";
        EXPECT_EQ(TransientFor(shown), sheetId) << what;
        POINT centre = Centre(XvfbDisplay::WindowRect(shown));
        EXPECT_NEAR(centre.x, sheetCentre.x, 1) << what;
        EXPECT_NEAR(centre.y, sheetCentre.y, 1) << what;
    };

    // Border width: font family, font size, Background, Border, Border width.
    Keys({"ctrl+Tab", "Tab", "Tab", "Tab", "Tab", "ctrl+a"});
    display->XDoTool({"type", "x"});
    std::vector<std::string> before = ShownWindowIds();
    Keys({"Return"});
    ASSERT_TRUE(display->WaitForShownWindows(windows + 1)) << "no message";
    expectOwnedAndCentred(NewWindow(before), "the message");
    display->Screenshot("properties-not-a-number.png");
    Keys({"Return"});
    ASSERT_TRUE(display->WaitForShownWindows(windows)) << "the message stayed";
    ASSERT_TRUE(command->Running());

    // Back to Background; its grid, "More Colors..." and the chooser.
    Keys({"shift+Tab", "shift+Tab", "space"});
    ASSERT_TRUE(display->WaitForShownWindows(windows + 1)) << "the colour popup did not open";
    before = ShownWindowIds();
    Keys({"Up", "Return"});
    ASSERT_TRUE(display->WaitForShownWindows(windows + 2)) << "the colour chooser did not open";
    expectOwnedAndCentred(NewWindow(before), "the colour chooser");
    display->Screenshot("properties-more-colors.png");
    Keys({"alt+s"}); // Select
    ASSERT_TRUE(display->WaitForShownWindows(windows)) << "the chooser or the popup stayed";
    Keys({"Escape"});
    ASSERT_EQ(WaitForCommand(), 0) << ReadFile(folder.Path() / "errors.txt");
    EXPECT_EQ(ReadFile(folder.Path() / "errors.txt").find("dconf"), std::string::npos)
        << ReadFile(folder.Path() / "errors.txt");
}
} // namespace
