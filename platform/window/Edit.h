// A single-line edit: its text is the window text; the user's typing replaces it.
#pragma once

#include "Wnd.h"

class CEdit : public CWnd
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // The user changed the text.
    void OnUserEdit(const WCHAR* text) { SetWindowText(text); }
    // Up (1) or Down (-1) in the edit: steps the up-down control whose buddy it is, when that
    // answers the arrow keys (UDS_ARROWKEYS); FALSE when there is none.
    BOOL OnArrowKey(int delta);

protected:
    WindowKind GetWindowKind() const override { return WindowKind::Edit; }
};
