/*
 * Builds a dialog's window and controls from its template and runs the data exchange over them.
 * CreateFromTemplate makes the window first, then the controls as its children in template order,
 * and calls OnInitDialog last, because the first UpdateData looks the controls up by id. The
 * controls made here are owned by m_controls.
 */
#include "Dialog.h"

#include "Button.h"
#include "ComboBox.h"
#include "DialogUnits.h"
#include "Edit.h"
#include "SpinButtonCtrl.h"
#include "Static.h"

#include "platform/Resources.h"

const DLGTEMPLATE* CDialog::GetTemplate() const
{
    return FindDialogResource(m_nIDTemplate);
}

BOOL CDialog::CreateFromTemplate(CWnd* parent, DWORD style, POINT origin)
{
    const DLGTEMPLATE* dialog = GetTemplate();
    if (!dialog)
        return FALSE;
    // One density serves the dialog and its controls, so both scale alike.
    int dpi = GetWindowBackend().GetScreenDpi();
    RECT rect = MapDialogRect(0, 0, dialog->cx, dialog->cy, dpi);
    // The origin is already in pixels, so it is added after the scaling.
    OffsetRect(rect, origin.x, origin.y);
    if (!CreateEx(0, dialog->caption, style, rect, parent, 0))
        return FALSE;
    for (const DLGITEMTEMPLATE& item : dialog->items)
        CreateControl(item, dpi);
    OnInitDialog();
    return TRUE;
}

void CDialog::CreateControl(const DLGITEMTEMPLATE& item, int dpi)
{
    RECT rect = MapDialogRect(item.x, item.y, item.cx, item.cy, dpi);
    DWORD style = item.style | WS_CHILD | WS_VISIBLE;
    // Read before the new control is stored, so this is the item just before it in the template,
    // which an up-down control with UDS_AUTOBUDDY takes as its buddy. It is null for the first
    // item.
    CWnd* previous = m_controls.empty() ? nullptr : m_controls.back().get();
    switch (item.kind)
    {
    case DialogItemKind::GroupBox:
    case DialogItemKind::CheckBox:
    case DialogItemKind::PushButton:
    {
        auto button = std::make_unique<CButton>();
        button->Create(item.text, style, rect, this, item.id);
        m_controls.push_back(std::move(button));
        break;
    }
    case DialogItemKind::Label:
    {
        auto label = std::make_unique<CStatic>();
        label->Create(item.text, style, rect, this, item.id);
        m_controls.push_back(std::move(label));
        break;
    }
    case DialogItemKind::Edit:
    {
        auto edit = std::make_unique<CEdit>();
        edit->Create(style, rect, this, item.id);
        m_controls.push_back(std::move(edit));
        break;
    }
    case DialogItemKind::ComboBox:
    {
        auto combo = std::make_unique<CComboBox>();
        combo->Create(style, rect, this, item.id);
        // AddString, unlike InsertString, honours CBS_SORT, so the template's texts may come in
        // any order.
        for (const WCHAR* text : item.items)
            combo->AddString(text);
        m_controls.push_back(std::move(combo));
        break;
    }
    case DialogItemKind::UpDown:
    {
        auto spin = std::make_unique<CSpinButtonCtrl>();
        spin->CreateEx(0, item.text, style, rect, this, item.id);
        if (style & UDS_AUTOBUDDY)
            spin->SetBuddy(previous);
        m_controls.push_back(std::move(spin));
        break;
    }
    }
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    // Each pass gets a fresh exchange, so an earlier failure does not block this one.
    CDataExchange exchange{saveAndValidate, this};
    DoDataExchange(&exchange);
    return !exchange.m_bFailed;
}

BOOL CDialog::OnInitDialog()
{
    // An override that skips this base version has to fill the controls from the members itself.
    UpdateData(FALSE);
    return TRUE;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // OnCommand sees the message first; when it returns FALSE the message goes on to CWnd.
    if (message == WM_COMMAND && OnCommand(wParam, lParam))
        return 0;
    return CWnd::WindowProc(message, wParam, lParam);
}
