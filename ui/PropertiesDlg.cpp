#include "PropertiesDlg.h"

#include "DialogResources.h"
#include "HelpFile.h"

CPropertiesDlg::CPropertiesDlg() : CPropertyPage(IDD_GENERAL_PAGE) {}

BOOL CPropertiesDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    OpenHelpFileOnRequest(lParam);
    return CPropertyPage::OnNotify(wParam, lParam, result);
}

void CPropertiesDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBString(pDX, 5018, m_strTarget);
    DDX_Text(pDX, 5006, m_strFolder);
    DDX_Text(pDX, 5011, m_strFileTypes);
    DDX_Check(pDX, 5062, m_bExpandTree);
}

BOOL CPropertiesDlg::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    return TRUE;
}

void CPropertiesDlg::OnOK()
{
    CPropertyPage::OnOK();
}
