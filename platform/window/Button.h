// A push button, an owner-drawn button (BS_OWNERDRAW: painted by DrawItem), an automatic
// check box or a group box (BS_GROUPBOX: a frame with its text, no input).
#pragma once

#include "Wnd.h"

class CButton : public CWnd
{
public:
    BOOL Create(const WCHAR* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // The user clicked: a check box toggles; the click is notified (BN_CLICKED).
    void Click();
    int GetCheck() const { return m_nCheck; }
    void SetCheck(int check);

    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    BOOL IsOwnerDrawn() const { return (GetStyle() & BS_TYPEMASK) == BS_OWNERDRAW; }

protected:
    WindowKind GetWindowKind() const override { return WindowKind::Button; }
    void TakeOverContent(CWnd& placeholder) override;

private:
    int m_nCheck = 0;
};
