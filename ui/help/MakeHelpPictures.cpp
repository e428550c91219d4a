// Takes the help document's pictures: the property sheet's General and Style pages as a new
// listing shows them, drawn by the sheet itself on an X server of the program's own (Xvfb).
//
//     make_help_pictures GENERAL.png STYLE.png
#include "extension/TesseraExtension.h"
#include "platform/Resources.h"
#include "platform/window/PropertySheet.h"
#include "platform/window/WindowBackend.h"
#include "ui/DialogResources.h"

#include <fontconfig/fontconfig.h>
#include <gtkmm.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{
// An Xvfb of its own; it reports the display number it chose on a pipe (-displayfd).
class XServer
{
public:
    XServer()
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The read end first: it may be descriptor 3 itself.
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
        char* arguments[] = {
            const_cast<char*>("Xvfb"),      const_cast<char*>("-displayfd"), const_cast<char*>("3"),
            const_cast<char*>("-screen"),   const_cast<char*>("0"),          const_cast<char*>("1024x768x24"),
            const_cast<char*>("-nolisten"), const_cast<char*>("tcp"),        nullptr};
        if (posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, arguments, environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        pollfd wait{ready[0], POLLIN, 0};
        std::string number;
        char ch;
        while (m_pid > 0 && poll(&wait, 1, 10000) > 0 && read(ready[0], &ch, 1) == 1 && ch != '\n')
            number += ch;
        close(ready[0]);
        // Appended, not concatenated: GCC 12's release build misreads ":" + number as overlapping copies.
        if (!number.empty())
            m_display.append(":").append(number);
    }
    ~XServer()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    const std::string& Display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

// Handles the toolkit's events for a while, so that windows are mapped and drawn.
void Settle()
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    while (std::chrono::steady_clock::now() < end)
    {
        while (gtk_events_pending())
            gtk_main_iteration_do(FALSE);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The GTK backend, except that instead of waiting for the user, the sheet's modal loop takes a
// picture of each page and cancels the sheet.
class PictureBackend : public CWindowBackend
{
public:
    PictureBackend(std::unique_ptr<CWindowBackend> gtk, std::string general, std::string style)
        : m_gtk(std::move(gtk)), m_paths{std::move(general), std::move(style)}
    {
        SetWindowBackend(this);
    }
    ~PictureBackend() override { SetWindowBackend(m_gtk.get()); }

    std::unique_ptr<CWindowPeer> CreatePeer(CWnd& window, WindowKind kind) override
    {
        return m_gtk->CreatePeer(window, kind);
    }
    SIZE GetScreenSize() override { return m_gtk->GetScreenSize(); }
    int GetScreenDpi() override { return m_gtk->GetScreenDpi(); }
    bool RunColorDialog(CWnd* owner, COLORREF& color) override { return m_gtk->RunColorDialog(owner, color); }
    bool HasTheme() override { return m_gtk->HasTheme(); }
    void DrawComboButton(CDC& dc, const RECT& rect, bool pressed) override
    {
        m_gtk->DrawComboButton(dc, rect, pressed);
    }
    void MessageBox(CWnd* owner, const CString& text) override { m_gtk->MessageBox(owner, text); }

    void RunModalLoop(CWnd& window, const std::function<bool()>&) override
    {
        auto& sheet = dynamic_cast<CPropertySheet&>(window);
        for (int page = 0; page < 2; ++page)
        {
            sheet.SetActivePage(page);
            Settle();
            m_bWritten[page] = Picture(sheet, m_paths[page]);
        }
        sheet.PressButton(PSBTN_CANCEL);
    }
    bool AllWritten() const { return m_bWritten[0] && m_bWritten[1]; }

private:
    static bool Picture(CWnd& sheet, const std::string& path)
    {
        RECT rect;
        sheet.GetWindowRect(&rect);
        auto root = Gdk::Screen::get_default()->get_root_window();
        auto pixbuf = Gdk::Pixbuf::create(root, rect.left, rect.top, RectWidth(rect), RectHeight(rect));
        if (!pixbuf)
            return false;
        try
        {
            pixbuf->save(path, "png");
            return true;
        }
        catch (const Glib::Error& error)
        {
            std::cerr << "make_help_pictures: cannot write " << path << ": " << error.what() << "\n";
            return false;
        }
    }

    std::unique_ptr<CWindowBackend> m_gtk;
    std::string m_paths[2];
    bool m_bWritten[2] = {false, false};
};
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: make_help_pictures GENERAL.png STYLE.png\n";
        return 2;
    }
    XServer server;
    if (server.Display().empty())
    {
        std::cerr << "make_help_pictures: Xvfb did not start\n";
        return 1;
    }
    setenv("DISPLAY", server.Display().c_str(), 1);
    setenv("GSETTINGS_BACKEND", "memory", 1);
    setenv("NO_AT_BRIDGE", "1", 1);
    unsetenv("WAYLAND_DISPLAY");
    std::unique_ptr<CWindowBackend> gtk = OpenToolkitBackendIfNone();
    if (!gtk)
    {
        std::cerr << "make_help_pictures: cannot open " << server.Display() << "\n";
        return 1;
    }
    // The icon pickers draw their glyphs with Font Awesome, the default icon font.
    FcConfigAppFontAddFile(
        FcConfigGetCurrent(),
        reinterpret_cast<const FcChar8*>(BRINDLE_FONTAWESOME_PACKAGE_FONTS "fontawesome-webfont.ttf"));
    AFX_EXTENSION_MODULE module{
        true, nullptr, nullptr, nullptr, 0, g_DialogResources, std::size(g_DialogResources)};
    CDynLinkLibrary resources(module);
    PictureBackend backend(std::move(gtk), argv[1], argv[2]);
    // A new listing, but with a family that is installed wherever the project builds (Arial's
    // widths), so that the picture does not show the default family as missing.
    CTesseraExtension listing;
    listing.m_strFontFamily = u"Liberation Sans";
    listing.Properties(nullptr);
    return backend.AllWritten() ? 0 : 1;
}
