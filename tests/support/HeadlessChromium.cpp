/*
 * Drives one browser page by JSON messages over two pipes and gathers the errors the page reports.
 * The constructor starts the process, opens a page target and attaches a session to it, whose id
 * the page commands then carry. Public methods build parameters and go through Call, which writes
 * a command and reads with Receive until the matching reply comes. Events read on the way go to
 * Note, which counts loads and collects errors. Events are read just while a Call or Navigate is
 * waiting, so an error the page raises later is recorded by the next one.
 */
#include "HeadlessChromium.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace
{
// Limits one wait for more bytes, not a whole command: bytes that arrive, even those of an event,
// start the time anew.
constexpr int kTimeoutMs = 15000;

// Its temporary files (the profile's lock socket) go into the scratch folder too: the browser is
// stopped, not closed, and leaves them behind.
std::vector<std::string> BrowserCommand(const std::filesystem::path& scratch)
{
    const std::string profile = (scratch / "profile").string();
    std::vector<std::string> command = {"env",
                                        "TMPDIR=" + scratch.string(),
                                        "chromium",
                                        "--headless",
                                        "--disable-gpu",
                                        "--disable-quic",
                                        "--no-first-run",
                                        "--disable-background-networking",
                                        "--disable-component-update",
                                        "--disable-sync",
                                        "--remote-debugging-pipe",
                                        "--user-data-dir=" + profile};
    // The sandbox cannot start for root.
    if (geteuid() == 0)
        command.push_back("--no-sandbox");
    command.push_back("about:blank");
    return command;
}

// Collects six bits per character and gives out a byte whenever eight are there. In "TWFu", T is
// 19 and W is 22, so bits is 19 * 64 + 22 = 1238 with count 12; 1238 >> 4 is 77, the letter M, and
// four bits wait for the next character.
std::string DecodeBase64(std::string_view text)
{
    auto valueOf = [](char ch) -> int
    {
        if (ch >= 'A' && ch <= 'Z')
            return ch - 'A';
        if (ch >= 'a' && ch <= 'z')
            return ch - 'a' + 26;
        if (ch >= '0' && ch <= '9')
            return ch - '0' + 52;
        return ch == '+' ? 62 : ch == '/' ? 63 : -1;
    };
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (char ch : text)
    {
        int value = valueOf(ch);
        if (value < 0)
            continue; // padding
        // Bytes already given out stay in the upper bits and drop off the unsigned value in time;
        // the mask below keeps them out of the result.
        bits = bits << 6 | unsigned(value);
        count += 6;
        if (count >= 8)
        {
            count -= 8;
            bytes += char(bits >> count & 0xFF);
        }
    }
    return bytes;
}

// Compact JSON text, used both for messages to the browser and for values quoted in errors.
std::string Text(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}
} // namespace

HeadlessChromium::HeadlessChromium()
{
    PipeEnds commands = OpenPipe(), replies = OpenPipe();
    if (commands.writing.Fd() < 0 || replies.writing.Fd() < 0)
        throw std::runtime_error("cannot make the DevTools pipes");
    ChildProcess::Options options;
    options.arguments = BrowserCommand(m_profile.Path());
    options.errorPath = (m_profile.Path() / "browser.log").string();
    // The browser reads its commands at 3 and writes replies and events at 4, so it gets the
    // opposite ends to those kept here.
    options.descriptors = {{3, commands.reading.Fd()}, {4, replies.writing.Fd()}};
    m_process = std::make_unique<ChildProcess>(options);
    m_commands = std::move(commands.writing);
    m_replies = std::move(replies.reading);

    // Commands about targets carry no session id, as they are meant for the browser and no session
    // exists yet.
    rapidjson::Document params(rapidjson::kObjectType);
    params.AddMember("url", "about:blank", params.GetAllocator());
    rapidjson::Document created = Call("Target.createTarget", params);

    rapidjson::Document attach(rapidjson::kObjectType);
    // The id is copied with the allocator of attach, because a rapidjson value must not refer to
    // memory owned by another document.
    attach.AddMember("targetId", rapidjson::Value(created["targetId"], attach.GetAllocator()),
                     attach.GetAllocator());
    // With flatten, messages of the session travel on the same pipe as plain messages marked with
    // a sessionId, instead of being wrapped inside others.
    attach.AddMember("flatten", true, attach.GetAllocator());
    m_sessionId = Call("Target.attachToTarget", attach)["sessionId"].GetString();
    // The events Note looks for come from these three domains once they are enabled; without
    // Page.enable, Navigate would wait for a load event until it timed out.
    Call("Page.enable", rapidjson::Value(rapidjson::kObjectType), m_sessionId);
    Call("Runtime.enable", rapidjson::Value(rapidjson::kObjectType), m_sessionId);
    Call("Log.enable", rapidjson::Value(rapidjson::kObjectType), m_sessionId);
}

