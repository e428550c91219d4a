// The object's property sheet: the pages work on copies of the settings, which go back into
// the object only when the user confirms with OK.
#include "PropertiesDlg.h"
#include "StylePage.h"

#include "extension/TesseraExtension.h"
#include "platform/gtk/GtkBackend.h"
#include "platform/gtk/PropertySheet.h"

void CTesseraExtension::Properties(HWND parent)
{
    // Inside a host that has not opened the toolkit, the sheet opens it for itself.
    std::unique_ptr<CGtkBackend> toolkit = OpenGtkBackendIfNone();

    CPropertySheet sheet(u"Brindle", CWnd::FromHandle(parent), 0);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
    CPropertiesDlg general;
    CStylePage style;
    general.m_psp.dwFlags |= PSP_HASHELP;
    style.m_psp.dwFlags |= PSP_HASHELP;
    sheet.AddPage(&general);
    sheet.AddPage(&style);

    general.m_strFolder = m_strFolder;
    general.m_strFileTypes = m_strFileTypes;
    general.m_strTarget = m_strTarget;
    general.m_bExpandTree = m_bExpandTree;
    style.m_strIconFont = m_strIconFont;
    style.m_strFontLibraryFolder = m_strFontLibraryFolder;
    style.m_nIconSize = m_nIconSize;
    style.m_strFontFamily = m_strFontFamily;
    style.m_nFontSize = m_nFontSize;
    style.m_clrFolder = m_clrFolder;
    style.m_clrBackground = m_clrBackground;
    style.m_clrFile = m_clrFile;
    style.m_clrFolderIcon = m_clrFolderIcon;
    style.m_clrFileIcon = m_clrFileIcon;
    style.m_clrBorder = m_clrBorder;
    style.m_nBorderWidth = m_nBorderWidth;
    style.m_clrLine = m_clrLine;
    style.m_nFolderStyle = m_nFolderStyle;
    style.m_nFileStyle = m_nFileStyle;
    style.m_nOverflow = m_nOverflow;
    style.m_strFileIcon = m_strFileIcon;
    style.m_strFolderIcon = m_strFolderIcon;
    style.m_nLineHeight = m_nLineHeight;
    style.m_nSublevelIndent = m_nSublevelIndent;
    style.m_nPadding = m_nPadding;
    style.m_nTextIndent = m_nTextIndent;

    if (sheet.DoModal() != IDOK)
        return;

    m_strFolder = general.m_strFolder;
    m_strFileTypes = general.m_strFileTypes;
    m_strTarget = general.m_strTarget;
    m_bExpandTree = general.m_bExpandTree;
    m_strIconFont = style.m_strIconFont;
    m_nIconSize = style.m_nIconSize;
    m_strFontFamily = style.m_strFontFamily;
    m_nFontSize = style.m_nFontSize;
    m_clrFolder = style.m_clrFolder;
    m_clrBackground = style.m_clrBackground;
    m_clrFile = style.m_clrFile;
    m_clrFolderIcon = style.m_clrFolderIcon;
    m_clrFileIcon = style.m_clrFileIcon;
    m_clrBorder = style.m_clrBorder;
    m_nBorderWidth = style.m_nBorderWidth;
    m_clrLine = style.m_clrLine;
    m_nFolderStyle = style.m_nFolderStyle;
    m_nFileStyle = style.m_nFileStyle;
    m_nOverflow = style.m_nOverflow;
    m_strFileIcon = style.m_strFileIcon;
    m_strFolderIcon = style.m_strFolderIcon;
    m_nLineHeight = style.m_nLineHeight;
    m_nSublevelIndent = style.m_nSublevelIndent;
    m_nPadding = style.m_nPadding;
    m_nTextIndent = style.m_nTextIndent;
    StoreBreakpointData();
}
