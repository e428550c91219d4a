/*
 * Lays out and runs a modal sheet of pages. DoModal sizes the sheet to its pages, creates the
 * window and controls, shows the start page and waits in the backend's loop until EndModal sets
 * the end flag. Tab clicks, keys and buttons arrive in WindowProc and lead to SetActivePage or
 * PressButton; leaving a page or pressing OK first needs that page's OnKillActive to succeed.
 * Pages are held as plain pointers and not deleted here, so they must outlive the sheet's use of
 * them.
 */
#include "PropertySheet.h"

#include "DialogUnits.h"
#include "TabOrder.h"

#include <algorithm>

namespace
{
// Layout in dialog units: the tab row's height, the margins and the buttons.
constexpr int kMargin = 4;
constexpr int kTabRow = 16;
constexpr int kPageInset = 3;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 4;
constexpr UINT kTabsId = 0x3020;
} // namespace

CPropertySheet::CPropertySheet(const WCHAR* caption, CWnd* parent, UINT selectPage)
    : m_strCaption(caption), m_pParentWnd(parent), m_nStartPage(selectPage)
{
}

void CPropertySheet::AddPage(CPropertyPage* page)
{
    m_pages.push_back(page);
    // Before the tab control has a window only the page is recorded, and CreateControls adds its
    // tab later.
    if (m_tabs.GetSafeHwnd())
        m_tabs.InsertItem(GetPageCount() - 1, page->GetCaption());
}

CPropertyPage* CPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

BOOL CPropertySheet::SetActivePage(int index)
{
    CPropertyPage* next = GetPage(index);
    if (!next || !GetSafeHwnd())
        return FALSE;
    if (index == m_nActivePage)
        return TRUE;
    // On the first call from DoModal the index is -1, so GetPage gives null and no page is asked
    // to let go.
    if (CPropertyPage* current = GetActivePage())
    {
        if (!current->OnKillActive())
        {
            // A click has already moved the tab control's selection, so a refusal has to put it
            // back on the kept page.
            m_tabs.SetCurSel(m_nActivePage);
            return FALSE;
        }
        current->ModifyStyle(WS_VISIBLE, 0);
    }
    // Set before the new page is made and activated, so that GetActivePage already returns it
    // inside OnSetActive.
    m_nActivePage = index;
    // Made on the first visit and kept while the sheet runs; a page never visited has no window,
    // which is what PressButton tests for.
    if (!next->GetSafeHwnd())
        next->CreateFromTemplate(this, WS_CHILD, {m_rcPage.left, m_rcPage.top});
    next->OnSetActive();
    next->ModifyStyle(0, WS_VISIBLE);
    // Needed when the switch came from the keyboard or from code. SetCurSel sends no
    // TCN_SELCHANGE, so this does not call back into SetActivePage.
    m_tabs.SetCurSel(index);
    m_btnHelp.EnableWindow(next->HasHelp());
    // A page opens with its first control focused, so the keyboard starts there.
    std::vector<CWnd*> controls = ListTabStops(*next);
    if (!controls.empty())
        controls.front()->SetFocus();
    return TRUE;
}

std::vector<CWnd*> CPropertySheet::GetTabStops()
{
    std::vector<CWnd*> stops;
    if (IsTabStop(m_tabs))
        stops.push_back(&m_tabs);
    if (CPropertyPage* page = GetActivePage())
        for (CWnd* control : ListTabStops(*page))
            stops.push_back(control);
    // Apply and Help have no window when the sheet's flags leave them out; the handle test passes
    // over them.
    for (CButton* button : {&m_btnOK, &m_btnCancel, &m_btnApply, &m_btnHelp})
        if (button->GetSafeHwnd() && IsTabStop(*button))
            stops.push_back(button);
    return stops;
}

