/*
 * Draws the colour button and runs its side of the exchange with the popup. A click sets
 * m_bPopupOpen and creates the popup, which then reports through messages handled in WindowProc.
 * Changes while the popup is open are passed to the parent without touching m_clrColor; the final
 * OK or cancel message stores a colour and clears the flag. The parent is told with the control id
 * in place of the popup's lParam.
 */
#include "ColorPicker.h"

#include "ColorPopup.h"

#include "platform/draw/DeviceContext.h"
#include "platform/window/SystemMetrics.h"

#include <algorithm>

CColorPicker::CColorPicker() : m_clrColor(GetSysColor(COLOR_BTNFACE)) {}

void CColorPicker::PreSubclassWindow()
{
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
    SetWindowSize();
}

// The height is fixed by the arrow, while the width can only grow. With edges of 2 and a thumb of
// 17, the side is 17, the height 17 + 2 * 2 = 21 and the least width 2 * (17 + 2) = 38.
void CColorPicker::SetWindowSize()
{
    int cxEdge = GetSystemMetrics(SM_CXEDGE);
    int cyEdge = GetSystemMetrics(SM_CYEDGE);
    int arrowWidth = std::max(5 * cxEdge, GetSystemMetrics(SM_CXHTHUMB));
    int arrowHeight = std::max(5 * cyEdge, GetSystemMetrics(SM_CYVTHUMB));
    int side = std::max(arrowWidth, arrowHeight);

    RECT rect;
    GetWindowRect(&rect);
    // MoveWindow places a child in its parent's client coordinates, but GetWindowRect gives screen
    // coordinates.
    if (GetParent())
        GetParent()->ScreenToClient(&rect);
    int width = std::max(RectWidth(rect), 2 * (side + cxEdge));
    MoveWindow({rect.left, rect.top, rect.left + width, rect.top + side + 2 * cyEdge});

    // Read after the move, since the arrow is placed from the new right edge.
    RECT client;
    GetClientRect(&client);
    m_rcArrow = {client.right - side - cxEdge, client.top + cyEdge, client.right - cxEdge,
                 client.bottom - cyEdge};
}

void CColorPicker::DrawItem(LPDRAWITEMSTRUCT item)
{
    CDC& dc = *item->hDC;
    UINT state = item->itemState;
    // Keeps the arrow pushed for as long as the popup is open, also after the mouse button is
    // released.
    if (m_bPopupOpen)
        state |= ODS_SELECTED;
    if (m_theme.IsThemed())
        m_theme.DrawComboButton(dc, m_rcArrow, state & ODS_SELECTED);
    else
        DrawFrameControl(dc, m_rcArrow, DFC_SCROLL,
                         DFCS_SCROLLDOWN | (state & ODS_SELECTED ? DFCS_PUSHED : 0) |
                             (state & ODS_DISABLED ? DFCS_INACTIVE : 0));

    const RECT& rect = item->rcItem;
    dc.FrameRect(rect, GetSysColor(COLOR_BTNSHADOW));
    // For an item of 60 x 21 and an arrow 17 wide, the swatch is (3, 3, 40, 19) and the fill (3,
    // 3, 39, 18).
    RECT swatch = rect;
    InflateRect(swatch, -3, -3);
    swatch.right -= RectWidth(m_rcArrow);
    swatch.bottom += 1;
    // The fill stops one pixel short of the swatch's right and bottom edges.
    RECT fill{swatch.left, swatch.top, swatch.right - 1, swatch.bottom - 1};
    dc.FillSolidRect(fill, state & ODS_DISABLED ? GetSysColor(COLOR_BTNFACE) : m_clrColor);
    if (state & ODS_FOCUS)
    {
        InflateRect(swatch, -1, -1);
        dc.DrawFocusRect(swatch);
    }
}

void CColorPicker::SetColor(COLORREF color)
{
    m_clrColor = color;
    RedrawNow();
}

void CColorPicker::RedrawNow()
{
    if (GetSafeHwnd())
    {
        Invalidate();
        UpdateWindow();
    }
}

BOOL CColorPicker::OnChildNotify(UINT code)
{
    // Codes other than a click are returned as not handled.
    return code == BN_CLICKED && OnClicked();
}

BOOL CColorPicker::OnClicked()
{
    m_bPopupOpen = TRUE;
    Invalidate();
    RECT rect;
    GetWindowRect(&rect);
    // The popup's top-left corner is the button's bottom-left corner, in screen coordinates.
    new CColorPopup({rect.left, rect.bottom}, m_clrColor, this, u"", m_strCustomText);
    if (GetParent())
        GetParent()->SendMessage(UWM_COLOR_DROPDOWN, m_clrColor, GetDlgCtrlID());
    return TRUE;
}

// On a cancel the popup sends back the colour it was opened with, so storing it undoes nothing.
// The state is updated before the parent hears of it, so a handler that calls GetColor gets the
// final colour. The parent receives the close-up message first, then OK or cancel.
void CColorPicker::OnPopupClosed(UINT message, COLORREF color)
{
    m_bPopupOpen = FALSE;
    m_clrColor = color;
    RedrawNow();
    if (GetParent())
    {
        GetParent()->SendMessage(UWM_COLOR_CLOSEUP, color, GetDlgCtrlID());
        GetParent()->SendMessage(message, color, GetDlgCtrlID());
    }
}

LRESULT CColorPicker::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case UWM_COLOR_CHANGE:
        if (GetParent())
            GetParent()->SendMessage(UWM_COLOR_CHANGE, wParam, GetDlgCtrlID());
        return 1;
    case UWM_COLOR_OK:
    case UWM_COLOR_CANCEL:
        OnPopupClosed(message, static_cast<COLORREF>(wParam));
        return 1;
    default:
        return CButton::WindowProc(message, wParam, lParam);
    }
}

// Does nothing once an earlier exchange has failed, or when the id is missing or belongs to
// another kind of control; `value` then keeps its content.
void DDX_ColorPicker(CDataExchange* pDX, int controlId, COLORREF& value)
{
    auto* picker =
        pDX->m_bFailed ? nullptr : dynamic_cast<CColorPicker*>(pDX->m_pDlgWnd->GetDlgItem(controlId));
    if (!picker)
        return;
    if (pDX->m_bSaveAndValidate)
        value = picker->m_clrColor;
    else
        picker->SetColor(value);
}
