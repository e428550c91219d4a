// brindle studio in a real window on an X server of the test's own, driven by real input events:
// the page it saves, what the commands read from it, and the page it serves to a browser.
#include "platform/TextHelpers.h"
#include "platform/window/DialogUnits.h"
#include "support/ChildProcess.h"
#include "support/FolderSnapshot.h"
#include "support/HeadlessChromium.h"
#include "support/PhpServer.h"
#include "support/RunProgram.h"
#include "support/ScopedVariable.h"
#include "support/ScratchFolder.h"
#include "ui/NamedColors.h"
#include "ui/SheetOnScreen.h"
#include "ui/XvfbDisplay.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <optional>
#include <rapidjson/document.h>
#include <regex>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// No window manager: the window sits at 0,0 and the design view starts below the menu bar and the
// toolbar; the page area starts inside the view's rulers. Points on the page are places'
// coordinates.
constexpr int kMenuBarHeight = 25;
constexpr int kViewTop = kMenuBarHeight + 42;
constexpr int kRulers = 20;
constexpr POINT kPageOnScreen = {kRulers, kViewTop + kRulers};
constexpr int kAddButtonX = 65, kSaveButtonX = 497, kPublishButtonX = 818, kToolbarY = kMenuBarHeight + 20;
// The property sheet's Style page and its OK button, in dialog units.
constexpr int kPageLeft = 7, kPageTop = 20;
constexpr RECT kOkButton = {192, 297, 50, 14};
constexpr RECT kBackgroundButton = {78, 33, 85, 12};
constexpr RECT kFontSizeList = {238, 16, 40, 12};
// The colour popup's cell of Indian red: the sixth of the third row, under the button.
constexpr int kIndianRed = 2 * 14 + 5;
// The selected listing's label stands above its top left corner, in this colour; the page's
// background is white.
constexpr unsigned kSelectedLabel = 0x0078D7, kPageWhite = 0xFFFFFF;
// A part of the view right of 480 px on the page, clear of the breakpoint menu: page at the base
// layout, outside the page at breakpoint 1.
constexpr RECT kRightOf480 = {kPageOnScreen.x + 520, kPageOnScreen.y + 250, kPageOnScreen.x + 940,
                              kPageOnScreen.y + 500};