void CPropertySheet::OnKeyDown(UINT key)
{
    bool control = IsKeyDown(VK_CONTROL);
    bool shift = IsKeyDown(VK_SHIFT);
    switch (key)
    {
    case VK_ESCAPE:
        PressButton(PSBTN_CANCEL);
        break;
    case VK_RETURN:
        // A focused push button takes Return itself; from anywhere else it means OK.
        if (auto* button = dynamic_cast<CButton*>(GetFocus());
            button && button->GetParent() == this && (button->GetStyle() & BS_TYPEMASK) == BS_PUSHBUTTON)
            button->Click();
        else
            PressButton(PSBTN_OK);
        break;
    case VK_TAB:
        if (control)
            SwitchPage(shift ? -1 : 1);
        else if (CWnd* next = NextTabStop(GetTabStops(), GetFocus(), shift))
            next->SetFocus();
        break;
    case VK_NEXT:
    case VK_PRIOR:
        if (control)
            SwitchPage(key == VK_NEXT ? 1 : -1);
        break;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        // On a button the arrows go on in tab order, as through the controls of one group.
        if (dynamic_cast<CButton*>(GetFocus()))
            if (CWnd* next = NextTabStop(GetTabStops(), GetFocus(), key == VK_LEFT || key == VK_UP))
                next->SetFocus();
        break;
    }
}

void CPropertySheet::SwitchPage(int step)
{
    int count = GetPageCount();
    // Adding count keeps the operand from going negative: with 3 pages, a step of -1 from page 0
    // gives (0 - 1 + 3) % 3 = 2.
    if (count > 1)
        SetActivePage((m_nActivePage + step + count) % count);
}

// Takes the page area's size in dialog units and creates the tab control around it with the button
// row below. DoModal computes the sheet's size from the same constants, so a change in the layout
// has to be made in both.
void CPropertySheet::CreateControls(SIZE page)
{
    int dpi = GetWindowBackend().GetScreenDpi();
    m_tabs.Create(
        WS_VISIBLE,
        MapDialogRect(kMargin, kMargin, page.cx + 2 * kPageInset, page.cy + kTabRow + kPageInset, dpi), this,
        kTabsId);
    for (int i = 0; i < GetPageCount(); ++i)
        m_tabs.InsertItem(i, GetPage(i)->GetCaption());
    // SetActivePage places each page it creates at this rectangle's top left corner.
    m_rcPage = MapDialogRect(kMargin + kPageInset, kMargin + kTabRow, page.cx, page.cy, dpi);

    bool apply = !(m_psh.dwFlags & PSH_NOAPPLYNOW);
    bool help = m_psh.dwFlags & PSH_HASHELP;
    // Right edge of the tab control, with which the buttons align: for page.cx = 200 it is 8 + 200
    // + 6 - 4 = 210, the margin of 4 plus the control's width of 206.
    int right = 2 * kMargin + page.cx + 2 * kPageInset - kMargin;
    int top = kMargin + kTabRow + page.cy + kPageInset + kMargin;
    struct SheetButton
    {
        CButton* button;
        const WCHAR* text;
        UINT id;
        DWORD type;
    };
    std::vector<SheetButton> buttons = {{&m_btnOK, u"OK", IDOK, BS_DEFPUSHBUTTON},
                                        {&m_btnCancel, u"Cancel", IDCANCEL, BS_PUSHBUTTON}};
    if (apply)
        buttons.push_back({&m_btnApply, u"&Apply", ID_APPLY_NOW, BS_PUSHBUTTON});
    if (help)
        buttons.push_back({&m_btnHelp, u"Help", IDHELP, BS_PUSHBUTTON});
    // Each button takes 54 units with its gap, and the last gap is given back: with right = 210
    // and three buttons, left is 210 - 162 + 4 = 52, and the third button ends at 52 + 108 + 50 =
    // 210.
    int left = right - static_cast<int>(buttons.size()) * (kButtonWidth + kButtonGap) + kButtonGap;
    for (const SheetButton& each : buttons)
    {
        each.button->Create(each.text, each.type | WS_TABSTOP | WS_VISIBLE,
                            MapDialogRect(left, top, kButtonWidth, kButtonHeight, dpi), this, each.id);
        left += kButtonWidth + kButtonGap;
    }
    // Apply is there to show that changes are taken over only at the end; nothing enables it.
    if (apply)
        m_btnApply.EnableWindow(FALSE);
}

