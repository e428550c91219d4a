// A window: a control id, a parent or owner, a rectangle, a style and synchronous messages.
// Handlers run inside SendMessage; derived windows override WindowProc and pass what they do
// not handle to the base.
#pragma once

#include "Messages.h"
#include "WindowBackend.h"

#include "platform/CString.h"

#include <memory>
#include <vector>

class CDC;
class CToolTipCtrl;

class CWnd
{
public:
    CWnd() = default;
    // Ends a window still open without messages to it (see DestroyWindow for one that handles them).
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // A child's rectangle is in its parent's client coordinates, a popup's on the screen, where
    // `parent` is its owner. False, with nothing created, when the window exists already.
    BOOL CreateEx(DWORD exStyle, const WCHAR* title, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Takes over the dialog's control `id`, made from the template: its handle, place in the tab
    // order, style, rectangle, text and content; the control it replaces is left without a window.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    // Destroys the children, then the window: WM_DESTROY, then WM_NCDESTROY, whose default
    // handling detaches the object and calls PostNcDestroy. A class that handles messages calls it
    // from its own destructor, so that its handlers see the end of a window still open then.
    BOOL DestroyWindow();

    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND hwnd);
    static BOOL IsWindow(HWND hwnd) { return FromHandle(hwnd) != nullptr; }

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Input as the toolkit delivers it: PreTranslateMessage first, then the window.
    void DispatchInput(MSG& msg);
    // The input message being handled, with the cursor's screen position when it was made.
    static const MSG* GetCurrentMessage();
    // Whether VK_SHIFT or VK_CONTROL was held when the input message being handled was made.
    static bool IsKeyDown(UINT key);

    int GetDlgCtrlID() const { return static_cast<int>(m_nID); }
    CWnd* GetDlgItem(int id) const;
    CWnd* GetParent() const { return m_pParent; }
    // The children in creation order, which is the dialog's template order.
    const std::vector<CWnd*>& GetChildren() const { return m_children; }
    DWORD GetStyle() const { return m_dwStyle; }
    void ModifyStyle(DWORD remove, DWORD add);
    CString GetWindowText() const { return m_strText; }
    void SetWindowText(const WCHAR* text);

    void GetWindowRect(RECT* rect) const;
    void GetClientRect(RECT* rect) const;
    void ScreenToClient(RECT* rect) const;
    void ScreenToClient(POINT* point) const;
    void ClientToScreen(POINT* point) const;
    // In the parent's client coordinates for a child, on the screen for a popup.
    void MoveWindow(const RECT& rect, BOOL repaint = TRUE);

    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(const RECT* rect, BOOL erase = TRUE);
    void UpdateWindow();
    BOOL IsWindowVisible() const { return (m_dwStyle & WS_VISIBLE) != 0; }
    BOOL IsWindowEnabled() const { return (m_dwStyle & WS_DISABLED) == 0; }
    void EnableWindow(BOOL enable);

    CWnd* SetCapture();
    static CWnd* GetCapture();
    static void ReleaseCapture();
    CWnd* SetFocus();
    static CWnd* GetFocus();
    // The toolkit moved the focus to this window (a click, its own key bindings): the layer's
    // focus follows without asking the toolkit again.
    void OnFocusFromToolkit();

    // The peer's paint: sends WM_PAINT with `dc` as the paint context.
    void Paint(CDC& dc);
    CDC* GetPaintDC() const { return m_pPaintDC; }
    CToolTipCtrl* GetToolTips() const { return m_pToolTips; }
    CWindowPeer* GetPeer() const { return m_pPeer.get(); }

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The handling a window gets when it does nothing of its own.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL PreTranslateMessage(MSG*) { return FALSE; }
    virtual void PreSubclassWindow() {}
    // SubclassDlgItem: what a control holds beyond its window state (items, buddy, check).
    virtual void TakeOverContent(CWnd&) {}
    virtual void PostNcDestroy() {}
    virtual WindowKind GetWindowKind() const { return WindowKind::Popup; }
    // A control's own notification (WM_COMMAND code) before its parent gets it; TRUE keeps it.
    virtual BOOL OnChildNotify(UINT) { return FALSE; }
    // Sends WM_COMMAND with `code` to the parent unless the control keeps it.
    void NotifyParent(UINT code);

private:
    friend class CToolTipCtrl;
    void Detach();
    void FocusMoved(CWnd* previous);
    // Gives up the capture, the focus and the peer.
    void ReleaseInput();

    HWND m_hWnd = nullptr;
    UINT m_nID = 0;
    DWORD m_dwStyle = 0;
    CString m_strText;
    RECT m_rect{};
    CWnd* m_pParent = nullptr;
    std::vector<CWnd*> m_children;
    std::unique_ptr<CWindowPeer> m_pPeer;
    CDC* m_pPaintDC = nullptr;
    CToolTipCtrl* m_pToolTips = nullptr;
};