bool Accepts(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

class StudioWindowTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { display = new XvfbDisplay; }
    static void TearDownTestSuite() { delete display; }

    void SetUp() override
    {
        // xdg-open is this script: it notes what it was given to open instead of opening a browser.
        std::filesystem::create_directories(Path("bin"));
        WriteFile(Path("bin/xdg-open"), "#!/bin/sh\nprintf '%s' \"$1\" > \"" + Path("opened") + "\"\n");
        std::filesystem::permissions(Path("bin/xdg-open"), std::filesystem::perms::owner_all);
        m_path.emplace("PATH", PathWithFirst(Path("bin")));
    }
    void TearDown() override { m_path.reset(); }

    // What Open in browser handed xdg-open, once it has: a file of the studio's own that leads a
    // browser to the server's address with its key, never the key itself, which every user could
    // read in a program's arguments. The file's address by its port; 0 when none came.
    int AwaitOpened(std::string& opened)
    {
        // Written, not only made: the script's shell makes the file before printf writes to it.
        display->PumpUntil(
            [&]
            {
                std::error_code missing;
                const auto size = std::filesystem::file_size(Path("opened"), missing);
                return !missing && size > 0;
            },
            10000);
        opened = ReadFile(Path("opened"));
        EXPECT_EQ(opened.find("brindle-key"), std::string::npos) << opened;
        std::smatch match;
        static const std::regex kAddress(
            "url=http://127\\.0\\.0\\.1:([0-9]+)/(brindle-at-width\\.html)?\\?brindle-key=[0-9a-f]{64}\"");
        const std::string leads = ReadFile(opened);
        EXPECT_TRUE(std::regex_search(leads, match, kAddress)) << leads;
        return match.empty() ? 0 : std::stoi(match[1]);
    }

    std::string Path(const std::string& name) const { return (m_scratch.Path() / name).string(); }

    std::unique_ptr<ChildProcess> StartStudio()
    {
        ChildProcess::Options options;
        options.arguments = {BrindlePath(), "studio", Path("page.brindle")};
        options.errorPath = Path("studio.err");
        const std::string before = XvfbDisplay::Screen();
        auto studio = std::make_unique<ChildProcess>(options);
        const std::string window = WaitForWindow("page.brindle - Brindle Studio");
        EXPECT_NE(window, "") << ReadFile(Path("studio.err"));
        if (!window.empty())
        {
            EXPECT_TRUE(display->WaitForDrawn(window, before)) << "the studio drew no window";
        }
        return studio;
    }
    // The window whose whole title is this (a regular expression); empty when none shows in time.
    std::string WaitForWindow(const std::string& title) { return display->WaitForWindow(title); }
    // The studio is another process: each step waits for what it changes to show, since the input
    // that follows may depend on it (a window that must have drawn itself to take a click, a list
    // that holds the keyboard); input to one window is handled in the order it was sent.
    void Click(int x, int y, int repeat = 1)
    {
        display->XDoTool({"mousemove", std::to_string(x), std::to_string(y)});
        display->XDoTool({"click", "--repeat", std::to_string(repeat), "--delay", "80", "1"});
    }
    // Waits until the listing whose top left corner is at this place on the page shows selected.
    bool WaitForSelected(POINT place)
    {
        return display->WaitForPixel({kPageOnScreen.x + place.x + 3, kPageOnScreen.y + place.y - 8},
                                     kSelectedLabel);
    }
    void ClickOnPage(POINT point, int repeat = 1)
    {
        Click(kPageOnScreen.x + point.x, kPageOnScreen.y + point.y, repeat);
    }
    void DragOnPage(POINT from, POINT to)
    {
        display->XDoTool({"mousemove", std::to_string(kPageOnScreen.x + from.x),
                          std::to_string(kPageOnScreen.y + from.y)});
        display->XDoTool({"mousedown", "1"});
        for (int step = 1; step <= 4; ++step)
            display->XDoTool({"mousemove",
                              std::to_string(kPageOnScreen.x + from.x + (to.x - from.x) * step / 4),
                              std::to_string(kPageOnScreen.y + from.y + (to.y - from.y) * step / 4)});
        display->XDoTool({"mouseup", "1"});
    }
    void Key(const std::string& window, const std::string& keys)
    {
        display->XDoTool({"windowfocus", "--sync", window});
        display->XDoTool({"key", keys});
    }
    // Opens the sheet of the listing under the point with a double-click and shows its Style page;
    // the sheet's position on the screen. The sheet's title names the listing and the layout.
    POINT OpenStyleSheet(POINT onPage, const std::string& title)
    {
        const std::string before = XvfbDisplay::Screen();
        ClickOnPage(onPage, 2);
        std::string sheet = WaitForWindow(title);
        EXPECT_NE(sheet, "") << ReadFile(Path("studio.err"));
        EXPECT_TRUE(display->WaitForDrawn(sheet, before)) << "the sheet was not drawn";
        const RECT shown = XvfbDisplay::WindowRect(sheet);
        display->XDoTool({"windowfocus", "--sync", sheet});
        // The Style tab sits right of the General tab in the sheet's tab row.
        const std::string general = XvfbDisplay::Pixels(StyleOnlyArea(shown));
        Click(shown.left + 100, shown.top + 16);
        EXPECT_TRUE(display->WaitForChange(StyleOnlyArea(shown), general)) << "the Style page did not show";
        return {shown.left, shown.top};
    }
    // The middle of a control of the sheet's page, or of the sheet itself.
    static POINT At(POINT sheet, const RECT& control, bool onPage = true)
    {
        RECT rect = MapDialogRect(control.left + (onPage ? kPageLeft : 0),
                                  control.top + (onPage ? kPageTop : 0), control.right, control.bottom, 96);
        return {sheet.x + (rect.left + rect.right) / 2, sheet.y + (rect.top + rect.bottom) / 2};
    }
    static bool IsShown(const std::string& title)
    {
        return RunProgram("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"}).exitStatus ==
               0;
    }
    // Clicks Publish and waits for the folder chooser to show and draw itself; its xdotool id.
    std::string OpenPublishChooser()
    {
        const std::string before = XvfbDisplay::Screen();
        Click(kPublishButtonX, kToolbarY);
        std::string chooser = WaitForWindow("Publish the page into a folder");
        if (!chooser.empty())
        {
            EXPECT_TRUE(display->WaitForDrawn(chooser, before)) << "the chooser was not drawn";
        }
        return chooser;
    }
    // Clicks OK, with the sheet's lists and popups closed, and waits for the sheet to close.
    void ClickOk(POINT sheet, const std::string& title)
    {
        POINT ok = At(sheet, kOkButton, false);
        Click(ok.x, ok.y);
        EXPECT_TRUE(display->PumpUntil([&] { return !IsShown(title); }, 10000)) << "the sheet stayed open";
    }
    // Chooses breakpoint 1 in the toolbar's switch and waits for the view to show its narrower page.
    void ChooseBreakpoint1()
    {
        // The switch follows Undo, Redo and Save; arrows move through its entries.
        // The switch's menu holds the keyboard: the keys go as typed, not to a window.
        const int shown = XvfbDisplay::ShownWindows();
        const std::string wide = XvfbDisplay::Pixels(kRightOf480);
        ASSERT_TRUE(display->ClickToOpen({650, kToolbarY})) << "the breakpoint menu did not open";
        display->XDoTool({"key", "Down", "Down", "Return"});
        ASSERT_TRUE(display->WaitForShownWindows(shown)) << "the breakpoint menu did not close";
        ASSERT_TRUE(display->WaitForChange(kRightOf480, wide)) << "the view kept the base layout's page";
    }

    static XvfbDisplay* display;
    ScratchFolder m_scratch;
    std::optional<ScopedVariable> m_path;
};
XvfbDisplay* StudioWindowTest::display = nullptr;