INT_PTR CPropertySheet::DoModal()
{
    // Width and height grow separately, so the area holds every templated page even when the
    // widest is not the tallest.
    SIZE page{0, 0};
    for (CPropertyPage* each : m_pages)
        if (const DLGTEMPLATE* dialog = each->GetTemplate())
            page = {std::max(page.cx, dialog->cx), std::max(page.cy, dialog->cy)};
    int dpi = GetWindowBackend().GetScreenDpi();
    RECT size = MapDialogRect(0, 0, page.cx + 2 * kPageInset + 2 * kMargin,
                              page.cy + kTabRow + kPageInset + 3 * kMargin + kButtonHeight, dpi);
    // Centred on the parent window, or on the screen without one; on the screen either way.
    SIZE screen = GetWindowBackend().GetScreenSize();
    RECT over{0, 0, screen.cx, screen.cy};
    if (m_pParentWnd && m_pParentWnd->GetSafeHwnd())
        m_pParentWnd->GetWindowRect(&over);
    int left = over.left + (RectWidth(over) - RectWidth(size)) / 2;
    int top = over.top + (RectHeight(over) - RectHeight(size)) / 2;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow; a
    // sheet larger than the screen then starts at 0.
    OffsetRect(size, std::clamp(left, 0, std::max(0, screen.cx - RectWidth(size))),
               std::clamp(top, 0, std::max(0, screen.cy - RectHeight(size))));
    // Refusing an empty sheet also keeps GetPageCount() - 1 below from becoming -1, a huge number
    // once cast to UINT.
    if (m_pages.empty() ||
        !CreateEx(0, m_strCaption, WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, size, m_pParentWnd, 0))
        return IDCANCEL;
    CreateControls(page);
    m_bEnded = false;
    m_nResult = IDCANCEL;
    // A start page past the end selects the last page.
    SetActivePage(static_cast<int>(std::min<UINT>(m_nStartPage, static_cast<UINT>(GetPageCount() - 1))));
    ModifyStyle(0, WS_VISIBLE);
    GetWindowBackend().RunModalLoop(*this, [this] { return m_bEnded; });
    // The loop may return without an end having been set, as the headless backend's does at once;
    // that counts as Cancel.
    INT_PTR result = m_bEnded ? m_nResult : IDCANCEL;
    DestroyWindow();
    // Without this, another DoModal could find its start page already current, and SetActivePage
    // would return before showing it.
    m_nActivePage = -1;
    return result;
}

// Only records the outcome. The window stays until the modal loop sees the flag and DoModal
// destroys it, so handlers up the call chain still have a live window.
void CPropertySheet::EndModal(INT_PTR result)
{
    m_nResult = result;
    m_bEnded = true;
}

void CPropertySheet::PressButton(int button)
{
    CPropertyPage* active = GetActivePage();
    switch (button)
    {
    case PSBTN_OK:
        // Pages left earlier passed OnKillActive in SetActivePage, so only the current one is
        // still to be asked; its refusal keeps the sheet open.
        if (active && !active->OnKillActive())
            return;
        for (CPropertyPage* page : m_pages)
            if (page->GetSafeHwnd())
                page->OnOK();
        EndModal(IDOK);
        break;
    case PSBTN_CANCEL:
        // OnKillActive is not called here, so Cancel closes the sheet even when the current page
        // would refuse to be left.
        for (CPropertyPage* page : m_pages)
            if (page->GetSafeHwnd())
                page->OnCancel();
        EndModal(IDCANCEL);
        break;
    case PSBTN_HELP:
        if (active && active->HasHelp())
        {
            NMHDR header{GetSafeHwnd(), 0, PSN_HELP};
            active->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
        }
        break;
    }
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED)
        {
            switch (LOWORD(wParam))
            {
            case IDOK:
                PressButton(PSBTN_OK);
                return 0;
            case IDCANCEL:
                PressButton(PSBTN_CANCEL);
                return 0;
            case IDHELP:
                PressButton(PSBTN_HELP);
                return 0;
            }
        }
        break;
    case WM_NOTIFY:
        if (auto* header = reinterpret_cast<const NMHDR*>(lParam);
            header && header->code == TCN_SELCHANGE && header->idFrom == kTabsId)
        {
            // The tab control changes its selection before it notifies, so the wanted page is read
            // back from it.
            SetActivePage(m_tabs.GetCurSel());
            return 0;
        }
        break;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam));
        return 0;
    case WM_CLOSE:
        PressButton(PSBTN_CANCEL);
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
