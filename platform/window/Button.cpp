/*
 * Keeps a check state beside the window, refreshes the peer whenever it is set, and reports clicks
 * to the parent.
 */
#include "Button.h"

BOOL CButton::Create(const WCHAR* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, caption, style | WS_CHILD, rect, parent, id);
}

void CButton::Click()
{
    // The toggle comes first, so a parent handling BN_CLICKED already reads the new state.
    if ((GetStyle() & BS_TYPEMASK) == BS_AUTOCHECKBOX)
        SetCheck(m_nCheck ? 0 : 1);
    NotifyParent(BN_CLICKED);
}

void CButton::SetCheck(int check)
{
    m_nCheck = check;
    if (GetPeer())
        GetPeer()->Refresh();
}

void CButton::TakeOverContent(CWnd& placeholder)
{
    if (auto* button = dynamic_cast<CButton*>(&placeholder))
        m_nCheck = button->m_nCheck;
}