// The record `brindle new` stores, changed by the `set` commands given, each its arguments after
// the document.
std::string RecordAfter(const std::vector<std::vector<std::string>>& sets)
{
    ScratchFolder folder;
    std::string path = (folder.Path() / "expected.brindle").string();
    RunBrindle({"new", path});
    for (std::vector<std::string> arguments : sets)
    {
        arguments.insert(arguments.begin(), {"set", path});
        EXPECT_EQ(RunBrindle(arguments).exitStatus, 0);
    }
    return RunBrindle({"output", path, "record"}).out;
}

// The colour of one pixel of a PNG file, as ImageMagick writes it: "srgb(R,G,B)".
std::string PixelAt(const std::string& png, POINT at)
{
    return RunProgram("convert",
                      {png, "-format",
                       "%[pixel:p{" + std::to_string(at.x) + "," + std::to_string(at.y) + "}]", "info:"})
        .out;
}

std::string Hex(const std::string& bytes)
{
    std::string text;
    for (unsigned char byte : bytes)
        text += "0123456789ABCDEF"[byte >> 4], text += "0123456789ABCDEF"[byte & 0xF];
    return text;
}

// Each wrapper's left and top relative to the page area, in the browser, as "ID@LEFT,TOP ...",
// rounded to whole pixels.
constexpr char kWrapperCorners[] = R"JS((() => {
    const page = document.querySelector('.tq-page').getBoundingClientRect();
    return [...document.querySelectorAll('.tq-page > section')].map(box => {
        const r = box.getBoundingClientRect();
        return box.id + '@' + Math.round(r.left - page.left) + ',' + Math.round(r.top - page.top) + ',' +
               Math.round(r.width) + 'x' + Math.round(r.height);
    }).join(' ');
})())JS";

// "rgb(R, G, B)", as the browser gives a computed colour.
std::string CssRgb(COLORREF colour)
{
    return "rgb(" + std::to_string(colour & 0xFF) + ", " + std::to_string((colour >> 8) & 0xFF) + ", " +
           std::to_string((colour >> 16) & 0xFF) + ")";
}
} // namespace

