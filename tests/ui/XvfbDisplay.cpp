/*
 * Starts a private X server, opens GTK on it, and drives and watches the screen through xdotool
 * and pixel captures. The constructor's order matters: the scratch folders and environment come
 * first, then the server, then DISPLAY, and only then the toolkit, which reads all of these. The
 * waiting methods rest on PumpUntil, which tests a condition between rounds of GTK events, so the
 * test's own windows go on drawing meanwhile. Pixel comparisons rely on the one packed layout that
 * Pixels produces.
 */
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

namespace
{
// The server's one screen, as the constructor asks for it.
constexpr RECT kScreen = {0, 0, 1024, 768};
} // namespace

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
    options.arguments = {
        "Xvfb",      "-displayfd",
        "3",         "-screen",
        "0",         std::to_string(kScreen.right) + "x" + std::to_string(kScreen.bottom) + "x24",
        "-nolisten", "tcp"};
    // The server sees the pipe's writing end as descriptor 3, the number given after -displayfd
    // above; the two must change together.
    options.descriptors = {{3, ready.writing.Fd()}};
    m_server = std::make_unique<ChildProcess>(options);
    // With this copy closed, a server that exits early ends the pipe, so the read below returns 0
    // instead of waiting for the time-out.
    ready.writing.Close();
    std::string number;
    pollfd wait{ready.reading.Fd(), POLLIN, 0};
    char ch = 0;
    // The 10 seconds apply to each byte, not to the whole number. Reading "12" and a newline gives
    // DISPLAY the value ":12".
    while (poll(&wait, 1, 10000) > 0 && read(ready.reading.Fd(), &ch, 1) == 1 && ch != '\n')
        number += ch;
    if (number.empty())
        throw std::runtime_error("Xvfb did not report its display");
    setenv("DISPLAY", (":" + number).c_str(), 1);
    // Settings stay in this process's memory, and GTK does not connect to the accessibility bus.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    setenv("NO_AT_BRIDGE", "1", 1);
    m_backend = OpenToolkitBackendIfNone();
    if (!m_backend)
        throw std::runtime_error("GTK cannot open the display");
}

XvfbDisplay::~XvfbDisplay()
{
    // The backend goes first, while the server still answers: by default Xlib ends the process
    // when its connection breaks.
    m_backend.reset();
    m_server->Stop();
}

bool XvfbDisplay::PumpUntil(const std::function<bool()>& done, int milliseconds)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // The condition is tested before the clock, so one that already holds returns true at once,
    // without handling events.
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

void XvfbDisplay::Sync()
{
    // The round trip brings the events the server has already sent into the local queue, where the
    // loop below finds them.
    gdk_display_sync(gdk_display_get_default());
    while (gtk_events_pending())
        gtk_main_iteration_do(FALSE);
}

int XvfbDisplay::XDoTool(const std::vector<std::string>& arguments)
{
    int status = RunProgram("xdotool", arguments).exitStatus;
    Sync();
    return status;
}

