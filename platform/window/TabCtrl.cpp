/*
 * Keeps the tab captions and the current index, and refreshes the peer, if there is one, when code
 * changes them. SetCurSel is silent while OnUserSelect notifies the parent, so the parent can set
 * a tab back inside its handler without hearing of it again.
 */
#include "TabCtrl.h"

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, u"", style | WS_CHILD, rect, parent, id);
}

int CTabCtrl::InsertItem(int index, const WCHAR* caption)
{
    if (index < 0 || index > GetItemCount())
        index = GetItemCount();
    m_captions.insert(m_captions.begin() + index, CString(caption));
    // Keeps the same tab current: with tab 1 current, an insertion at 0 makes it tab 2. No
    // selection, -1, stays as it is.
    if (m_nCurSel >= index)
        ++m_nCurSel;
    if (GetPeer())
        GetPeer()->Refresh();
    return index;
}

CString CTabCtrl::GetItemText(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_captions[static_cast<size_t>(index)] : CString();
}

int CTabCtrl::SetCurSel(int index)
{
    int previous = m_nCurSel;
    if (index >= 0 && index < GetItemCount())
        m_nCurSel = index;
    if (GetPeer())
        GetPeer()->Refresh();
    return previous;
}

void CTabCtrl::OnUserSelect(int index)
{
    if (index == m_nCurSel || index < 0 || index >= GetItemCount())
        return;
    // Set before the message goes out, because the parent reads GetCurSel while handling it.
    m_nCurSel = index;
    NMHDR header{GetSafeHwnd(), static_cast<std::uintptr_t>(GetDlgCtrlID()), TCN_SELCHANGE};
    if (GetParent())
        GetParent()->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()),
                                 reinterpret_cast<LPARAM>(&header));
}
