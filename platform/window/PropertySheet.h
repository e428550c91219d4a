// A modal property sheet: a tab per page above the current page, and OK, Cancel, Apply (unless
// PSH_NOAPPLYNOW) and Help (with PSH_HASHELP, enabled for pages with PSP_HASHELP) below it.
// Pages are made when first shown. OK takes the current page's members over and closes with
// IDOK unless that fails; Cancel, Escape and the close box close with IDCANCEL. Return presses OK
// unless a push button has the focus; Tab and Shift+Tab go through the tab row, the page's
// controls and the buttons, and so do the arrow keys from a button; Ctrl+Tab, Ctrl+Shift+Tab,
// Ctrl+Page Down and Ctrl+Page Up switch pages.
#pragma once

#include "Button.h"
#include "PropertyPage.h"
#include "TabCtrl.h"

#include <vector>

constexpr DWORD PSH_NOAPPLYNOW = 0x0080;
constexpr DWORD PSH_HASHELP = 0x0200;

struct PROPSHEETHEADER
{
    DWORD dwFlags;
};

// Buttons as PressButton takes them.
constexpr int PSBTN_OK = 3;
constexpr int PSBTN_CANCEL = 5;
constexpr int PSBTN_HELP = 6;

class CPropertySheet : public CWnd
{
public:
    CPropertySheet(const WCHAR* caption, CWnd* parent = nullptr, UINT selectPage = 0);
    ~CPropertySheet() override { DestroyWindow(); }

    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetActiveIndex() const { return m_nActivePage; }
    CPropertyPage* GetActivePage() const { return GetPage(m_nActivePage); }
    // Leaving the current page takes its members over first; FALSE, with the page kept, when
    // that fails.
    BOOL SetActivePage(int index);
    // Shows the sheet and runs it until it closes: IDOK or IDCANCEL. IDCANCEL when it cannot
    // be shown.
    INT_PTR DoModal();
    void PressButton(int button);

    PROPSHEETHEADER m_psh{};

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void CreateControls(SIZE page);
    void EndModal(INT_PTR result);
    void OnKeyDown(UINT key);
    // The next page (step 1) or the previous one (-1), wrapping round.
    void SwitchPage(int step);
    std::vector<CWnd*> GetTabStops();

    CString m_strCaption;
    CWnd* m_pParentWnd;
    UINT m_nStartPage;
    std::vector<CPropertyPage*> m_pages;
    int m_nActivePage = -1;
    RECT m_rcPage{};
    CTabCtrl m_tabs;
    CButton m_btnOK;
    CButton m_btnCancel;
    CButton m_btnApply;
    CButton m_btnHelp;
    bool m_bEnded = false;
    INT_PTR m_nResult = IDCANCEL;
};
