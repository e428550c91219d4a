/*
 * Takes a page's caption from its dialog template, empty without one, and routes WM_NOTIFY to
 * OnNotify, whose answer becomes the message's result; other messages go to CDialog.
 */
#include "PropertyPage.h"

CString CPropertyPage::GetCaption() const
{
    const DLGTEMPLATE* page = GetTemplate();
    return page ? CString(page->caption) : CString();
}

BOOL CPropertyPage::OnNotify(WPARAM, LPARAM, LRESULT* result)
{
    *result = 0;
    return FALSE;
}

LRESULT CPropertyPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY)
    {
        LRESULT result = 0;
        OnNotify(wParam, lParam, &result);
        return result;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}
