// One page of a property sheet: a dialog from its template, made the first time the sheet
// shows it. Its members are taken over when the user leaves it or confirms the sheet.
#pragma once

#include "Dialog.h"

constexpr DWORD PSP_HASHELP = 0x0020;

struct PROPSHEETPAGE
{
    DWORD dwFlags;
};

class CPropertyPage : public CDialog
{
public:
    // The page's caption is its template's.
    explicit CPropertyPage(UINT templateId) : CDialog(templateId) {}
    ~CPropertyPage() override { DestroyWindow(); }

    CString GetCaption() const;
    BOOL HasHelp() const { return (m_psp.dwFlags & PSP_HASHELP) != 0; }

    // The sheet is about to show the page.
    virtual BOOL OnSetActive() { return TRUE; }
    // The page is left or the sheet confirmed: takes the members over; FALSE keeps the page.
    virtual BOOL OnKillActive() { return UpdateData(TRUE); }
    // The sheet closed with OK, after every shown page took its members over.
    virtual void OnOK() {}
    virtual void OnCancel() {}

    PROPSHEETPAGE m_psp{};

protected:
    // WM_NOTIFY from the sheet: TRUE when handled, with the answer in `result`.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
