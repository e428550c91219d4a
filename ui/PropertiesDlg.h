// The sheet's General page: the four settings the server-side listing uses.
#pragma once

#include "platform/window/PropertyPage.h"

class CPropertiesDlg : public CPropertyPage
{
public:
    CPropertiesDlg();

    CString m_strTarget;
    CString m_strFolder;
    CString m_strFileTypes;
    int m_bExpandTree = 0;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};
