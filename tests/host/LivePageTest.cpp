// The studio's live page on an X server of the test's own, driven by real input: the page drawn by
// the web engine under the design view's marks, compared with Chromium's drawing of the published
// page at the same width; a folder opened and closed with a click; a drag that the page follows
// and that the page served afterwards keeps. The studio runs with the display's scratch home, and the
// real home gains nothing.
#include "support/ChildProcess.h"
#include "support/HeadlessChromium.h"
#include "support/PhpServer.h"
#include "support/RunProgram.h"
#include "support/ScopedVariable.h"
#include "support/ScratchFolder.h"
#include "ui/XvfbDisplay.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <set>
#include <thread>

namespace
{
// No window manager: the window sits at 0,0 and the design view starts below the toolbar; the page
// area starts inside the view's rulers.
constexpr int kMenuBarHeight = 25;
constexpr int kViewTop = kMenuBarHeight + 42;
constexpr int kRulers = 20;
constexpr POINT kPageOnScreen = {kRulers, kViewTop + kRulers};
constexpr int kAddButtonX = 65, kBreakpointSwitchX = 630, kToolbarY = kMenuBarHeight + 20;
// The box's background, and how far from it a pixel must be to be ink: more than the light lines
// of the tree and the view's outline around the box, less than the text.
constexpr int kInkDistance = 80;

// The RGB pixels of a rectangle of a PNG file.
struct Picture
{
    int width = 0, height = 0;
    std::string rgb;

    bool IsInk(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return false;
        const size_t at = 3 * (static_cast<size_t>(y) * width + x);
        int distance = 0;
        for (int channel = 0; channel < 3; ++channel)
            distance = std::max(distance, 255 - static_cast<unsigned char>(rgb[at + channel]));
        return distance > kInkDistance;
    }
    int Ink() const
    {
        int count = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                count += IsInk(x, y);
        return count;
    }
};

Picture Crop(const std::string& png, const RECT& rect)
{
    Picture picture{rect.right - rect.left, rect.bottom - rect.top, {}};
    picture.rgb =
        RunProgram("convert", {png, "-crop",
                               std::to_string(picture.width) + "x" + std::to_string(picture.height) + "+" +
                                   std::to_string(rect.left) + "+" + std::to_string(rect.top),
                               "+repage", "-depth", "8", "rgb:-"})
            .out;
    EXPECT_EQ(picture.rgb.size(), 3u * picture.width * picture.height) << png;
    picture.rgb.resize(3u * picture.width * picture.height);
    return picture;
}

// The share of ink pixels of either picture that have ink of the other within 2 px.
double InkAgreement(const Picture& a, const Picture& b)
{
    auto near = [](const Picture& other, int x, int y)
    {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (other.IsInk(x + dx, y + dy))
                    return true;
        return false;
    };
    int ink = 0, matched = 0;
    for (const auto& [one, other] : {std::pair{&a, &b}, std::pair{&b, &a}})
        for (int y = 0; y < one->height; ++y)
            for (int x = 0; x < one->width; ++x)
                if (one->IsInk(x, y))
                {
                    ++ink;
                    matched += near(*other, x, y);
                }
    return ink == 0 ? 0 : double(matched) / ink;
}

RECT Offset(RECT rect, POINT by)
{
    return {rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y};
}

// Inside the box's edges, where the view draws its outline.
RECT Inside(RECT rect)
{
    return {rect.left + 2, rect.top + 2, rect.right - 2, rect.bottom - 2};
}

// The listing's box in the page, or in the page framed in it: "LEFT,TOP,WxH" from the page's top
// left corner, rounded to whole pixels (the page places boxes by their share of its width).
constexpr char kBoxInFrame[] = R"JS((() => {
    const frame = document.querySelector('iframe');
    const page = frame ? frame.contentDocument : document;
    const r = page.getElementById('tq_files').getBoundingClientRect();
    return [r.left, r.top].map(Math.round).join(',') + ',' + Math.round(r.width) + 'x' + Math.round(r.height);
})())JS";

// The names in a home's cache and data folders, two levels deep: where the web engine, its sandbox
// and GTK would leave files.
std::set<std::string> HomeListing(const std::filesystem::path& home)
{
    std::set<std::string> names;
    for (const char* folder : {".cache", ".local"})
    {
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator
                 entry(home / folder, std::filesystem::directory_options::skip_permission_denied, error),
             end;
             !error && entry != end; entry.increment(error))
        {
            names.insert(entry->path().lexically_relative(home).string());
            if (entry.depth() >= 1)
                entry.disable_recursion_pending();
        }
    }
    return names;
}

class LivePageTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const char* home = std::getenv("HOME");
        ASSERT_NE(home, nullptr);
        realHome = home;
        homeBefore = HomeListing(realHome);
        display = new XvfbDisplay;
    }
    static void TearDownTestSuite()
    {
        delete display;
        std::vector<std::string> gained;
        std::ranges::set_difference(HomeListing(realHome), homeBefore, std::back_inserter(gained));
        EXPECT_TRUE(gained.empty()) << "the real home gained " << testing::PrintToString(gained);
    }

    void SetUp() override
    {
        // A folder of names no sample holds.
        for (const char* name : {"Quixotic Zephyr/Jabberwock.txt", "Quixotic Zephyr/Kumquat.txt",
                                 "Ambidextrous/Xylophone.txt", "Pterodactyl.txt", "Wolfsbane.txt"})
            WriteFile(Path("site/files/") + name, "text");
        // xdg-open is this script: it notes the address it was given instead of opening a browser.
        std::filesystem::create_directories(Path("bin"));
        WriteFile(Path("bin/xdg-open"), "#!/bin/sh\nprintf '%s' \"$1\" > \"" + Path("opened") + "\"\n");
        std::filesystem::permissions(Path("bin/xdg-open"), std::filesystem::perms::owner_all);
        m_oldPath = std::getenv("PATH");
        setenv("PATH", (Path("bin") + ":" + m_oldPath).c_str(), 1);
        m_page = Path("page.brindle");
        Brindle({"new", m_page, "--id", "files", "--site", Path("site")});
        Brindle({"set", m_page, "folder=./files/", "file-types=txt", "font-size=14", "folder-color=#202020",
                 "file-color=#303030"});
    }
    void TearDown() override { setenv("PATH", m_oldPath.c_str(), 1); }

    std::string Path(const std::string& name) const { return (m_scratch.Path() / name).string(); }
    static void Brindle(const std::vector<std::string>& arguments)
    {
        ProgramRun run = RunBrindle(arguments);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
    }

    std::unique_ptr<ChildProcess> StartStudio(const std::vector<std::string>& options = {})
    {
        ChildProcess::Options child;
        child.arguments = {BrindlePath(), "studio", m_page};
        child.arguments.insert(child.arguments.end(), options.begin(), options.end());
        child.errorPath = Path("studio.err");
        auto studio = std::make_unique<ChildProcess>(child);
        for (int attempt = 0; attempt < 200 && m_window.empty(); ++attempt)
        {
            ProgramRun found = RunProgram(
                "xdotool", {"search", "--onlyvisible", "--name", "^\\*?page.brindle - Brindle Studio$"});
            if (found.exitStatus == 0)
                m_window = found.out.substr(0, found.out.find('\n'));
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_NE(m_window, "") << ReadFile(Path("studio.err"));
        return studio;
    }
    void Close(ChildProcess& studio)
    {
        display->XDoTool({"windowfocus", "--sync", m_window});
        display->XDoTool({"key", "ctrl+w"});
        // Unsaved changes: closed without saving.
        for (int attempt = 0; attempt < 100; ++attempt)
        {
            ProgramRun found =
                RunProgram("xdotool", {"search", "--onlyvisible", "--name", "^Unsaved changes$"});
            if (found.exitStatus == 0)
            {
                display->XDoTool({"windowfocus", "--sync", found.out.substr(0, found.out.find('\n'))});
                display->XDoTool({"key", "alt+c"});
                break;
            }
            if (!studio.Running())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_EQ(studio.Wait(), 0) << ReadFile(Path("studio.err"));
    }

    // The screen once the rectangle (on the screen) holds ink and two screenshots in a row agree:
    // the page has loaded and is drawn. Returns the screenshot's path.
    std::string WaitForFrame(const std::string& name, const RECT& box,
                             const std::function<bool(const Picture&)>& shows = {})
    {
        std::string path = std::string(BRINDLE_BINARY_DIR) + "/test-output/" + name;
        std::string previous;
        for (int attempt = 0; attempt < 100; ++attempt)
        {
            display->Screenshot(name);
            Picture picture = Crop(path, box);
            if (picture.Ink() > 0 && (!shows || shows(picture)) && picture.rgb == previous)
                return path;
            previous = picture.rgb;
        }
        ADD_FAILURE() << "no frame drawn in " << name << ": " << ReadFile(Path("studio.err"));
        return path;
    }

    // The studio's frame of the box (on the page at `box`) once it shows the live page: its ink
    // agrees with Chromium's drawing of the published page, so the sample the view shows while the
    // page loads is never taken for it. Returns the box's picture.
    Picture WaitForLivePage(const std::string& name, const RECT& box)
    {
        const Picture chromium = Crop(ChromiumShot(960, name + "-chromium.png"), Inside(box));
        const RECT shown = Inside(Offset(box, kPageOnScreen));
        return Crop(WaitForFrame(name + "-studio.png", shown,
                                 [&](const Picture& studio)
                                 { return InkAgreement(studio, chromium) >= 0.8; }),
                    shown);
    }

    // The file Open in browser handed to xdg-open, which leads the browser to the page by the
    // address with the key; a browser opens it in three loads.
    std::string WaitForOpenedFile()
    {
        for (int wait = 0; wait < 100 && !std::filesystem::exists(Path("opened")); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::string opened = ReadFile(Path("opened"));
        EXPECT_NE(ReadFile(opened).find("url=http://127.0.0.1:"), std::string::npos) << opened;
        return "file://" + opened;
    }

    // Chromium's drawing of the page as `brindle publish` writes it, in a window of that width.
    std::string ChromiumShot(int width, const std::string& name)
    {
        std::filesystem::copy_file(m_page, Path("published.brindle"),
                                   std::filesystem::copy_options::overwrite_existing);
        Brindle({"publish", Path("published.brindle"), "--out", Path("site")});
        PhpServer server(Path("site"), Path("server.log"));
        HeadlessChromium browser;
        browser.SetWindowSize(width, 600);
        browser.Navigate("http://127.0.0.1:" + std::to_string(server.Port()) + "/index.php");
        std::string path = std::string(BRINDLE_BINARY_DIR) + "/test-output/" + name;
        WriteFile(path, browser.Screenshot());
        return path;
    }

    static XvfbDisplay* display;
    static std::filesystem::path realHome;
    static std::set<std::string> homeBefore;
    ScratchFolder m_scratch;
    std::string m_oldPath;
    std::string m_page;
    std::string m_window;
};
XvfbDisplay* LivePageTest::display = nullptr;
std::filesystem::path LivePageTest::realHome;
std::set<std::string> LivePageTest::homeBefore;
} // namespace

// The box's ink in the studio agrees with Chromium's at each layout: the base layout, breakpoint 1
// chosen in the switch, and a width between the breakpoints given on the command line.
TEST_F(LivePageTest, TheBoxAgreesWithChromiumAtEachLayout)
{
    Brindle({"place", m_page, "--listing", "files", "--at", "40,40", "--size", "300x200"});
    Brindle(
        {"place", m_page, "--listing", "files", "--breakpoint", "0", "--at", "60,30", "--size", "400x240"});
    Brindle(
        {"place", m_page, "--listing", "files", "--breakpoint", "1", "--at", "10,30", "--size", "260x240"});
    Brindle({"set", m_page, "--breakpoint", "1", "font-size=12", "sublevel-indent=30"});

    struct Case
    {
        const char* name;
        std::vector<std::string> options;
        int downs; // entries down in the breakpoint switch; -1 leaves it
        int width;
        RECT box;              // as the studio shows it
        const char* inBrowser; // the box in Chromium at the layout shown, in whole pixels
    } cases[] = {
        {"base", {}, -1, 960, {40, 40, 340, 240}, "40,40,300x200"},
        {"breakpoint-1", {}, 2, 480, {10, 30, 270, 270}, "10,30,260x240"},
        // Narrower than breakpoint 0's 768 px: left edge and width keep their share of it.
        {"width-600", {"--width", "600"}, -1, 600, {47, 30, 359, 270}, "47,30,313x240"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        m_window.clear();
        std::unique_ptr<ChildProcess> studio = StartStudio(each.options);
        if (each.downs >= 0)
        {
            const int shown = XvfbDisplay::ShownWindows();
            ASSERT_TRUE(display->ClickToOpen({kBreakpointSwitchX, kToolbarY}));
            for (int i = 0; i < each.downs; ++i)
                display->XDoTool({"key", "Down"});
            display->XDoTool({"key", "Return"});
            ASSERT_TRUE(display->WaitForShownWindows(shown));
        }
        // The pointer off the toolbar, where no tooltip shows over the page.
        display->XDoTool({"mousemove", "1010", "600"});
        const std::string name = std::string("live-page-") + each.name;
        const std::string chromiumShot = ChromiumShot(each.width, name + "-chromium.png");
        const Picture chromium = Crop(chromiumShot, Inside(each.box));
        // The frame the studio draws once the page has loaded at that layout.
        const RECT box = Inside(Offset(each.box, kPageOnScreen));
        const std::string studioShot =
            WaitForFrame(name + "-studio.png", box,
                         [&](const Picture& studio) { return InkAgreement(studio, chromium) >= 0.8; });
        const double agreement = InkAgreement(Crop(studioShot, box), chromium);
        EXPECT_GE(agreement, 0.8) << studioShot << " and " << chromiumShot;
        std::cout << each.name << ": the box's ink agrees to " << agreement << "\n";

        // Open in browser shows the layout shown, in a frame of its width where that is not the
        // base layout, in a browser window of any width.
        std::filesystem::remove(Path("opened"));
        display->XDoTool({"windowfocus", "--sync", m_window});
        display->XDoTool({"key", "F12"});
        const std::string address = WaitForOpenedFile();
        HeadlessChromium browser;
        browser.SetWindowSize(1000, 700);
        browser.Navigate(address, 3);
        EXPECT_EQ(browser.Evaluate(kBoxInFrame), each.inBrowser) << address;
        Close(*studio);
    }
}

// With overflow visible the tree spills below its box onto the page, as in the browser. The web
// engine keeps nothing in the user's folders, and the private folder goes with the studio.
TEST_F(LivePageTest, AVisibleOverflowSpillsBelowTheBoxAndNothingIsLeftBehind)
{
    Brindle({"place", m_page, "--listing", "files", "--at", "40,40", "--size", "300x100"});
    Brindle({"set", m_page, "overflow=0"});
    // The session's runtime folder (emptied when the session ends) gets the sandbox's notes on the
    // page's process, which WebKit leaves there: it is the test's own, and not checked.
    const std::vector<std::string> folders = {"XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "TMPDIR"};
    std::vector<std::string> variables = folders;
    variables.push_back("XDG_RUNTIME_DIR");
    std::unique_ptr<ChildProcess> studio;
    {
        std::vector<std::unique_ptr<ScopedVariable>> scoped;
        for (const std::string& variable : variables)
        {
            std::filesystem::create_directories(Path(variable));
            std::filesystem::permissions(Path(variable), std::filesystem::perms::owner_all);
            scoped.push_back(std::make_unique<ScopedVariable>(variable.c_str(), Path(variable)));
        }
        studio = StartStudio();
    }
    WaitForLivePage("live-page-spill-box", {40, 40, 340, 140});
    // Eight rows of 24 px and the padding: some 110 px below the box.
    const RECT below = Offset({40, 145, 340, 240}, kPageOnScreen);
    const std::string shot = WaitForFrame("live-page-spill.png", below);
    EXPECT_GT(Crop(shot, below).Ink(), 200) << shot;
    Close(*studio);
    // Mesa, the graphics driver, keeps the cache every OpenGL program shares: not the studio's.
    std::filesystem::remove_all(Path("XDG_CACHE_HOME/mesa_shader_cache"));
    for (const std::string& variable : folders)
        EXPECT_TRUE(std::filesystem::is_empty(Path(variable)))
            << variable << ": " << RunProgram("find", {Path(variable)}).out;
}

// A click selects the box, a further click on a folder's row closes the folder; a drag moves the
// box in the view at once, and the page served afterwards has it at its new place.
TEST_F(LivePageTest, AClickClosesAFolderAndADragMovesTheBoxOnThePage)
{
    Brindle({"place", m_page, "--listing", "files", "--at", "40,40", "--size", "300x200"});
    std::unique_ptr<ChildProcess> studio = StartStudio();
    const RECT box = Inside(Offset({40, 40, 340, 240}, kPageOnScreen));
    const Picture open = WaitForLivePage("live-page-open", {40, 40, 340, 240});

    // The first folder, Ambidextrous, is the first row: padding 10, rows 24 px apart.
    const POINT folderRow = {kPageOnScreen.x + 40 + 60, kPageOnScreen.y + 40 + 10 + 12};
    display->XDoTool({"mousemove", std::to_string(folderRow.x), std::to_string(folderRow.y)});
    display->XDoTool({"click", "1"});
    // Selected now: the selection frame's handle shows at the box's top left corner.
    WaitForFrame("live-page-selected.png", Offset({37, 37, 44, 44}, kPageOnScreen),
                 [](const Picture& handle) { return handle.Ink() > 10; });
    display->XDoTool({"click", "1"});
    const Picture closed = Crop(WaitForFrame("live-page-folder-closed.png", box,
                                             [&](const Picture& now) { return now.Ink() < open.Ink(); }),
                                box);
    EXPECT_LT(closed.Ink(), open.Ink()) << "Ambidextrous's file is hidden";

    // Add loads the page anew, with a second listing (of the same folder) right of the first:
    // Ambidextrous stays closed.
    display->XDoTool({"mousemove", std::to_string(kAddButtonX), std::to_string(kToolbarY)});
    display->XDoTool({"click", "1"});
    const RECT right = Offset({360, 25, 960, 400}, kPageOnScreen);
    WaitForFrame("live-page-added.png", right, [](const Picture& added) { return added.Ink() > 50; });
    const Picture reloaded = Crop(WaitForFrame("live-page-added.png", box), box);
    EXPECT_GE(InkAgreement(reloaded, closed), 0.95);
    EXPECT_LT(reloaded.Ink(), open.Ink()) << "Ambidextrous is still closed";

    // Dragged by (100, 60) from the middle of the box.
    const POINT from = {kPageOnScreen.x + 190, kPageOnScreen.y + 200};
    display->XDoTool({"mousemove", std::to_string(from.x), std::to_string(from.y)});
    display->XDoTool({"mousedown", "1"});
    for (int step = 1; step <= 4; ++step)
        display->XDoTool(
            {"mousemove", std::to_string(from.x + 25 * step), std::to_string(from.y + 15 * step)});
    const RECT moved = Inside(Offset({140, 100, 440, 300}, kPageOnScreen));
    // The page follows while the button is still down.
    const Picture during = Crop(WaitForFrame("live-page-dragging.png", moved,
                                             [&](const Picture& now) { return now.Ink() >= closed.Ink(); }),
                                moved);
    EXPECT_GE(InkAgreement(during, closed), 0.9);
    display->XDoTool({"mouseup", "1"});

    display->XDoTool({"key", "F12"});
    const std::string address = WaitForOpenedFile();
    {
        HeadlessChromium browser;
        browser.SetWindowSize(1000, 600);
        browser.Navigate(address, 3);
        EXPECT_EQ(browser.Evaluate(
                      "(() => { const r = document.getElementById('tq_files')"
                      ".getBoundingClientRect(); return Math.round(r.left) + ',' + Math.round(r.top); })()"),
                  "140,100");
    }
    Close(*studio);
}

// With overflow auto the wheel over the box scrolls its tree in the page, as in a browser.
TEST_F(LivePageTest, TheWheelScrollsATreeThatOverflowsItsBox)
{
    Brindle({"place", m_page, "--listing", "files", "--at", "40,40", "--size", "300x100"});
    std::unique_ptr<ChildProcess> studio = StartStudio();
    const RECT box = Inside(Offset({40, 40, 340, 140}, kPageOnScreen));
    const Picture top = WaitForLivePage("live-page-scroll-top", {40, 40, 340, 140});
    display->XDoTool({"mousemove", std::to_string(box.left + 150), std::to_string(box.top + 50)});
    display->XDoTool({"click", "5"});
    const Picture scrolled = Crop(
        WaitForFrame("live-page-scrolled.png", box, [&](const Picture& now) { return now.rgb != top.rgb; }),
        box);
    EXPECT_LT(InkAgreement(scrolled, top), 0.8) << "the tree moved up in its box";
    Close(*studio);
}

// Until the live page has drawn, the view shows the sample: in every frame from the window's first
// until the live page replaces the sample, the box shows a tree.
TEST_F(LivePageTest, TheSampleShowsUntilTheLivePageHasDrawn)
{
    Brindle({"place", m_page, "--listing", "files", "--at", "40,40", "--size", "300x200"});
    std::unique_ptr<ChildProcess> studio = StartStudio();
    const RECT box = Inside(Offset({40, 40, 340, 240}, kPageOnScreen));
    // The menu bar's words on its light ground: the window has drawn a frame (before, the screen
    // is black or the window unpainted).
    const RECT menu = {0, 0, 200, kMenuBarHeight};
    auto drawn = [](const Picture& words)
    { return words.Ink() > 0 && words.Ink() < words.width * words.height / 2; };
    const std::string name = "live-page-first-frames.png";
    const std::string path = std::string(BRINDLE_BINARY_DIR) + "/test-output/" + name;
    std::string first, previous;
    bool switched = false;
    for (int attempt = 0; attempt < 200 && !switched; ++attempt)
    {
        display->Screenshot(name);
        if (!drawn(Crop(path, menu)))
            continue;
        const Picture shown = Crop(path, box);
        ASSERT_GT(shown.Ink(), 500) << "an empty box in " << path;
        if (first.empty())
            first = shown.rgb;
        // The live page, once it differs from the sample and has settled.
        switched = shown.rgb != first && shown.rgb == previous;
        previous = shown.rgb;
    }
    EXPECT_TRUE(switched) << "the live page never replaced the sample: " << ReadFile(Path("studio.err"));
    Close(*studio);
}
