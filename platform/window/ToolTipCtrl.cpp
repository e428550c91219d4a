/*
 * Ties a list of texts and rectangles to one owner window through the owner's m_pToolTips. Create
 * must succeed before AddTool accepts anything; DestroyWindow clears the link and the list.
 */
#include "ToolTipCtrl.h"

BOOL CToolTipCtrl::Create(CWnd* owner)
{
    if (m_pOwner || !owner || !owner->GetSafeHwnd() || owner->m_pToolTips)
        return FALSE;
    m_pOwner = owner;
    owner->m_pToolTips = this;
    return TRUE;
}

void CToolTipCtrl::DestroyWindow()
{
    if (m_pOwner && m_pOwner->m_pToolTips == this)
        m_pOwner->m_pToolTips = nullptr;
    m_pOwner = nullptr;
    m_tools.clear();
}

BOOL CToolTipCtrl::AddTool(CWnd* window, const WCHAR* text, const RECT& rect, UINT id)
{
    if (!m_pOwner || window != m_pOwner)
        return FALSE;
    m_tools.push_back({text, rect, id});
    return TRUE;
}

const CString* CToolTipCtrl::FindTool(POINT point, RECT* rect) const
{
    for (const Tool& tool : m_tools)
        if (PtInRect(tool.rect, point))
        {
            if (rect)
                *rect = tool.rect;
            // Points into m_tools, so a later AddTool or DestroyWindow can invalidate it.
            return &tool.text;
        }
    return nullptr;
}
