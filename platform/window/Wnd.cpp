/*
 * Keeps the window tree and routes messages synchronously through virtual handlers, with a peer
 * from the window backend doing the showing. A handle map, the capture, the focus and the current
 * input message are shared by all windows through file-level variables without locking. Input
 * enters at DispatchInput, which records it, offers it to PreTranslateMessage and then sends it to
 * WindowProc. State changes are stored in the window first and the peer, if there is one, is told
 * afterwards. Destruction runs from WM_DESTROY through the children to WM_NCDESTROY, whose default
 * handling detaches the object.
 */
#include "Wnd.h"

#include <algorithm>
#include <unordered_map>

namespace
{
std::unordered_map<HWND, CWnd*> g_windows;
// Handles are plain counter values and not addresses. Counting starts above zero because a null
// handle means that an object has no window.
std::uintptr_t g_nextHandle = 0x1000;
CWnd* g_capture = nullptr;
CWnd* g_focus = nullptr;
MSG g_currentMessage{};
} // namespace

CWnd::~CWnd()
{
    // A derived window's handlers are gone with its derived part, so a window still open here ends
    // without messages to itself; WM_DESTROY would reach CWnd's handler alone. Its children, whole
    // still, are destroyed as usual. A window whose handlers must see its end is destroyed before:
    // by its owner (a dialog at the end of DoModal) or by the destructor of its own class.
    if (!m_hWnd)
        return;
    // Each child removes itself from m_children as it detaches, so the loop has to run over a
    // copy.
    auto children = m_children;
    for (CWnd* child : children)
        child->DestroyWindow();
    ReleaseInput();
    Detach();
}

// The globals are cleared by hand, with no WM_KILLFOCUS and no SetCapture(false), since the peer
// that would be told goes in the last step.
void CWnd::ReleaseInput()
{
    if (g_capture == this)
        g_capture = nullptr;
    if (g_focus == this)
        g_focus = nullptr;
    m_pPeer.reset();
}

BOOL CWnd::CreateEx(DWORD, const WCHAR* title, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (m_hWnd)
        return FALSE;
    m_hWnd = reinterpret_cast<HWND>(g_nextHandle++);
    // The handle is registered and the state filled in before the hook and the peer creation
    // below, so both can already look the window up and read its style and rectangle.
    g_windows[m_hWnd] = this;
    m_nID = id;
    m_dwStyle = style;
    m_strText = title;
    m_rect = rect;
    m_pParent = parent;
    if (parent)
        parent->m_children.push_back(this);
    // The peer does not exist yet here, so a style changed in this hook is in place when the peer
    // is created.
    PreSubclassWindow();
    m_pPeer = GetWindowBackend().CreatePeer(*this, GetWindowKind());
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    CWnd* placeholder = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
    if (m_hWnd || !placeholder)
        return FALSE;
    m_hWnd = placeholder->m_hWnd;
    // The handle stays the same and its map entry now leads to this object, so handles held
    // elsewhere reach the new control.
    g_windows[m_hWnd] = this;
    m_nID = id;
    m_dwStyle = placeholder->m_dwStyle;
    m_strText = placeholder->m_strText;
    m_rect = placeholder->m_rect;
    m_pParent = parent;
    *std::find(parent->m_children.begin(), parent->m_children.end(), placeholder) = this;
    // The content moves while the placeholder still has its handle and peer; both are taken from
    // it below.
    TakeOverContent(*placeholder);
    if (g_focus == placeholder)
        g_focus = this;
    // With a null handle the placeholder's destructor returns at once. Otherwise it would erase
    // the map entry that now belongs to this object.
    placeholder->m_hWnd = nullptr;
    placeholder->m_pParent = nullptr;
    placeholder->m_pPeer.reset();
    PreSubclassWindow();
    m_pPeer = GetWindowBackend().CreatePeer(*this, GetWindowKind());
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    // Sent while the children still exist, so a handler can read their last state.
    SendMessage(WM_DESTROY);
    auto children = m_children;
    for (CWnd* child : children)
        child->DestroyWindow();
    ReleaseInput();
    // The object may be gone after this.
    SendMessage(WM_NCDESTROY);
    return TRUE;
}

void CWnd::Detach()
{
    // The map entry goes first, because the handle that is its key is cleared on the next line.
    g_windows.erase(m_hWnd);
    m_hWnd = nullptr;
    if (m_pParent)
        std::erase(m_pParent->m_children, this);
    m_pParent = nullptr;
}

CWnd* CWnd::FromHandle(HWND hwnd)
{
    auto found = g_windows.find(hwnd);
    return found == g_windows.end() ? nullptr : found->second;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return WindowProc(message, wParam, lParam);
}

void CWnd::DispatchInput(MSG& msg)
{
    msg.hwnd = m_hWnd;
    g_currentMessage = msg;
    // PreTranslateMessage may consume the message or destroy this window; the handle is tested
    // again so that a destroyed window gets no further input.
    if (!PreTranslateMessage(&msg) && m_hWnd)
        SendMessage(msg.message, msg.wParam, msg.lParam);
}

const MSG* CWnd::GetCurrentMessage()
{
    return &g_currentMessage;
}

