// Tooltips per rectangle of one owner window: the owner's peer asks for the text under the cursor.
#pragma once

#include "Wnd.h"

#include <vector>

class CToolTipCtrl
{
public:
    CToolTipCtrl() = default;
    ~CToolTipCtrl() { DestroyWindow(); }
    CToolTipCtrl(const CToolTipCtrl&) = delete;
    CToolTipCtrl& operator=(const CToolTipCtrl&) = delete;

    // False when the owner has no window or has tooltips already.
    BOOL Create(CWnd* owner);
    void DestroyWindow();
    // `rect` in the owner's client coordinates.
    BOOL AddTool(CWnd* window, const WCHAR* text, const RECT& rect, UINT id);
    int GetToolCount() const { return static_cast<int>(m_tools.size()); }
    // The text of the first tool whose rectangle holds `point`, and that rectangle; null when none does.
    const CString* FindTool(POINT point, RECT* rect) const;

private:
    struct Tool
    {
        CString text;
        RECT rect;
        UINT id = 0;
    };
    CWnd* m_pOwner = nullptr;
    std::vector<Tool> m_tools;
};
