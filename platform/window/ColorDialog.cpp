/*
 * Gives the backend a copy, so a cancelled dialog leaves the stored colour unchanged.
 */
#include "ColorDialog.h"

INT_PTR CColorDialog::DoModal()
{
    COLORREF color = m_color;
    if (!GetWindowBackend().RunColorDialog(m_pOwner, color))
        return IDCANCEL;
    m_color = color;
    return IDOK;
}
