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

TEST_F(HostTest, WindowCommandsWithoutADisplayFailWithOneMessage)
{
    std::string page = NewPage();
    const std::string before = Read(page);
    for (const std::string& display : {std::string(), UnusedDisplay()})
        for (std::string command : {"properties", "studio"})
        {
            SCOPED_TRACE(command + " with DISPLAY=" + display);
            std::vector<std::string> arguments = {"-u", "WAYLAND_DISPLAY", "-u", "DISPLAY"};
            if (!display.empty())
                arguments.push_back("DISPLAY=" + display);
            arguments.insert(arguments.end(), {BrindlePath(), command, page});
            ProgramRun run = RunProgram("env", arguments);
            EXPECT_EQ(run.exitStatus, 1);
            EXPECT_EQ(run.err, "brindle: cannot open the display (is DISPLAY set?)\n");
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(Read(page), before);
        }
}
