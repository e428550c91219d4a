// An X server of the test's own (Xvfb, display number chosen by the server) with GTK opened on
// it and the GTK window backend installed; events are pumped by the test.
#pragma once

#include "support/ChildProcess.h"

#include "platform/gtk/GtkBackend.h"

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
    // The whole screen as a PNG file under build/test-output/.
    void Screenshot(const std::string& name);

private:
    std::unique_ptr<ChildProcess> m_server;
    std::unique_ptr<CGtkBackend> m_backend;
};