// The whole of an edit in the studio with real input: two listings added, one moved, the other's
// background chosen in its property sheet at the base layout and its font size at breakpoint 1;
// saved, the commands read exactly those changes and the served page shows them.
TEST_F(StudioWindowTest, AddMoveEditInTheSheetSaveServeAndCancelTheClose)
{
    std::unique_ptr<ChildProcess> studio = StartStudio();
    std::string window = WaitForWindow("page.brindle - Brindle Studio");
    ASSERT_NE(window, "");

    Click(kAddButtonX, kToolbarY);
    EXPECT_NE(WaitForWindow("\\*page.brindle - Brindle Studio"), "");
    EXPECT_TRUE(WaitForSelected({20, 20})) << "listing1 was not added";
    Click(kAddButtonX, kToolbarY);
    EXPECT_TRUE(WaitForSelected({340, 20})) << "listing2 was not added";
    // A clicked toolbar button keeps no keyboard focus: Return now adds no third listing.
    display->XDoTool({"key", "Return"});
    DragOnPage({100, 150}, {130, 330});
    EXPECT_TRUE(WaitForSelected({50, 200})) << "listing1 did not move";
    display->Screenshot("studio-base-layout.png");

    // listing2's background, at the base layout. While the sheet is open the studio takes no
    // input: the click on Add adds nothing.
    POINT sheet = OpenStyleSheet({490, 120}, "listing2 \u2014 base layout");
    display->Screenshot("studio-property-sheet.png");
    Click(kAddButtonX, kToolbarY);
    POINT background = At(sheet, kBackgroundButton);
    const int windows = XvfbDisplay::ShownWindows();
    ASSERT_TRUE(display->ClickToOpen(background)) << "the colour popup did not open";
    RECT button = MapDialogRect(kBackgroundButton.left + kPageLeft, kBackgroundButton.top + kPageTop,
                                kBackgroundButton.right, kBackgroundButton.bottom, 96);
    const int buttonHeight = 21;
    Click(sheet.x + button.left + 2 + (kIndianRed % 14) * 18 + 9,
          sheet.y + button.top + buttonHeight + 2 + (kIndianRed / 14) * 18 + 9);
    ASSERT_TRUE(display->WaitForShownWindows(windows)) << "the colour popup did not close";
    ClickOk(sheet, "listing2 \u2014 base layout");

    // listing2's font size at breakpoint 1: the list's entry two below 10, 12.
    // Breakpoint 1's page is 480 px wide: listing2 does not fit there and stands stacked under
    // listing1, at the page's width.
    ChooseBreakpoint1();
    sheet = OpenStyleSheet({400, 500}, "listing2 \u2014 at most 480 px");
    POINT fontSize = At(sheet, kFontSizeList);
    ASSERT_TRUE(display->ClickToOpen(fontSize)) << "the font size list did not open";
    display->XDoTool({"key", "Down", "Down", "Return"});
    ASSERT_TRUE(display->WaitForShownWindows(windows)) << "the font size list did not close";
    display->Screenshot("studio-property-sheet-breakpoint-1.png");
    ClickOk(sheet, "listing2 \u2014 at most 480 px");
    display->Screenshot("studio-breakpoint-1-edited.png");
    Key(window, "ctrl+s");
    EXPECT_NE(WaitForWindow("page.brindle - Brindle Studio"), "");

    const COLORREF indianRed = g_NamedColors[kIndianRed].clrValue;
    const std::string unchanged = RecordAfter({});
    const std::string edited = RecordAfter(
        {{"background-color=" + ColorToHtml(indianRed).ToUtf8()}, {"--breakpoint", "1", "font-size=12"}});
    const std::string saved = ReadFile(Path("page.brindle"));
    EXPECT_EQ(saved, "brindle-page 1\nbreakpoint 0 768\nbreakpoint 1 480\n"
                     "listing listing1 " +
                         Hex(unchanged) +
                         " 50 200 350 400\n"
                         "listing listing2 " +
                         Hex(edited) + " 340 20 640 220\n");
    EXPECT_EQ(RunBrindle({"output", Path("page.brindle"), "record", "--listing", "listing1"}).out, unchanged);
    EXPECT_EQ(RunBrindle({"output", Path("page.brindle"), "record", "--listing", "listing2"}).out, edited);
    const std::string shown = RunBrindle({"show", Path("page.brindle"), "--listing", "listing2"}).out;
    EXPECT_NE(shown.find("\nbackground-color=" + ColorToHtml(indianRed).ToUtf8() + "\n"), std::string::npos)
        << shown;
    EXPECT_NE(shown.find("\nfont-size=10\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\nbreakpoint -1, the base layout: font-size=10 icon-size=20 line-height=24 "
                         "sublevel-indent=10 padding=10 text-indent=5\n"
                         "breakpoint 1, max-width 480px: font-size=12 icon-size=20 line-height=24 "
                         "sublevel-indent=10 padding=10 text-indent=5\n"),
              std::string::npos)
        << shown;

    // Open in browser: the page published and served on 127.0.0.1, the address handed to xdg-open.
    Click(900, kToolbarY);
    std::string opened;
    const int port = AwaitOpened(opened);
    ASSERT_NE(port, 0);
    // Breakpoint 1 is shown: the browser is led to the page in a frame 480 px wide.
    EXPECT_NE(ReadFile(opened).find("/brindle-at-width.html?brindle-key="), std::string::npos);
    display->Screenshot("studio-open-in-browser-status.png");
    {
        // The background of each listing's box, and the font size of an entry: the listings' folder
        // is not in the published folder, so a probe entry takes the listing's rules.
        const std::string looks =
            "['listing1', 'listing2'].map(id => getComputedStyle(document.getElementById('tq_' + id))"
            ".backgroundColor + ' ' + "
            "getComputedStyle(document.getElementById(id).appendChild(document.createElement('li')))."
            "fontSize)"
            ".join(' / ')";
        HeadlessChromium browser;
        // The file, the address with the key, then the frame; then the page itself.
        browser.Navigate("file://" + opened, 3);
        browser.Navigate("http://127.0.0.1:" + std::to_string(port) + "/");
        EXPECT_EQ(
            browser.Evaluate("[...document.querySelectorAll('.tq-page > section')].map(d => d.id).join(' ')"),
            "tq_listing1 tq_listing2");
        EXPECT_EQ(browser.Evaluate("String(document.body.innerText.includes('Warning'))"), "false");
        EXPECT_EQ(browser.Evaluate(looks), "rgb(255, 255, 255) 13px / " + CssRgb(indianRed) + " 13px");
        // Narrower than breakpoint 1's 480 pixels.
        browser.SetWindowSize(400, 600);
        EXPECT_EQ(browser.Evaluate(looks), "rgb(255, 255, 255) 13px / " + CssRgb(indianRed) + " 16px");
    }

    // An unsaved change, then closing and choosing cancel: the window stays, the file is untouched.
    // Breakpoint 1 is still shown, listing2 stacked under listing1.
    ClickOnPage({400, 500});
    Key(window, "Delete");
    EXPECT_NE(WaitForWindow("\\*page.brindle - Brindle Studio"), "");
    Key(window, "ctrl+w");
    std::string question = WaitForWindow("Unsaved changes");
    ASSERT_NE(question, "");
    display->Screenshot("studio-close-question.png");
    Key(question, "Escape");
    EXPECT_TRUE(display->PumpUntil([&] { return !IsShown("Unsaved changes"); }, 10000))
        << "the question stayed";
    EXPECT_NE(WaitForWindow("\\*page.brindle - Brindle Studio"), "");
    EXPECT_TRUE(studio->Running());
    EXPECT_EQ(ReadFile(Path("page.brindle")), saved);

    // Closing without saving ends the studio and its server.
    Key(window, "ctrl+w");
    question = WaitForWindow("Unsaved changes");
    ASSERT_NE(question, "");
    Key(question, "alt+c");
    EXPECT_EQ(studio->Wait(), 0) << ReadFile(Path("studio.err"));
    EXPECT_FALSE(Accepts(port));
    EXPECT_EQ(ReadFile(Path("page.brindle")), saved);
}

