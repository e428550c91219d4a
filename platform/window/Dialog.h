// A dialog made from a template resource: its window and controls come from the template, its
// members from DoDataExchange, and OnInitDialog runs once the controls exist.
#pragma once

#include "DataExchange.h"

#include "platform/DialogTemplate.h"

#include <memory>
#include <vector>

class CDialog : public CWnd
{
public:
    explicit CDialog(UINT templateId) : m_nIDTemplate(templateId) {}
    ~CDialog() override { DestroyWindow(); }

    // Creates the window at `origin` (in the parent's client area for a child) with the
    // template's size and controls, then calls OnInitDialog. FALSE when the template is missing.
    BOOL CreateFromTemplate(CWnd* parent, DWORD style, POINT origin);
    // One pass of DoDataExchange; FALSE when a transfer failed.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    UINT GetTemplateId() const { return m_nIDTemplate; }
    const DLGTEMPLATE* GetTemplate() const;

protected:
    virtual void DoDataExchange(CDataExchange*) {}
    // Shows the members in the controls; TRUE leaves the focus to the dialog.
    virtual BOOL OnInitDialog();
    // WM_COMMAND from a control: TRUE when handled.
    virtual BOOL OnCommand(WPARAM, LPARAM) { return FALSE; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void CreateControl(const DLGITEMTEMPLATE& item, int dpi);

    UINT m_nIDTemplate;
    // The controls made from the template; those a member takes over stay here without a window.
    std::vector<std::unique_ptr<CWnd>> m_controls;
};
