// The commands that open windows fail with one message when there is no display to open them on.
#include "HostFixture.h"

#include <filesystem>
#include <fstream>

namespace
{
// A display number no X server on this machine listens on: neither its socket file nor its abstract
// socket exists.
std::string UnusedDisplay()
{
    std::ifstream sockets("/proc/net/unix");
    std::string listed((std::istreambuf_iterator<char>(sockets)), {});
    for (int number = 90;; ++number)
    {
        std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        if (!std::filesystem::exists(std::filesystem::symlink_status(socket)) &&
            listed.find(socket + "\n") == std::string::npos)
            return ":" + std::to_string(number);
    }
}
} // namespace

// The message names the display tried, and asks whether DISPLAY is set only when it is not.
TEST_F(HostTest, WindowCommandsWithoutADisplayFailWithOneMessage)
{
    std::string page = NewPage();
    const std::string before = Read(page);
    const std::string unused = UnusedDisplay();
    struct Case
    {
        std::vector<std::string> environment;
        std::string message;
    } cases[] = {
        {{}, "cannot open the display (is DISPLAY set?)"},
        {{"DISPLAY=" + unused}, "cannot open display " + unused},
        {{"WAYLAND_DISPLAY=brindle-none"},
         "cannot open the Wayland display brindle-none (and DISPLAY is not set)"},
    };
    for (const Case& c : cases)
        for (std::string command : {"properties", "studio"})
        {
            SCOPED_TRACE(command + " " + c.message);
            std::vector<std::string> arguments = {"-u", "WAYLAND_DISPLAY", "-u", "DISPLAY",
                                                  "XDG_RUNTIME_DIR=" + Path("")};
            arguments.insert(arguments.end(), c.environment.begin(), c.environment.end());
            arguments.insert(arguments.end(), {BrindlePath(), command, page});
            ProgramRun run = RunProgram("env", arguments);
            EXPECT_EQ(run.exitStatus, 1);
            EXPECT_EQ(run.err, "brindle: " + c.message + "\n");
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(Read(page), before);
        }
}

// Faults of the command line and the document come before the display is opened.
TEST_F(HostTest, WindowCommandsNameTheirArgumentFaultsBeforeTheDisplay)
{
    std::string page = NewPage();
    Write(Path("broken.brindle"), "not a page document\n");
    struct Case
    {
        std::vector<std::string> arguments;
        std::string message;
    };
    std::vector<Case> cases = {
        {{"properties", page, "--listing", "nope"},
         page + " has no listing 'nope'; its listings are: listing1"},
        {{"properties", page, "--breakpoint", "7"},
         page + " has no breakpoint 7; its breakpoints are: -1 (the base layout), 0 (max-width 768px), 1 "
                "(max-width 480px)"},
        {{"properties", page, "--breakpoint", "one"}, "--breakpoint: 'one' is not a whole number"},
        {{"properties", Path("missing.brindle")}, ""},
        {{"studio", Path("broken.brindle")}, ""},
    };
    // A width the studio cannot show.
    for (std::string width : {"99", "8193", "-600", "600px", ""})
        cases.push_back({{"studio", page, "--width", width},
                         "--width: '" + width + "' is not a whole number from 100 to 8192"});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
        std::vector<std::string> arguments = {"-u", "WAYLAND_DISPLAY", "-u", "DISPLAY", BrindlePath()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        ProgramRun run = RunProgram("env", arguments);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.err.find("display"), std::string::npos) << run.err;
        if (!c.message.empty())
        {
            EXPECT_EQ(run.err, "brindle: " + c.message + "\n");
        }
    }
}