TEST_F(StudioWindowTest, TheBreakpointSwitchRedrawsWithThatBreakpointsSizes)
{
    RunBrindle({"new", Path("page.brindle"), "--id", "files"});
    RunBrindle({"add", Path("page.brindle"), "--id", "photos"});
    RunBrindle({"set", Path("page.brindle"), "--listing", "photos", "--breakpoint", "1", "font-size=16",
                "icon-size=30", "line-height=40"});
    std::unique_ptr<ChildProcess> studio = StartStudio();
    std::string window = WaitForWindow("page.brindle - Brindle Studio");
    ASSERT_NE(window, "");
    ClickOnPage({400, 100});
    EXPECT_TRUE(WaitForSelected({340, 20})) << "photos was not selected";
    display->Screenshot("studio-two-listings-base.png");
    ChooseBreakpoint1();
    display->Screenshot("studio-two-listings-breakpoint-1.png");
    // Switching is no edit.
    EXPECT_NE(WaitForWindow("page.brindle - Brindle Studio"), "");
    Key(window, "ctrl+w");
    EXPECT_EQ(studio->Wait(), 0) << ReadFile(Path("studio.err"));
}

// At breakpoint 1 (480 px) a drag and arrow keys move a listing; the studio's Publish writes the page,
// and in the browser at that width the wrapper has moved by the same offset. The two screenshots,
// and both side by side, are kept among the test outputs.
TEST_F(StudioWindowTest, ADragAtABreakpointMovesTheBoxInTheBrowserByTheSameOffset)
{
    const std::string page = Path("page.brindle");
    RunBrindle({"new", page, "--id", "a"});
    RunBrindle({"add", page, "--id", "b"});
    RunBrindle({"add", page, "--id", "c"});
    for (std::vector<std::string> place : {std::vector<std::string>{"a", "20,20", "300x200"},
                                           {"b", "360,20", "300x150"},
                                           {"c", "20,240", "400x120"}})
        ASSERT_EQ(RunBrindle({"place", page, "--listing", place[0], "--at", place[1], "--size", place[2]})
                      .exitStatus,
                  0);
    // Framed and filled so that the screenshots show each box, with a few files to list.
    for (const char* id : {"a", "b", "c"})
        ASSERT_EQ(RunBrindle({"set", page, "--listing", id, "border-width=2", "border-color=#0078D7",
                              "background-color=#FFF4D6", "file-types=txt"})
                      .exitStatus,
                  0);
    const std::string before = Path("before"), site = m_scratch.Path().string();
    for (const std::string& folder : {before, site})
        for (const char* name : {"one.txt", "two.txt", "three.txt"})
        {
            std::filesystem::create_directories(folder + "/files");
            WriteFile(folder + "/files/" + name, "text");
        }
    // From a copy, as publish --out makes the folder the document's site.
    std::filesystem::copy_file(page, Path("before.brindle"));
    ASSERT_EQ(RunBrindle({"publish", Path("before.brindle"), "--out", before}).exitStatus, 0);

    std::unique_ptr<ChildProcess> studio = StartStudio();
    std::string window = WaitForWindow("page.brindle - Brindle Studio");
    ASSERT_NE(window, "");
    // Without changes Save is disabled: a click on it writes nothing (a save replaces the file).
    const auto inode = [&] { return RunProgram("stat", {"-c", "%i", page}).out; };
    const std::string unsaved = inode();
    Click(kSaveButtonX, kToolbarY);
    // Handled before the switch that follows shows.
    ChooseBreakpoint1();
    EXPECT_EQ(inode(), unsaved);
    // The drag's press gives the design view the keyboard; Return then presses no toolbar button.
    DragOnPage({100, 100}, {140, 130});
    display->XDoTool({"key", "Right", "shift+Down", "Return"});
    EXPECT_NE(WaitForWindow("\\*page.brindle - Brindle Studio"), "");

    // The chooser starts in the document's folder; Return publishes there.
    const std::string chooser = OpenPublishChooser();
    ASSERT_NE(chooser, "") << ReadFile(Path("studio.err"));
    Key(chooser, "Return");
    display->PumpUntil([&] { return std::filesystem::exists(site + "/index.php"); }, 10000);
    ASSERT_TRUE(std::filesystem::exists(site + "/index.php")) << ReadFile(Path("studio.err"));
    display->PumpUntil([&] { return !IsShown("Publish the page into a folder"); }, 10000);
    EXPECT_FALSE(IsShown("Publish the page into a folder"));
    // The view drawn again where the chooser stood, a's label at its new place.
    const POINT aLabel = {kPageOnScreen.x + 61 + 3, kPageOnScreen.y + 60 - 8};
    display->WaitForPixel(aLabel, kSelectedLabel);
    display->Screenshot("arrangement-studio-breakpoint-1.png");

    // Moved by (41, 40): a now has its own place at breakpoint 1, and b, stacked under the listings
    // that fit, moved down with a's bottom edge. The base layout is as it was.
    const std::string output = std::string(BRINDLE_BINARY_DIR) + "/test-output/";
    std::string screenshot;
    for (const auto& [folder, expected] :
         {std::pair{before, "tq_a@20,20,300x200 tq_b@0,360,480x150 tq_c@20,240,400x120"},
          std::pair{site, "tq_a@61,60,300x200 tq_b@0,360,480x150 tq_c@20,240,400x120"}})
    {
        PhpServer server(folder, Path("server.log"));
        HeadlessChromium browser;
        browser.SetWindowSize(480, 700);
        browser.Navigate("http://127.0.0.1:" + std::to_string(server.Port()) + "/index.php");
        EXPECT_EQ(browser.Evaluate(kWrapperCorners), expected) << folder;
        browser.SetWindowSize(1000, 700);
        EXPECT_EQ(browser.Evaluate(kWrapperCorners),
                  "tq_a@20,20,300x200 tq_b@360,20,300x150 tq_c@20,240,400x120")
            << folder;
        browser.SetWindowSize(480, 700);
        screenshot = browser.Screenshot();
    }
    WriteFile(output + "arrangement-chromium-480.png", screenshot);
    // The studio's page area starts inside its rulers under the toolbar, the browser's at its top
    // left corner: the browser's picture is moved by as much, so that the two page areas line up.
    RunProgram("convert",
               {output + "arrangement-studio-breakpoint-1.png", "-crop",
                std::to_string(kPageOnScreen.x + 500) + "x700+0+0", "+repage", "(",
                output + "arrangement-chromium-480.png", "-background", "#DCDCDC", "-gravity", "northwest",
                "-splice", std::to_string(kPageOnScreen.x) + "x" + std::to_string(kPageOnScreen.y), ")",
                "+append", output + "arrangement-side-by-side.png"});

    // The Labels switch under the view hides the labels: a's, above its top left corner, is gone.
    const std::string labelled = output + "arrangement-studio-breakpoint-1.png";
    EXPECT_EQ(PixelAt(labelled, aLabel), "srgb(0,120,215)") << "the selected listing's label";
    Click(945, 688);
    display->WaitForPixel(aLabel, kPageWhite);
    display->Screenshot("studio-labels-hidden.png");
    EXPECT_EQ(PixelAt(output + "studio-labels-hidden.png", aLabel), "srgb(255,255,255)")
        << "the page behind it";

    Key(window, "ctrl+s");
    EXPECT_NE(WaitForWindow("page.brindle - Brindle Studio"), "");
    const std::string saved = ReadFile(page);
    EXPECT_NE(saved.find("\nplace a 1 61 60 361 260\n"), std::string::npos) << saved;
    EXPECT_EQ(RunBrindle({"list", page}).out.find("listing c"),
              RunBrindle({"list", page}).out.rfind("listing "))
        << "Return added no listing";
    Key(window, "ctrl+w");
    EXPECT_EQ(studio->Wait(), 0) << ReadFile(Path("studio.err"));
}

