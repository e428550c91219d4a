/*
 * Keeps a position within a range and mirrors it as text in a buddy window. Step reads the buddy's
 * text first, so a typed number is its starting point, and SetPos clamps the result and writes it
 * back.
 */
#include "SpinButtonCtrl.h"

#include "platform/TextHelpers.h"

#include <algorithm>
#include <charconv>
#include <string>

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, u"", style | WS_CHILD, rect, parent, id);
}

void CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    m_pBuddy = buddy;
    if (!buddy || !buddy->GetParent())
        return;
    RECT own;
    GetWindowRect(&own);
    RECT edit;
    buddy->GetWindowRect(&edit);
    CWnd* parent = buddy->GetParent();
    // MoveWindow below takes coordinates in the parent, while GetWindowRect gave screen ones.
    parent->ScreenToClient(&edit);
    int width = RectWidth(own);
    buddy->MoveWindow({edit.left, edit.top, edit.right - width, edit.bottom});
    MoveWindow({edit.right - width, edit.top, edit.right, edit.bottom});
}

void CSpinButtonCtrl::SetRange(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
}

void CSpinButtonCtrl::SetPos(int pos)
{
    // The range may be given reversed, and std::clamp needs its bounds in order.
    m_nPos = std::clamp(pos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
    if (m_pBuddy)
        m_pBuddy->SetWindowText(IntToString(m_nPos));
}

void CSpinButtonCtrl::Step(int delta)
{
    if (m_pBuddy)
    {
        std::string text = m_pBuddy->GetWindowText().ToUtf8();
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be a number; "12a" or an empty text leaves the last position as the
        // base.
        if (error == std::errc() && end == text.data() + text.size())
            m_nPos = value;
    }
    // In a reversed range such as 100 to 0, a delta of 1 takes 5 to 4, towards m_nUpper.
    SetPos(m_nPos + (m_nUpper >= m_nLower ? delta : -delta));
}

void CSpinButtonCtrl::TakeOverContent(CWnd& placeholder)
{
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(&placeholder))
    {
        m_pBuddy = spin->m_pBuddy;
        m_nLower = spin->m_nLower;
        m_nUpper = spin->m_nUpper;
        m_nPos = spin->m_nPos;
    }
}
