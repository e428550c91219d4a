// The studio as a document editor, in a real window on an X server of the test's own, driven by
// real input through the display: Save As by keyboard, the untitled page that writes nothing until
// saved, and a browser that fails to start.
#include "support/ChildProcess.h"
#include "support/FolderSnapshot.h"
#include "support/ProcessTable.h"
#include "support/RunProgram.h"
#include "support/ScopedVariable.h"
#include "support/ScratchFolder.h"
#include "ui/XvfbDisplay.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace
{
// No window manager: windows sit at 0,0. The studio's toolbar is below its menu bar, and the page
// area inside the view's rulers; a chooser's name field runs along its top.
constexpr int kAddButtonX = 65, kToolbarY = 45;
constexpr POINT kEmptyPagePoint = {700, 520};
constexpr POINT kDetailsButton = {881, 680};
constexpr POINT kChooserNameField = {300, 26};

class StudioFileCommandsTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { display = new XvfbDisplay; }
    static void TearDownTestSuite() { delete display; }

    std::string Path(const std::string& name) const { return (m_scratch.Path() / name).string(); }

    // brindle studio with these arguments, in the folder given (the scratch folder by default),
    // once its window shows with this title.
    std::unique_ptr<ChildProcess> StartStudio(std::vector<std::string> arguments, const std::string& title,
                                              const std::string& folder = {})
    {
        ChildProcess::Options options;
        options.arguments = {BrindlePath(), "studio"};
        options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
        options.workingFolder = folder.empty() ? m_scratch.Path().string() : folder;
        options.errorPath = Path("studio.err");
        const std::string before = XvfbDisplay::Screen();
        auto studio = std::make_unique<ChildProcess>(options);
        const std::string window = display->WaitForWindow(title);
        EXPECT_NE(window, "") << ReadFile(Path("studio.err"));
        if (!window.empty())
        {
            EXPECT_TRUE(display->WaitForDrawn(window, before)) << "the studio drew no window";
        }
        return studio;
    }
    static void Click(POINT at)
    {
        display->XDoTool({"mousemove", std::to_string(at.x), std::to_string(at.y)});
        display->XDoTool({"click", "1"});
    }
    // With the page clicked, sends the keys that open a window of the studio and waits for it to
    // show with this title and draw itself, so that it takes input where its controls show; the
    // window's xdotool id, empty when none showed.
    static std::string OpenWindow(const std::string& keys, const std::string& title)
    {
        const std::string before = XvfbDisplay::Screen();
        Click(kEmptyPagePoint);
        display->XDoTool({"key", keys});
        std::string window = display->WaitForWindow(title);
        if (!window.empty())
        {
            EXPECT_TRUE(display->WaitForDrawn(window, before)) << title << " was not drawn";
        }
        return window;
    }
    // Clicks the chooser's name field, sends the keys and waits until `done` holds.
    static bool InChooser(const std::string& chooser, const std::vector<std::string>& keys,
                          const std::function<bool()>& done)
    {
        // A chooser larger than the screen stands partly above and left of it: the click goes to
        // the part of the field on the screen.
        const POINT origin = XvfbDisplay::WindowOrigin(chooser);
        const POINT field = {std::max(origin.x + kChooserNameField.x, kChooserNameField.x),
                             std::max(origin.y + kChooserNameField.y, 2)};
        Click(field);
        for (const std::string& key : keys)
            display->XDoTool(key.starts_with("type:") ? std::vector<std::string>{"type", key.substr(5)}
                                                      : std::vector<std::string>{"key", key});
        return display->PumpUntil(done, 10000);
    }
    static bool Shown(const std::string& title) { return display->WaitForWindow(title, 0) != ""; }

    static XvfbDisplay* display;
    ScratchFolder m_scratch;
};
XvfbDisplay* StudioFileCommandsTest::display = nullptr;
} // namespace

// Ctrl+Shift+S, a name typed into the chooser and Return: the page goes to the typed name, the
// window goes on with that file, and the file it came from is left as it was.
TEST_F(StudioFileCommandsTest, SaveAsByKeyboardWritesTheTypedNameAndLeavesTheOriginal)
{
    ASSERT_EQ(RunBrindle({"new", Path("page.brindle"), "--id", "files"}).exitStatus, 0);
    const std::string original = ReadFile(Path("page.brindle"));
    std::unique_ptr<ChildProcess> studio =
        StartStudio({Path("page.brindle")}, "page.brindle - Brindle Studio");
    Click({kAddButtonX, kToolbarY});
    ASSERT_NE(display->WaitForWindow("\\*page.brindle - Brindle Studio"), "");

    const std::string chooser = OpenWindow("ctrl+shift+s", "Save the page as");
    ASSERT_NE(chooser, "") << ReadFile(Path("studio.err"));
    display->Screenshot("studio-save-as.png");
    EXPECT_TRUE(InChooser(chooser, {"ctrl+a", "type:copy.brindle", "Return"},
                          [&] { return std::filesystem::exists(Path("copy.brindle")); }))
        << "the chooser, started in the document's folder, saved there";
    EXPECT_NE(display->WaitForWindow("copy.brindle - Brindle Studio"), "");
    EXPECT_EQ(ReadFile(Path("page.brindle")), original);
    EXPECT_EQ(RunBrindle({"list", Path("copy.brindle")}).out.find("listing files"), 0u);
    EXPECT_NE(RunBrindle({"list", Path("copy.brindle")}).out.find("listing listing1"), std::string::npos);

    // Saved: Ctrl+W closes at once.
    Click(kEmptyPagePoint);
    display->XDoTool({"key", "ctrl+w"});
    EXPECT_EQ(studio->Wait(), 0) << ReadFile(Path("studio.err"));
    EXPECT_EQ(ReadFile(Path("page.brindle")), original);
}

