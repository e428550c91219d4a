// An X server of the test's own (Xvfb, display number chosen by the server) with GTK opened on
// it and the GTK window backend installed; events are pumped by the test.
#pragma once

#include "support/ChildProcess.h"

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
    void Pump(int milliseconds = 100);
    // Runs xdotool with these arguments on the display; its exit status.
    int XDoTool(const std::vector<std::string>& arguments);
    // The number of windows shown on the display: a drop-down list or popup that opens is one more.
    static int ShownWindows();
    // Handles events until `count` windows are shown; false on time-out. A test waits so for a list
    // or popup to open or close, since on a busy machine the keys it sends next would otherwise go
    // to the wrong window.
    bool WaitForShownWindows(int count, int milliseconds = 5000);
    // Clicks a control that opens a list or popup and waits until it shows; clicks again when a
    // click was lost (on a busy machine one can come before the window takes it). False when
    // nothing opened.
    bool ClickToOpen(POINT point);
    // The xdotool id of the shown window whose whole title matches the pattern (xdotool's regular
    // expression), once one shows; empty on time-out.
    std::string WaitForWindow(const std::string& title, int milliseconds = 10000);
    // The top-left corner on the screen of a window named by its xdotool id.
    static POINT WindowOrigin(const std::string& window);
    // The whole screen as a PNG file under build/test-output/.
    void Screenshot(const std::string& name);

private:
    std::unique_ptr<ChildProcess> m_server;
    std::unique_ptr<CWindowBackend> m_backend;
};
