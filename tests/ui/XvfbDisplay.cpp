#include "XvfbDisplay.h"

#include "host/base/FileDescriptor.h"
#include "support/RunProgram.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unistd.h>
#include <utility>

XvfbDisplay::XvfbDisplay()
{
    for (const auto& [variable, folder] : {std::pair{"HOME", ""},
                                           {"XDG_RUNTIME_DIR", "runtime"},
                                           {"XDG_CACHE_HOME", ".cache"},
                                           {"XDG_DATA_HOME", ".local/share"},
                                           {"XDG_CONFIG_HOME", ".config"}})
    {
        const std::filesystem::path path = m_home.Path() / folder;
        std::filesystem::create_directories(path);
        // Owner only, as a session's runtime folder is.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        m_homeVariables.push_back(std::make_unique<ScopedVariable>(variable, path.string()));
    }
    PipeEnds ready = OpenPipe();
    if (ready.writing.Fd() < 0)
        throw std::runtime_error("pipe failed");
    ChildProcess::Options options;
    options.arguments = {"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"};
    options.descriptors = {{3, ready.writing.Fd()}};
    m_server = std::make_unique<ChildProcess>(options);
    ready.writing.Close();
    std::string number;
    pollfd wait{ready.reading.Fd(), POLLIN, 0};
    char ch = 0;
    while (poll(&wait, 1, 10000) > 0 && read(ready.reading.Fd(), &ch, 1) == 1 && ch != '\n')
        number += ch;
    if (number.empty())
        throw std::runtime_error("Xvfb did not report its display");
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("GSETTINGS_BACKEND", "memory", 1);
    setenv("NO_AT_BRIDGE", "1", 1);
    m_backend = OpenToolkitBackendIfNone();
    if (!m_backend)
        throw std::runtime_error("GTK cannot open the display");
}

XvfbDisplay::~XvfbDisplay()
{
    m_backend.reset();
    m_server->Stop();
}

bool XvfbDisplay::PumpUntil(const std::function<bool()>& done, int milliseconds)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        while (gtk_events_pending())
            gtk_main_iteration_do(FALSE);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void XvfbDisplay::Pump(int milliseconds)
{
    PumpUntil([] { return false; }, milliseconds);
}

int XvfbDisplay::XDoTool(const std::vector<std::string>& arguments)
{
    int status = RunProgram("xdotool", arguments).exitStatus;
    Pump(50);
    return status;
}

void XvfbDisplay::Screenshot(const std::string& name)
{
    std::filesystem::path folder = std::filesystem::path(BRINDLE_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(folder);
    Pump(100);
    RunProgram("import", {"-window", "root", (folder / name).string()});
}

std::string XvfbDisplay::WaitForWindow(const std::string& title, int milliseconds)
{
    std::string found;
    PumpUntil(
        [&]
        {
            ProgramRun search =
                RunProgram("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"});
            found = search.exitStatus == 0 ? search.out.substr(0, search.out.find('\n')) : "";
            return !found.empty();
        },
        milliseconds);
    return found;
}

POINT XvfbDisplay::WindowOrigin(const std::string& window)
{
    std::istringstream geometry(RunProgram("xdotool", {"getwindowgeometry", "--shell", window}).out);
    POINT origin{};
    for (std::string line; std::getline(geometry, line);)
    {
        if (line.starts_with("X="))
            origin.x = std::stoi(line.substr(2));
        if (line.starts_with("Y="))
            origin.y = std::stoi(line.substr(2));
    }
    return origin;
}

int XvfbDisplay::ShownWindows()
{
    std::string listed = RunProgram("xdotool", {"search", "--onlyvisible", "--class", "."}).out;
    return static_cast<int>(std::count(listed.begin(), listed.end(), '\n'));
}

bool XvfbDisplay::WaitForShownWindows(int count, int milliseconds)
{
    return PumpUntil([count] { return ShownWindows() == count; }, milliseconds);
}

bool XvfbDisplay::ClickToOpen(POINT point)
{
    const int windows = ShownWindows();
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        XDoTool({"mousemove", std::to_string(point.x), std::to_string(point.y)});
        XDoTool({"click", "1"});
        if (WaitForShownWindows(windows + 1, 2000))
            return true;
    }
    return false;
}
