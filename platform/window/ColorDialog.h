// The standard colour dialog, run by the window backend.
#pragma once

#include "Wnd.h"

constexpr DWORD CC_FULLOPEN = 0x0002;
constexpr DWORD CC_ANYCOLOR = 0x0100;

class CColorDialog
{
public:
    // The toolkit's dialog always shows its full editor and allows any colour; `flags` says so.
    CColorDialog(COLORREF initial, DWORD flags, CWnd* owner) : m_color(initial), m_pOwner(owner)
    {
        (void)flags;
    }
    // IDOK when the user confirms a colour, IDCANCEL when the dialog is cancelled or fails.
    INT_PTR DoModal();
    COLORREF GetColor() const { return m_color; }

private:
    COLORREF m_color;
    CWnd* m_pOwner;
};