HeadlessChromium::~HeadlessChromium()
{
    // The browser ends when its command pipe closes, and ends its helpers, which write into the
    // profile to the last; stopped at once, they wrote on after the profile was removed.
    m_commands.Close();
    if (!m_process)
        return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Checks every 10 ms for up to 10 seconds. Stop then sends SIGTERM to a browser still running,
    // or just returns the status of one that Running has reaped.
    while (m_process->Running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    m_process->Stop();
}

void HeadlessChromium::Navigate(const std::string& url, int loads)
{
    // Reset before the command goes out, since the load event may arrive, and be counted, while
    // Call is still waiting for the reply.
    m_loads = 0;
    rapidjson::Document params(rapidjson::kObjectType);
    params.AddMember("url", rapidjson::Value(url.c_str(), params.GetAllocator()), params.GetAllocator());
    rapidjson::Document result = Call("Page.navigate", params, m_sessionId);
    // An address that cannot be loaded still gets a successful reply, with the reason in
    // errorText, so Call does not throw for it.
    if (result.HasMember("errorText"))
        throw std::runtime_error("cannot load " + url + ": " + result["errorText"].GetString());
    while (m_loads < loads)
        Note(Receive());
}

std::string HeadlessChromium::Evaluate(const std::string& expression)
{
    rapidjson::Document params(rapidjson::kObjectType);
    params.AddMember("expression", rapidjson::Value(expression.c_str(), params.GetAllocator()),
                     params.GetAllocator());
    // The value itself is put in the reply instead of a handle to an object in the page, and a
    // promise is settled before the reply comes.
    params.AddMember("returnByValue", true, params.GetAllocator());
    params.AddMember("awaitPromise", true, params.GetAllocator());
    rapidjson::Document result = Call("Runtime.evaluate", params, m_sessionId);
    if (result.HasMember("exceptionDetails"))
        throw std::runtime_error("the script failed: " + Text(result["exceptionDetails"]));
    const rapidjson::Value& value = result["result"];
    // An expression that gives undefined has no value member, and one that gives 5 has a value
    // that is no string; both end here.
    if (!value.HasMember("value") || !value["value"].IsString())
        throw std::runtime_error("the script gave no string: " + Text(value));
    return value["value"].GetString();
}

void HeadlessChromium::SetWindowSize(int width, int height)
{
    rapidjson::Document params(rapidjson::kObjectType);
    auto& allocator = params.GetAllocator();
    params.AddMember("width", width, allocator);
    params.AddMember("height", height, allocator);
    params.AddMember("deviceScaleFactor", 1, allocator);
    params.AddMember("mobile", false, allocator);
    Call("Emulation.setDeviceMetricsOverride", params, m_sessionId);
}

void HeadlessChromium::Click(double x, double y)
{
    // The pointer moves to the point first, as a real mouse would, so the page sees it there
    // before the press. Each event is answered before the next one is sent.
    for (const char* type : {"mouseMoved", "mousePressed", "mouseReleased"})
    {
        rapidjson::Document params(rapidjson::kObjectType);
        auto& allocator = params.GetAllocator();
        params.AddMember("type", rapidjson::StringRef(type), allocator);
        params.AddMember("x", x, allocator);
        params.AddMember("y", y, allocator);
        if (std::string(type) != "mouseMoved")
        {
            params.AddMember("button", "left", allocator);
            params.AddMember("clickCount", 1, allocator);
        }
        Call("Input.dispatchMouseEvent", params, m_sessionId);
    }
}

void HeadlessChromium::PressKey(const std::string& key)
{
    struct Key
    {
        const char* name;
        const char* key;
        const char* code;
        int virtualKey;
        // The character the key types; empty for Tab, which then sends no text member.
        const char* text;
        // A bit mask in which 8 stands for Shift.
        int modifiers;
    };
    // The first column is the name callers pass: "Shift+Tab" is sent as the key Tab with modifiers
    // 8. A new key needs a row here; an unknown name throws before any event is sent.
    static const Key kKeys[] = {
        {"Tab", "Tab", "Tab", 9, "", 0},
        {"Shift+Tab", "Tab", "Tab", 9, "", 8},
        {"Enter", "Enter", "Enter", 13, "\r", 0},
        {" ", " ", "Space", 32, " ", 0},
    };
    const Key* found = nullptr;
    for (const Key& candidate : kKeys)
        if (key == candidate.name)
            found = &candidate;
    if (!found)
        throw std::invalid_argument("no such key: " + key);
    for (const char* type : {"keyDown", "keyUp"})
    {
        rapidjson::Document params(rapidjson::kObjectType);
        auto& allocator = params.GetAllocator();
        // StringRef stores the pointer without copying, which suits string literals and the static
        // table, as both outlive the message.
        params.AddMember("type", rapidjson::StringRef(type), allocator);
        params.AddMember("key", rapidjson::StringRef(found->key), allocator);
        params.AddMember("code", rapidjson::StringRef(found->code), allocator);
        params.AddMember("windowsVirtualKeyCode", found->virtualKey, allocator);
        params.AddMember("nativeVirtualKeyCode", found->virtualKey, allocator);
        params.AddMember("modifiers", found->modifiers, allocator);
        // The text makes the key press type its character, as Enter does with "\r"; a release
        // types nothing.
        if (std::string(type) == "keyDown" && *found->text)
            params.AddMember("text", rapidjson::StringRef(found->text), allocator);
        Call("Input.dispatchKeyEvent", params, m_sessionId);
    }
}

void HeadlessChromium::DisableScripts(bool disabled)
{
    rapidjson::Document params(rapidjson::kObjectType);
    params.AddMember("value", disabled, params.GetAllocator());
    Call("Emulation.setScriptExecutionDisabled", params, m_sessionId);
}

std::string HeadlessChromium::Command(const std::string& method, const std::string& params)
{
    // Text that does not parse, or parses to something like an array, throws before anything is
    // sent.
    rapidjson::Document parsed;
    parsed.Parse(params.c_str());
    if (parsed.HasParseError() || !parsed.IsObject())
        throw std::invalid_argument("the parameters of " + method + " are not a JSON object");
    return Text(Call(method, parsed, m_sessionId));
}

std::string HeadlessChromium::Screenshot()
{
    rapidjson::Document params(rapidjson::kObjectType);
    params.AddMember("format", "png", params.GetAllocator());
    // The reply carries the image as base64 text inside the JSON.
    return DecodeBase64(Call("Page.captureScreenshot", params, m_sessionId)["data"].GetString());
}

// Gives each command a new id, starting at 1, and waits for the reply with that id, so one command
// is under way at a time. An error reply throws with the method's name.
rapidjson::Document HeadlessChromium::Call(const std::string& method, const rapidjson::Value& params,
                                           const std::string& sessionId)
{
    rapidjson::Document message(rapidjson::kObjectType);
    auto& allocator = message.GetAllocator();
    int id = ++m_lastId;
    message.AddMember("id", id, allocator);
    message.AddMember("method", rapidjson::Value(method.c_str(), allocator), allocator);
    message.AddMember("params", rapidjson::Value(params, allocator), allocator);
    if (!sessionId.empty())
        message.AddMember("sessionId", rapidjson::Value(sessionId.c_str(), allocator), allocator);
    std::string text = Text(message);
    text.push_back('\0');
    // A write to a pipe may take just part of a long message, so the rest is sent from where it
    // stopped.
    for (size_t written = 0; written < text.size();)
    {
        ssize_t n = write(m_commands.Fd(), text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw std::runtime_error("the browser closed its command pipe");
        written += static_cast<size_t>(n);
    }

    for (;;)
    {
        rapidjson::Document reply = Receive();
        // Events have no id and land here; a reply with another id does too, and Note ignores it
        // because it has no method.
        if (!reply.HasMember("id") || reply["id"].GetInt() != id)
        {
            Note(reply);
            continue;
        }
        if (reply.HasMember("error"))
            throw std::runtime_error(method + " failed: " + Text(reply["error"]));
        // The result lives in memory owned by reply, which goes at the return, so it is copied
        // into a document of its own.
        rapidjson::Document result;
        result.CopyFrom(reply["result"], result.GetAllocator());
        return result;
    }
}

// Returns the next message, from bytes already held when they contain a whole one. A read may end
// anywhere: after "{A}", NUL, "{B" the first message is returned and "{B" stays in m_pending for
// the next call.
rapidjson::Document HeadlessChromium::Receive()
{
    size_t end;
    while ((end = m_pending.find('\0')) == std::string::npos)
    {
        pollfd ready{m_replies.Fd(), POLLIN, 0};
        int polled = poll(&ready, 1, kTimeoutMs);
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled == 0)
            throw std::runtime_error("the browser did not answer in time");
        char buffer[65536];
        ssize_t n = read(m_replies.Fd(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero bytes mean that no writer is left on the pipe, which happens when the browser has
        // ended.
        if (n <= 0)
            throw std::runtime_error("the browser closed its reply pipe");
        m_pending.append(buffer, static_cast<size_t>(n));
    }
    rapidjson::Document message;
    message.Parse(m_pending.data(), end);
    // Removes the message and its NUL before the check, so a message that fails to parse is not
    // read again. The parsed document holds its own copies of the strings.
    m_pending.erase(0, end + 1);
    if (message.HasParseError() || !message.IsObject())
        throw std::runtime_error("the browser sent a message that is not a JSON object");
    return message;
}

// Sorts an event by its method; other events, and console calls or log entries of another level
// such as a warning, are dropped.
void HeadlessChromium::Note(const rapidjson::Document& event)
{
    if (!event.HasMember("method"))
        return;
    std::string method = event["method"].GetString();
    const rapidjson::Value& params = event["params"];
    if (method == "Page.loadEventFired")
        ++m_loads;
    else if (method == "Runtime.exceptionThrown")
        m_errors.push_back("exception: " + Text(params["exceptionDetails"]));
    else if (method == "Runtime.consoleAPICalled" && std::string(params["type"].GetString()) == "error")
        m_errors.push_back("console.error: " + Text(params["args"]));
    else if (method == "Log.entryAdded" && std::string(params["entry"]["level"].GetString()) == "error")
        m_errors.push_back("log: " + Text(params["entry"]));
}