// Started without a file, as from the menu, the studio edits an untitled page: Save asks for a
// name in a chooser that starts in that folder, and closing without saving leaves the folder as it
// was.
TEST_F(StudioFileCommandsTest, TheUntitledStudioWritesNothingUntilSaved)
{
    WriteFile(Path("start/notes.txt"), "the user's own file");
    const std::string before = FolderSnapshot(Path("start"));
    std::unique_ptr<ChildProcess> studio = StartStudio({}, "Untitled - Brindle Studio", Path("start"));
    Click({kAddButtonX, kToolbarY});
    ASSERT_NE(display->WaitForWindow("\\*Untitled - Brindle Studio"), "");

    const std::string chooser = OpenWindow("ctrl+s", "Save the page as");
    ASSERT_NE(chooser, "") << ReadFile(Path("studio.err"));
    display->Screenshot("studio-untitled-save.png");
    EXPECT_TRUE(InChooser(chooser, {"Escape"}, [] { return !Shown("Save the page as"); }));
    EXPECT_EQ(FolderSnapshot(Path("start")), before);

    const std::string question = OpenWindow("ctrl+w", "Unsaved changes");
    ASSERT_NE(question, "");
    // Its first button, "Close without saving", by its mnemonic.
    display->XDoTool({"windowfocus", "--sync", question});
    display->XDoTool({"key", "alt+c"});
    display->PumpUntil([&] { return !studio->Running(); }, 10000);
    EXPECT_EQ(studio->Wait(), 0) << ReadFile(Path("studio.err"));
    EXPECT_EQ(FolderSnapshot(Path("start")), before);
}

// Open in browser with an xdg-open that fails (exit status 4, as when no browser can be found): the
// studio reaps it at once, leaving no zombie. The status line's words are checked without a
// display (BrowserPreviewTest); the screenshot shows them.
TEST_F(StudioFileCommandsTest, ABrowserThatFailsToStartIsReaped)
{
    WriteFile(Path("bin/xdg-open"), "#!/bin/sh\nprintf '%s' \"$1\" > \"" + Path("opened") + "\"\nexit 4\n");
    std::filesystem::permissions(Path("bin/xdg-open"), std::filesystem::perms::owner_all);
    ASSERT_EQ(RunBrindle({"new", Path("page.brindle"), "--id", "files"}).exitStatus, 0);
    std::unique_ptr<ChildProcess> studio;
    {
        ScopedVariable path("PATH", PathWithFirst(Path("bin")));
        studio = StartStudio({Path("page.brindle")}, "page.brindle - Brindle Studio");
    }

    Click(kEmptyPagePoint);
    display->XDoTool({"key", "F12"});
    ASSERT_TRUE(display->PumpUntil([&] { return std::filesystem::exists(Path("opened")); }, 10000));
    auto openerGone = [&]
    {
        for (const ChildEntry& child : ChildrenOf(studio->Pid()))
            if (child.name == "xdg-open")
                return false;
        return true;
    };
    EXPECT_TRUE(display->PumpUntil(openerGone, 5000)) << "xdg-open reaped";
    display->Screenshot("studio-browser-failed.png");

    Click(kEmptyPagePoint);
    display->XDoTool({"key", "ctrl+w"});
    EXPECT_EQ(studio->Wait(), 0) << ReadFile(Path("studio.err"));
}

// Five listings on one spot give ten warnings: the status line shows two lines of them, the view
// keeps its height, and Details shows them all.
TEST_F(StudioFileCommandsTest, TheStatusLineKeepsToTwoLinesAndDetailsShowsTheRest)
{
    const std::string page = Path("page.brindle");
    ASSERT_EQ(RunBrindle({"new", page, "--id", "a"}).exitStatus, 0);
    for (const char* id : {"b", "c", "d", "e"})
        ASSERT_EQ(RunBrindle({"add", page, "--id", id}).exitStatus, 0);
    for (const char* id : {"a", "b", "c", "d", "e"})
        ASSERT_EQ(
            RunBrindle({"place", page, "--listing", id, "--at", "20,20", "--size", "300x200"}).exitStatus, 0);
    std::unique_ptr<ChildProcess> studio = StartStudio({page}, "page.brindle - Brindle Studio");
    // Ten lines would push the status line up past this point of the page area. The studio has
    // drawn its window: the page area there, once the warnings show, stays white.
    const std::string shot = std::string(BRINDLE_BINARY_DIR) + "/test-output/studio-warnings.png";
    display->Screenshot("studio-warnings.png");
    EXPECT_EQ(RunProgram("convert", {shot, "-format", "%[pixel:p{500,600}]", "info:"}).out,
              "srgb(255,255,255)")
        << "the page area, white";

    const std::string before = XvfbDisplay::Screen();
    Click(kDetailsButton);
    const std::string details = display->WaitForWindow("Status details");
    ASSERT_NE(details, "") << "Details opened";
    EXPECT_TRUE(display->WaitForDrawn(details, before)) << "Details was not drawn";
    display->Screenshot("studio-status-details.png");
    display->XDoTool({"windowfocus", "--sync", details});
    display->XDoTool({"key", "Escape"});
    display->PumpUntil([] { return !Shown("Status details"); }, 10000);
    EXPECT_FALSE(Shown("Status details"));

    Click(kEmptyPagePoint);
    display->XDoTool({"key", "ctrl+w"});
    EXPECT_EQ(studio->Wait(), 0) << ReadFile(Path("studio.err"));
}