bool CWnd::IsKeyDown(UINT key)
{
    // Reads the state stored with the input message rather than the live keyboard, so the answer
    // stays the same for the whole handling. Other keys report false.
    switch (key)
    {
    case VK_SHIFT:
        return g_currentMessage.keyState & KEYSTATE_SHIFT;
    case VK_CONTROL:
        return g_currentMessage.keyState & KEYSTATE_CONTROL;
    default:
        return false;
    }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM, LPARAM)
{
    if (message == WM_NCDESTROY)
    {
        Detach();
        PostNcDestroy();
    }
    return 0;
}

void CWnd::NotifyParent(UINT code)
{
    // The control may keep the notification for itself. Otherwise the id travels in the low word
    // and the code in the high word: id 5 with code 1 gives 0x10005.
    if (!OnChildNotify(code) && m_pParent)
        m_pParent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<int>(m_nID), static_cast<int>(code)),
                               reinterpret_cast<LPARAM>(m_hWnd));
}

CWnd* CWnd::GetDlgItem(int id) const
{
    // Searches direct children only; with duplicate ids the earliest in order wins.
    for (CWnd* child : m_children)
        if (child->GetDlgCtrlID() == id)
            return child;
    return nullptr;
}

void CWnd::ModifyStyle(DWORD remove, DWORD add)
{
    // Bits are removed before they are added, so a bit named in both ends up set.
    m_dwStyle = (m_dwStyle & ~remove) | add;
    if (m_pPeer)
        m_pPeer->Refresh();
}

void CWnd::SetWindowText(const WCHAR* text)
{
    m_strText = text;
    if (m_pPeer)
        m_pPeer->Refresh();
}

void CWnd::GetWindowRect(RECT* rect) const
{
    *rect = m_rect;
    // A child's rectangle is relative to its parent, so the parent's screen position is added
    // recursively: a child at (10, 10) in a parent at (100, 50) lies at (110, 60). A popup is left
    // as it is even when it has an owner.
    if (m_dwStyle & WS_CHILD && m_pParent)
    {
        RECT parent;
        m_pParent->GetWindowRect(&parent);
        OffsetRect(*rect, parent.left, parent.top);
    }
}

void CWnd::GetClientRect(RECT* rect) const
{
    *rect = {0, 0, RectWidth(m_rect), RectHeight(m_rect)};
}

void CWnd::ScreenToClient(RECT* rect) const
{
    RECT window;
    GetWindowRect(&window);
    OffsetRect(*rect, -window.left, -window.top);
}

void CWnd::ScreenToClient(POINT* point) const
{
    RECT window;
    GetWindowRect(&window);
    point->x -= window.left;
    point->y -= window.top;
}

void CWnd::ClientToScreen(POINT* point) const
{
    RECT window;
    GetWindowRect(&window);
    point->x += window.left;
    point->y += window.top;
}

void CWnd::MoveWindow(const RECT& rect, BOOL repaint)
{
    m_rect = rect;
    if (m_pPeer)
    {
        m_pPeer->Refresh();
        if (repaint)
            m_pPeer->Invalidate(nullptr);
    }
}

void CWnd::Invalidate(BOOL)
{
    if (m_pPeer)
        m_pPeer->Invalidate(nullptr);
}

void CWnd::InvalidateRect(const RECT* rect, BOOL)
{
    if (m_pPeer)
        m_pPeer->Invalidate(rect);
}

void CWnd::UpdateWindow()
{
    if (m_pPeer)
        m_pPeer->Update();
}

void CWnd::EnableWindow(BOOL enable)
{
    ModifyStyle(enable ? WS_DISABLED : 0, enable ? 0 : WS_DISABLED);
    Invalidate();
}

CWnd* CWnd::SetCapture()
{
    CWnd* previous = g_capture;
    // The previous holder's peer lets go before this one takes the capture; when this window holds
    // it already, that step is skipped.
    if (previous && previous != this && previous->m_pPeer)
        previous->m_pPeer->SetCapture(false);
    g_capture = this;
    if (m_pPeer)
        m_pPeer->SetCapture(true);
    return previous;
}

CWnd* CWnd::GetCapture()
{
    return g_capture;
}

void CWnd::ReleaseCapture()
{
    CWnd* previous = g_capture;
    g_capture = nullptr;
    if (previous && previous->m_pPeer)
        previous->m_pPeer->SetCapture(false);
}

CWnd* CWnd::SetFocus()
{
    CWnd* previous = g_focus;
    if (previous == this)
        return previous;
    // Set first, so that the toolkit's report of the move finds it done.
    g_focus = this;
    if (m_pPeer)
        m_pPeer->SetFocus();
    FocusMoved(previous);
    return previous;
}

void CWnd::OnFocusFromToolkit()
{
    CWnd* previous = g_focus;
    if (previous == this)
        return;
    g_focus = this;
    FocusMoved(previous);
}

void CWnd::FocusMoved(CWnd* previous)
{
    // Both handlers run with g_focus already pointing at this window, and the one losing the focus
    // hears first.
    if (previous)
        previous->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(m_hWnd));
    SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(previous ? previous->m_hWnd : nullptr));
}

CWnd* CWnd::GetFocus()
{
    return g_focus;
}

void CWnd::Paint(CDC& dc)
{
    // The context is borrowed for this one synchronous message; outside it GetPaintDC returns
    // null.
    m_pPaintDC = &dc;
    SendMessage(WM_PAINT);
    m_pPaintDC = nullptr;
}
