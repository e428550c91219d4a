/*
 * Moves the General page's settings between its members and its controls. The members are set
 * before the dialog opens and read after OK.
 */
#include "PropertiesDlg.h"

#include "ControlIds.h"
#include "DialogResources.h"
#include "HelpFile.h"

CPropertiesDlg::CPropertiesDlg() : CPropertyPage(IDD_GENERAL_PAGE) {}

// The help check does not consume the notification; the base class still handles it and gives the
// result.
BOOL CPropertiesDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    OpenHelpFileOnRequest(lParam);
    return CPropertyPage::OnNotify(wParam, lParam, result);
}

void CPropertiesDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBString(pDX, IDC_TARGET, m_strTarget);
    DDX_Text(pDX, IDC_FOLDER, m_strFolder);
    DDX_Text(pDX, IDC_FILE_TYPES, m_strFileTypes);
    DDX_Check(pDX, IDC_EXPAND_TREE, m_bExpandTree);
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