// F12 serves the page as the window holds it, unsaved listing and all, over the document's site
// folder: the page lists the site's real files, and the site is left exactly as it was.
TEST_F(StudioWindowTest, F12ServesTheUnsavedPageOverTheSiteAndWritesNothingThere)
{
    const std::string page = Path("page.brindle");
    ASSERT_EQ(RunBrindle({"new", page, "--id", "files", "--site", Path("site")}).exitStatus, 0);
    ASSERT_EQ(RunBrindle({"set", page, "file-types=pdf,txt"}).exitStatus, 0);
    WriteFile(Path("site/files/report.pdf"), "pdf");
    WriteFile(Path("site/files/docs/notes.txt"), "notes");
    WriteFile(Path("site/index.php"), "<?php echo 'an older page';");
    const std::string site = FolderSnapshot(Path("site"));
    const std::string saved = ReadFile(page);
    std::filesystem::create_directories(Path("tmp"));
    std::unique_ptr<ChildProcess> studio;
    {
        ScopedVariable privateFolders("TMPDIR", Path("tmp"));
        studio = StartStudio();
    }
    std::string window = WaitForWindow("page.brindle - Brindle Studio");
    ASSERT_NE(window, "");

    Click(kAddButtonX, kToolbarY);
    EXPECT_NE(WaitForWindow("\\*page.brindle - Brindle Studio"), "");
    Click(700, kViewTop + 500);
    Key(window, "F12");
    std::string opened;
    const int port = AwaitOpened(opened);
    ASSERT_NE(port, 0);
    {
        HeadlessChromium browser;
        browser.Navigate("file://" + opened, 3);
        EXPECT_EQ(browser.Evaluate("[...document.querySelectorAll('[id^=tq_]')].map(d => d.id).join(' ')"),
                  "tq_files tq_listing1");
        EXPECT_EQ(
            browser.Evaluate("[...document.querySelectorAll('#files a')].map(a => a.textContent).join(' ')"),
            "docs notes.txt report.pdf");
        EXPECT_EQ(browser.Evaluate("fetch('files/docs/notes.txt').then(r => r.text())"), "notes");
    }

    Key(window, "ctrl+w");
    std::string question = WaitForWindow("Unsaved changes");
    ASSERT_NE(question, "");
    Key(question, "alt+c");
    EXPECT_EQ(studio->Wait(), 0) << ReadFile(Path("studio.err"));
    EXPECT_FALSE(Accepts(port));
    EXPECT_EQ(FolderSnapshot(Path("site")), site);
    EXPECT_EQ(ReadFile(page), saved);
    EXPECT_TRUE(std::filesystem::is_empty(Path("tmp")));
}

