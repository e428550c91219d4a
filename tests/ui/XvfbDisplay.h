// An X server of the test's own (Xvfb, display number chosen by the server) with GTK opened on
// it and the GTK window backend installed; events are pumped by the test. While it lives, the test
// and every program it starts have a scratch home and XDG folders of their own (runtime, cache,
// data, config), so that GTK, the web engine and its sandbox write nothing into the real home.
#pragma once

#include "support/ChildProcess.h"
#include "support/ScopedVariable.h"
#include "support/ScratchFolder.h"

#include "platform/window/WindowBackend.h"

#include <functional>
#include <memory>
#include <string>

class XvfbDisplay
{
public:
    XvfbDisplay();
    ~XvfbDisplay();

    // Handles GTK's events until `done` holds or `milliseconds` have passed; false on time-out.
    bool PumpUntil(const std::function<bool()>& done, int milliseconds = 3000);
    // Handles GTK's events for a time: only for a wait that is a time of the product's own, such as
    // a pause it measures between events.
    void Pump(int milliseconds);
    // Handles every event the X server has sent so far, after a round trip to it.
    void Sync();
    // Runs xdotool with these arguments on the display; its exit status. xdotool waits for the
    // server before it ends, so its input has been taken when this returns, and the events it
    // caused for this process's windows have been handled.
    int XDoTool(const std::vector<std::string>& arguments);
    // The number of windows shown on the display: a drop-down list or popup that opens is one more.
    static int ShownWindows();
    // Handles events until `count` windows are shown; false on time-out. A test waits so for a list
    // or popup to open or close, since on a busy machine the keys it sends next would otherwise go
    // to the wrong window.
    bool WaitForShownWindows(int count, int milliseconds = 5000);
    // Clicks a control that opens a list or popup and waits until it shows; false when nothing
    // opened. The control's window must have drawn itself (WaitForDrawn) for the click to land.
    bool ClickToOpen(POINT point);
    // The xdotool id of the shown window whose whole title matches the pattern (xdotool's regular
    // expression), once one shows; empty on time-out.
    std::string WaitForWindow(const std::string& title, int milliseconds = 10000);
    // The top-left corner on the screen of a window named by its xdotool id, and its rectangle.
    static POINT WindowOrigin(const std::string& window);
    static RECT WindowRect(const std::string& window);
    // The screen's pixels in the rectangle as the server holds them now, row by row, three bytes
    // (red, green, blue) a pixel.
    static std::string Pixels(const RECT& area);
    // The colour of one pixel of the screen, as 0xRRGGBB.
    static unsigned PixelAt(POINT point);
    // Handles events until the pixels of `area` differ from `before`, what Pixels gave for it; false
    // on time-out. A test waits so for another program to draw what its input changed.
    bool WaitForChange(const RECT& area, const std::string& before, int milliseconds = 10000);
    // Handles events until the pixel has the colour (0xRRGGBB); false on time-out.
    bool WaitForPixel(POINT point, unsigned colour, int milliseconds = 10000);
    // The whole screen's pixels, as Pixels gives them.
    static std::string Screen();
    // Handles events until the window, named by its xdotool id, shows other pixels than `before`
    // (what Screen gave before it showed) held there: it has drawn itself, so it has laid out its
    // controls and takes input where they are shown. False on time-out.
    bool WaitForDrawn(const std::string& window, const std::string& before, int milliseconds = 10000);
    // The whole screen as a PNG file under build/test-output/.
    void Screenshot(const std::string& name);

private:
    ScratchFolder m_home;
    std::vector<std::unique_ptr<ScopedVariable>> m_homeVariables;
    std::unique_ptr<ChildProcess> m_server;
    std::unique_ptr<CWindowBackend> m_backend;
};
