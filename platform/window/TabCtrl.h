// A tab control: a row of captioned tabs, one of them current. A tab the user picks becomes
// current and the parent hears of it (WM_NOTIFY, TCN_SELCHANGE); the parent may set it back.
#pragma once

#include "Wnd.h"

#include <vector>

class CTabCtrl : public CWnd
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int InsertItem(int index, const WCHAR* caption);
    int GetItemCount() const { return static_cast<int>(m_captions.size()); }
    CString GetItemText(int index) const;
    int GetCurSel() const { return m_nCurSel; }
    int SetCurSel(int index);

    void OnUserSelect(int index);

protected:
    WindowKind GetWindowKind() const override { return WindowKind::TabControl; }

private:
    std::vector<CString> m_captions;
    int m_nCurSel = -1;
};
