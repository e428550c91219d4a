// `brindle properties` on an X server of the test's own, driven with real input: the sheet's
// changes reach the document on OK and nothing does on Escape.
#include "XvfbDisplay.h"

#include "iconfont/IconTables.h"
#include "platform/TextHelpers.h"
#include "platform/gtk/DialogUnits.h"
#include "support/ChildProcess.h"
#include "support/RunProgram.h"
#include "support/ScratchFolder.h"
#include "ui/NamedColors.h"

#include <gtest/gtest.h>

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

    // Starts the command and waits for its sheet; the sheet's position on the screen.
    POINT OpenSheet()
    {
        ChildProcess::Options options;
        options.arguments = {BrindlePath(), "properties", document};
        options.errorPath = (folder.Path() / "errors.txt").string();
        command = std::make_unique<ChildProcess>(options);
        ProgramRun found = RunProgram(
            "timeout", {"10", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Brindle$"});
        EXPECT_EQ(found.exitStatus, 0) << ReadFile(folder.Path() / "errors.txt");
        window = found.out.substr(0, found.out.find('\n'));
        display->XDoTool({"windowfocus", "--sync", window});
        POINT origin = XvfbDisplay::WindowOrigin(window);
        return origin;
    }
    // The middle of a rectangle in dialog units, of the page when `onPage`, else of the sheet.
    POINT At(POINT sheet, int x, int y, int width, int height, bool onPage = true) const
    {
        RECT rect =
            MapDialogRect(x + (onPage ? kPageLeft : 0), y + (onPage ? kPageTop : 0), width, height, 96);
        return {sheet.x + (rect.left + rect.right) / 2, sheet.y + (rect.top + rect.bottom) / 2};
    }
    void Click(POINT point)
    {
        display->XDoTool({"mousemove", std::to_string(point.x), std::to_string(point.y)});
        display->XDoTool({"click", "1"});
        display->Pump(150);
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
    // Clicks until the command ends, a few times at most: on a busy machine a click can come while a
    // closing list still holds the pointer, and is lost.
    int ClickToClose(POINT point)
    {
        for (int attempt = 0; attempt < 3; ++attempt)
        {
            Click(point);
            if (display->PumpUntil([&] { return !command->Running(); }, 3000))
                break;
        }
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

TEST_F(PropertiesCommandWindowTest, OkSavesTheFolderAColourAndAnIconChosenInTheSheet)
{
    POINT sheet = OpenSheet();
    Click(At(sheet, 86, 16, 100, 12));
    display->XDoTool({"key", "ctrl+a"});
    display->XDoTool({"type", "./photos/"});
    display->Screenshot("properties-general.png");

    // The Style tab sits right of the General tab in the sheet's tab row.
    Click({sheet.x + 100, sheet.y + 16});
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
    EXPECT_NE(shown.find("\nbreakpoint.-1=10|20|24|10|10|5\n"), std::string::npos) << shown;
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