void XvfbDisplay::Screenshot(const std::string& name)
{
    std::filesystem::path folder = std::filesystem::path(BRINDLE_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(folder);
    // The caller has waited for what the picture shows.
    Sync();
    RunProgram("import", {"-window", "root", (folder / name).string()});
}

std::string XvfbDisplay::Pixels(const RECT& area)
{
    const int width = area.right - area.left, height = area.bottom - area.top;
    GdkPixbuf* picture =
        gdk_pixbuf_get_from_window(gdk_get_default_root_window(), area.left, area.top, width, height);
    if (!picture)
        return {};
    std::string pixels;
    const guchar* bytes = gdk_pixbuf_read_pixels(picture);
    // Rows may end in padding and pixels may carry a fourth byte, so the source is stepped by
    // stride and channel count while three bytes are copied.
    const int stride = gdk_pixbuf_get_rowstride(picture), step = gdk_pixbuf_get_n_channels(picture);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.append(reinterpret_cast<const char*>(bytes + y * stride + x * step), 3);
    g_object_unref(picture);
    return pixels;
}

unsigned XvfbDisplay::PixelAt(POINT point)
{
    const std::string pixel = Pixels({point.x, point.y, point.x + 1, point.y + 1});
    // A failed capture gives ~0u, which no 24-bit colour can equal.
    if (pixel.size() != 3)
        return ~0u;
    // The casts stop bytes from 0x80 up being sign-extended: 0x12, 0x80, 0xFF gives 0x1280FF.
    return static_cast<unsigned char>(pixel[0]) << 16 | static_cast<unsigned char>(pixel[1]) << 8 |
           static_cast<unsigned char>(pixel[2]);
}

bool XvfbDisplay::WaitForChange(const RECT& area, const std::string& before, int milliseconds)
{
    return PumpUntil([&] { return Pixels(area) != before; }, milliseconds);
}

std::string XvfbDisplay::Screen()
{
    return Pixels(kScreen);
}

bool XvfbDisplay::WaitForDrawn(const std::string& window, const std::string& before, int milliseconds)
{
    RECT shown = WindowRect(window);
    // `before` covers the screen only, so parts of the window outside it are cut off: a span from
    // -20 to 300 becomes 0 to 300.
    shown = {std::max(shown.left, kScreen.left), std::max(shown.top, kScreen.top),
             std::min(shown.right, kScreen.right), std::min(shown.bottom, kScreen.bottom)};
    if (shown.right <= shown.left || shown.bottom <= shown.top)
        return false;
    std::string held;
    const size_t row = 3 * static_cast<size_t>(shown.right - shown.left);
    // Cuts the window's rectangle out of `before`, which must be a full Screen result. For left
    // 10, row 2 starts at byte 3 * (2 * 1024 + 10) = 6174.
    for (int y = shown.top; y < shown.bottom; ++y)
        held.append(before, 3 * (static_cast<size_t>(y) * kScreen.right + shown.left), row);
    return WaitForChange(shown, held, milliseconds);
}

bool XvfbDisplay::WaitForPixel(POINT point, unsigned colour, int milliseconds)
{
    return PumpUntil([&] { return PixelAt(point) == colour; }, milliseconds);
}

std::string XvfbDisplay::WaitForWindow(const std::string& title, int milliseconds)
{
    std::string found;
    PumpUntil(
        [&]
        {
            ProgramRun search =
                RunProgram("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"});
            // With several matches the first id is taken. Each try overwrites `found`, so a
            // time-out leaves it empty.
            found = search.exitStatus == 0 ? search.out.substr(0, search.out.find('\n')) : "";
            return !found.empty();
        },
        milliseconds);
    return found;
}

POINT XvfbDisplay::WindowOrigin(const std::string& window)
{
    RECT rect = WindowRect(window);
    return {rect.left, rect.top};
}

RECT XvfbDisplay::WindowRect(const std::string& window)
{
    std::istringstream geometry(RunProgram("xdotool", {"getwindowgeometry", "--shell", window}).out);
    // Values that are not reported stay 0, giving an empty rectangle, for which WaitForDrawn
    // returns false at once. X=100 and WIDTH=300 give left 100, right 400.
    int values[4] = {};
    const char* names[] = {"X=", "Y=", "WIDTH=", "HEIGHT="};
    for (std::string line; std::getline(geometry, line);)
        for (int i = 0; i < 4; ++i)
            if (line.starts_with(names[i]))
                values[i] = std::stoi(line.substr(std::string(names[i]).size()));
    return {values[0], values[1], values[0] + values[2], values[1] + values[3]};
}

int XvfbDisplay::ShownWindows()
{
    // The pattern needs a class of at least one character; xdotool prints one id a line, so
    // newlines count the windows.
    std::string listed = RunProgram("xdotool", {"search", "--onlyvisible", "--class", "."}).out;
    return static_cast<int>(std::count(listed.begin(), listed.end(), '\n'));
}

bool XvfbDisplay::WaitForShownWindows(int count, int milliseconds)
{
    return PumpUntil([count] { return ShownWindows() == count; }, milliseconds);
}

bool XvfbDisplay::ClickToOpen(POINT point)
{
    // Counted before the click, so that the popup is not already in the number it is compared
    // with.
    const int windows = ShownWindows();
    XDoTool({"mousemove", std::to_string(point.x), std::to_string(point.y)});
    XDoTool({"click", "1"});
    return WaitForShownWindows(windows + 1);
}
