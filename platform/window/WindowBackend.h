// What shows windows on a screen. Without a display the layer runs on the headless backend:
// windows keep all their state and answer messages, nothing is shown. A toolkit backend gives
// each window a peer that shows it and feeds it input as messages.
#pragma once

#include "WindowTypes.h"

#include <functional>
#include <memory>

class CDC;
class CString;
class CWnd;

enum class WindowKind
{
    Popup,
    Button,
    ComboBox,
    Edit,
    UpDown,
    Label,
    TabControl,
};

class CWindowPeer
{
public:
    virtual ~CWindowPeer() = default;
    // The window's rectangle, style or state changed.
    virtual void Refresh() = 0;
    // A client rectangle to repaint, or everything when null.
    virtual void Invalidate(const RECT* rect) = 0;
    // Repaints what is invalid now.
    virtual void Update() = 0;
    virtual void SetCapture(bool captured) = 0;
    virtual void SetFocus() {}
};

class CWindowBackend
{
public:
    virtual ~CWindowBackend() = default;
    // Null: the window has no peer.
    virtual std::unique_ptr<CWindowPeer> CreatePeer(CWnd& window, WindowKind kind);
    // The primary screen.
    virtual SIZE GetScreenSize();
    virtual int GetScreenDpi();
    // The standard colour dialog, fully opened, any colour allowed, starting at `color`; true
    // and the chosen colour in `color` when the user confirms it.
    virtual bool RunColorDialog(CWnd* owner, COLORREF& color);
    // Whether native parts are drawn in the toolkit's theme; without one they look classic.
    virtual bool HasTheme();
    virtual void DrawComboButton(CDC& dc, const RECT& rect, bool pressed);
    // Handles input for the modal `window` until `ended` holds. Without a display nothing can
    // end it: it returns at once.
    virtual void RunModalLoop(CWnd& window, const std::function<bool()>& ended);
    // A modal message with an OK button, owned by `owner`.
    virtual void MessageBox(CWnd* owner, const CString& text);
};

// The headless backend unless another one is installed.
CWindowBackend& GetWindowBackend();
// True while no other backend is installed.
bool IsHeadless();
// Installs `backend` (not owned) for as long as it lives; null restores the headless one.
void SetWindowBackend(CWindowBackend* backend);

// For windows shown from code that may run where nobody opened the toolkit, such as the module inside
// its host: loads the toolkit's backend, a library beside the window layer, opens the toolkit and
// installs the backend, which stays installed as long as it lives. Null when a backend is installed
// already, or the library or a display cannot be opened. Programs that only draw or write text so
// never load the toolkit.
std::unique_ptr<CWindowBackend> OpenToolkitBackendIfNone();
