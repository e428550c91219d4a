/*
 * Moves values between controls and members, with m_bSaveAndValidate choosing the direction. The
 * value transfers find their control through Item, which gives null once the pass has failed; a
 * control that is missing or of another type than the cast expects is also skipped, and the value
 * stays as it was. Of these transfers only the integer one can fail a pass.
 */
#include "DataExchange.h"

#include "Button.h"
#include "ComboBox.h"
#include "WindowBackend.h"

#include "platform/TextHelpers.h"

#include <charconv>
#include <string>

namespace
{
// The dialog's item, or null when the pass has already failed.
CWnd* Item(CDataExchange* pDX, int id)
{
    return pDX->m_bFailed ? nullptr : pDX->m_pDlgWnd->GetDlgItem(id);
}

// Optional blanks around an optional sign and decimal digits, within the int range.
bool ParseInteger(const CString& text, int& value)
{
    std::string digits = text.ToUtf8();
    size_t first = digits.find_first_not_of(" \t");
    size_t last = digits.find_last_not_of(" \t");
    if (first == std::string::npos)
        return false;
    const char* begin = digits.data() + first;
    const char* end = digits.data() + last + 1;
    // from_chars accepts a minus but no plus, so a plus is skipped here. It stays in "+-5" and in
    // a lone "+", which are then refused.
    if (*begin == '+' && end - begin > 1 && begin[1] != '-')
        ++begin;
    int parsed = 0;
    auto [stop, error] = std::from_chars(begin, end, parsed);
    // The number must reach the end of the trimmed text: "12a" stops early, and "99999999999" is
    // out of range.
    if (error != std::errc() || stop != end)
        return false;
    // Assigned last, so a refused text leaves the caller's value as it was.
    value = parsed;
    return true;
}
} // namespace

void CDataExchange::Fail(CWnd* control)
{
    m_bFailed = TRUE;
    if (control)
        control->SetFocus();
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control)
{
    // UpdateData can run many times; the window handle shows that an earlier pass has attached the
    // control.
    if (!pDX->m_bFailed && !control.GetSafeHwnd())
        control.SubclassDlgItem(static_cast<UINT>(id), pDX->m_pDlgWnd);
}

void DDX_Text(CDataExchange* pDX, int id, CString& value)
{
    CWnd* edit = Item(pDX, id);
    if (!edit)
        return;
    if (pDX->m_bSaveAndValidate)
        value = edit->GetWindowText();
    else
        edit->SetWindowText(value);
}

void DDX_Text(CDataExchange* pDX, int id, int& value)
{
    CWnd* edit = Item(pDX, id);
    if (!edit)
        return;
    if (!pDX->m_bSaveAndValidate)
    {
        edit->SetWindowText(IntToString(value));
        return;
    }
    if (!ParseInteger(edit->GetWindowText(), value))
    {
        GetWindowBackend().MessageBox(pDX->m_pDlgWnd, kNotAnIntegerMessage);
        pDX->Fail(edit);
    }
}

// The match is by prefix, so a value of "Ar" can select "Arial", and the next save then returns
// the full item text.
void DDX_CBString(CDataExchange* pDX, int id, CString& value)
{
    auto* combo = dynamic_cast<CComboBox*>(Item(pDX, id));
    if (!combo)
        return;
    // Without an edit field the text comes from the selection, and GetLBText turns CB_ERR into an
    // empty value.
    if (pDX->m_bSaveAndValidate)
        value = combo->HasEditField() ? combo->GetWindowText() : combo->GetLBText(combo->GetCurSel());
    // An empty text begins every item, but in an editable field it is a value of its own.
    else if (value.IsEmpty() && combo->HasEditField())
        combo->OnUserEdit(value);
    else if (combo->SelectString(-1, value) == CB_ERR && combo->HasEditField())
        combo->OnUserEdit(value);
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& value)
{
    auto* combo = dynamic_cast<CComboBox*>(Item(pDX, id));
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate)
        value = combo->GetCurSel();
    else
        combo->SetCurSel(value);
}

void DDX_Check(CDataExchange* pDX, int id, int& value)
{
    auto* button = dynamic_cast<CButton*>(Item(pDX, id));
    if (!button)
        return;
    if (pDX->m_bSaveAndValidate)
        value = button->GetCheck();
    else
        button->SetCheck(value);
}
