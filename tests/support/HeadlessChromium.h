// Debian's chromium without a window, driven over its DevTools pipe (descriptors 3 and 4, messages
// ended by a NUL byte): one page that loads addresses and evaluates scripts.
#pragma once

#include "ChildProcess.h"
#include "ScratchFolder.h"
#include "host/base/FileDescriptor.h"

#include <memory>
#include <rapidjson/document.h>
#include <string>
#include <vector>

class HeadlessChromium
{
public:
    // Starts the browser with a fresh profile and opens a blank page; throws when it does not answer.
    HeadlessChromium();
    ~HeadlessChromium();
    HeadlessChromium(const HeadlessChromium&) = delete;
    HeadlessChromium& operator=(const HeadlessChromium&) = delete;

    // Loads the address and returns after the page's load event; after the loads-th one for an
    // address whose page goes on to another by itself (a refresh).
    void Navigate(const std::string& url, int loads = 1);
    // The value of a script expression that gives a string (or a promise of one), evaluated in the page.
    std::string Evaluate(const std::string& expression);
    // The page's viewport in CSS pixels at one device pixel per CSS pixel.
    void SetWindowSize(int width, int height);
    // A click of the left mouse button at a point of the viewport, as a user's click.
    void Click(double x, double y);
    // A key pressed and released on the focused element, as a user's key: "Tab", "Shift+Tab",
    // "Enter" or " " (Space).
    void PressKey(const std::string& key);
    // Pages loaded from now on run no script (until enabled again).
    void DisableScripts(bool disabled);
    // A DevTools command of the page with its parameters as JSON text; its result as JSON text.
    std::string Command(const std::string& method, const std::string& params = "{}");
    // The viewport as PNG bytes.
    std::string Screenshot();
    // Uncaught exceptions, console.error calls and error log entries (failed loads, for example),
    // in their order, since the browser started.
    const std::vector<std::string>& Errors() const { return m_errors; }

private:
    // Sends a command and returns its result; events that arrive meanwhile are noted.
    rapidjson::Document Call(const std::string& method, const rapidjson::Value& params,
                             const std::string& sessionId = {});
    rapidjson::Document Receive();
    void Note(const rapidjson::Document& event);

    ScratchFolder m_profile;
    FileDescriptor m_replies;
    std::unique_ptr<ChildProcess> m_process;
    // After the process, so it closes first when a constructor fails: the browser ends then.
    FileDescriptor m_commands;
    int m_lastId = 0;
    std::string m_sessionId;
    std::string m_pending; // bytes after the last complete message
    int m_loads = 0;       // load events since the last Navigate
    std::vector<std::string> m_errors;
};