// The folder chooser of Publish starts in the document's site folder: Return publishes there.
TEST_F(StudioWindowTest, PublishStartsInTheSiteFolder)
{
    const std::string page = Path("page.brindle");
    ASSERT_EQ(RunBrindle({"new", page, "--site", Path("site")}).exitStatus, 0);
    std::filesystem::create_directories(Path("site/files"));
    std::unique_ptr<ChildProcess> studio = StartStudio();
    std::string window = WaitForWindow("page.brindle - Brindle Studio");
    ASSERT_NE(window, "");

    const std::string chooser = OpenPublishChooser();
    ASSERT_NE(chooser, "") << ReadFile(Path("studio.err"));
    Key(chooser, "Return");
    EXPECT_TRUE(display->PumpUntil([] { return !IsShown("Publish the page into a folder"); }, 10000))
        << "the chooser stayed open";
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("site/index.php")));
    EXPECT_FALSE(std::filesystem::exists(Path("index.php")));
    // The same folder again: no change to save.
    EXPECT_NE(WaitForWindow("page.brindle - Brindle Studio"), "");
    Key(window, "ctrl+w");
    EXPECT_EQ(studio->Wait(), 0) << ReadFile(Path("studio.err"));
}

// File, Page Settings opens the page settings; the title and description typed there are saved with
// the page.
TEST_F(StudioWindowTest, ThePageSettingsGiveThePageItsTitleAndDescription)
{
    ASSERT_EQ(RunBrindle({"new", Path("page.brindle")}).exitStatus, 0);
    std::unique_ptr<ChildProcess> studio = StartStudio();
    const std::string window = WaitForWindow("page.brindle - Brindle Studio");
    const int windows = XvfbDisplay::ShownWindows();
    Key(window, "alt+f");
    ASSERT_TRUE(display->WaitForShownWindows(windows + 1)) << "the File menu did not open";
    // The open menu holds the keyboard: the key goes as typed, not to a window.
    display->XDoTool({"key", "p"});
    const std::string dialog = WaitForWindow("Page settings");
    ASSERT_NE(dialog, "") << ReadFile(Path("studio.err"));
    display->XDoTool({"windowfocus", "--sync", dialog});
    display->XDoTool({"type", "--delay", "30", "Our <files>"});
    display->XDoTool({"key", "Tab"});
    display->XDoTool({"type", "--delay", "30", "Reports & photos"});
    display->XDoTool({"key", "Return"});
    EXPECT_NE(WaitForWindow("\\*page.brindle - Brindle Studio"), "") << "unsaved changes";
    Key(window, "ctrl+s");
    EXPECT_NE(WaitForWindow("page.brindle - Brindle Studio"), "");
    Key(window, "ctrl+w");
    EXPECT_EQ(studio->Wait(), 0) << ReadFile(Path("studio.err"));
    ProgramRun shown = RunBrindle({"page", Path("page.brindle")});
    EXPECT_EQ(shown.out.substr(0, shown.out.find("\nlang=")),
              "title=Our <files>\ndescription=Reports & photos");
}
