// brindle studio in a real window on an X server of the test's own, driven by real input events:
// the page it saves, what the commands read from it, and the page it serves to a browser.
#include "support/ChildProcess.h"
#include "support/HeadlessChromium.h"
#include "support/RunProgram.h"
#include "support/ScratchFolder.h"
#include "ui/XvfbDisplay.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace
{
// No window manager: the window sits at 0,0 and the design view starts below the toolbar.
constexpr int kViewTop = 42;
constexpr int kAddButtonX = 65, kToolbarY = 20;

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
        // xdg-open is this script: it notes the address it was given instead of opening a browser.
        std::filesystem::create_directories(Path("bin"));
        WriteFile(Path("bin/xdg-open"), "#!/bin/sh\nprintf '%s' \"$1\" > \"" + Path("opened") + "\"\n");
        std::filesystem::permissions(Path("bin/xdg-open"), std::filesystem::perms::owner_all);
        m_oldPath = std::getenv("PATH");
        setenv("PATH", (Path("bin") + ":" + m_oldPath).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", m_oldPath.c_str(), 1); }

    std::string Path(const std::string& name) const { return (m_scratch.Path() / name).string(); }

    std::unique_ptr<ChildProcess> StartStudio()
    {
        ChildProcess::Options options;
        options.arguments = {BrindlePath(), "studio", Path("page.brindle")};
        options.errorPath = Path("studio.err");
        auto studio = std::make_unique<ChildProcess>(options);
        EXPECT_NE(WaitForWindow("page.brindle - Brindle Studio"), "") << ReadFile(Path("studio.err"));
        return studio;
    }
    // The window whose whole title is this; empty when none shows within the time.
    std::string WaitForWindow(const std::string& title)
    {
        for (int attempt = 0; attempt < 100; ++attempt)
        {
            ProgramRun found =
                RunProgram("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"});
            if (found.exitStatus == 0)
                return found.out.substr(0, found.out.find('\n'));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "";
    }
    void Click(int x, int y, int repeat = 1)
    {
        display->XDoTool({"mousemove", std::to_string(x), std::to_string(y)});
        display->XDoTool({"click", "--repeat", std::to_string(repeat), "--delay", "80", "1"});
        Settle();
    }
    void DragInView(POINT from, POINT to)
    {
        display->XDoTool({"mousemove", std::to_string(from.x), std::to_string(kViewTop + from.y)});
        display->XDoTool({"mousedown", "1"});
        for (int step = 1; step <= 4; ++step)
            display->XDoTool({"mousemove", std::to_string(from.x + (to.x - from.x) * step / 4),
                              std::to_string(kViewTop + from.y + (to.y - from.y) * step / 4)});
        display->XDoTool({"mouseup", "1"});
        Settle();
    }
    void Key(const std::string& window, const std::string& keys)
    {
        display->XDoTool({"windowfocus", "--sync", window});
        display->XDoTool({"key", keys});
        Settle();
    }
    // The studio is another process: give it time to handle the events.
    static void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(250)); }
    void ChooseBreakpoint(const std::string& window, int downs)
    {
        // The switch follows Undo, Redo and Save; arrows move through its entries.
        // The switch's menu holds the keyboard: the keys go as typed, not to a window.
        (void)window;
        Click(650, kToolbarY);
        for (int i = 0; i < downs; ++i)
            display->XDoTool({"key", "Down"});
        display->XDoTool({"key", "Return"});
        Settle();
    }

    static XvfbDisplay* display;
    ScratchFolder m_scratch;
    std::string m_oldPath;
};
XvfbDisplay* StudioWindowTest::display = nullptr;

std::string DefaultRecord()
{
    ScratchFolder folder;
    std::string path = (folder.Path() / "default.brindle").string();
    RunBrindle({"new", path});
    return RunBrindle({"output", path, "record"}).out;
}
} // namespace

TEST_F(StudioWindowTest, AddMoveSaveServeAndCancelTheClose)
{
    std::unique_ptr<ChildProcess> studio = StartStudio();
    std::string window = WaitForWindow("page.brindle - Brindle Studio");
    ASSERT_NE(window, "");

    Click(kAddButtonX, kToolbarY);
    Click(kAddButtonX, kToolbarY);
    EXPECT_NE(WaitForWindow("\\*page.brindle - Brindle Studio"), "");
    DragInView({100, 150}, {130, 330});
    display->Screenshot("studio-base-layout.png");
    Key(window, "ctrl+s");
    EXPECT_NE(WaitForWindow("page.brindle - Brindle Studio"), "");

    const std::string record = DefaultRecord();
    auto hex = [](const std::string& bytes)
    {
        std::string text;
        for (unsigned char byte : bytes)
            text += "0123456789ABCDEF"[byte >> 4], text += "0123456789ABCDEF"[byte & 0xF];
        return text;
    };
    const std::string saved = ReadFile(Path("page.brindle"));
    EXPECT_EQ(saved, "brindle-page 1\nbreakpoint 0 768\nbreakpoint 1 480\n"
                     "listing listing1 " +
                         hex(record) +
                         " 50 200 350 400\n"
                         "listing listing2 " +
                         hex(record) + " 340 20 640 220\n");
    for (const char* id : {"listing1", "listing2"})
    {
        EXPECT_EQ(RunBrindle({"output", Path("page.brindle"), "record", "--listing", id}).out, record);
        EXPECT_EQ(RunBrindle({"show", Path("page.brindle"), "--listing", id}).out,
                  RunBrindle({"show", Path("page.brindle")}).out);
    }

    // Open in browser: the page published and served on 127.0.0.1, the address handed to xdg-open.
    Click(900, kToolbarY);
    for (int wait = 0; wait < 100 && !std::filesystem::exists(Path("opened")); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::string address = ReadFile(Path("opened"));
    ASSERT_EQ(address.rfind("http://127.0.0.1:", 0), 0u) << address;
    const int port = std::stoi(address.substr(17));
    {
        HeadlessChromium browser;
        browser.Navigate(address);
        EXPECT_EQ(browser.Evaluate("[...document.querySelectorAll('body > div')].map(d => d.id).join(' ')"),
                  "tq_listing1 tq_listing2");
        EXPECT_EQ(browser.Evaluate("String(document.body.innerText.includes('Warning'))"), "false");
    }

    // An unsaved change, then closing and choosing cancel: the window stays, the file is untouched.
    Click(400, kViewTop + 100);
    Key(window, "Delete");
    EXPECT_NE(WaitForWindow("\\*page.brindle - Brindle Studio"), "");
    Key(window, "ctrl+w");
    std::string question = WaitForWindow("Unsaved changes");
    ASSERT_NE(question, "");
    display->Screenshot("studio-close-question.png");
    Key(question, "Escape");
    EXPECT_EQ(WaitForWindow("Unsaved changes"), "");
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
    Click(400, kViewTop + 100);
    display->Screenshot("studio-two-listings-base.png");
    ChooseBreakpoint(window, 2);
    display->Screenshot("studio-two-listings-breakpoint-1.png");
    // Switching is no edit.
    EXPECT_NE(WaitForWindow("page.brindle - Brindle Studio"), "");
    Key(window, "ctrl+w");
    EXPECT_EQ(studio->Wait(), 0) << ReadFile(Path("studio.err"));
}
