#include "StylePage.h"

#include "ControlIds.h"
#include "DialogResources.h"
#include "HelpFile.h"

#include "extension/Settings.h"
#include "extension/TesseraExtension.h"
#include "iconfont/IconFontCatalogue.h"
#include "iconfont/IconTables.h"
#include "iconfont/LibraryFonts.h"
#include "platform/TextHelpers.h"

#include <iterator>

namespace
{
constexpr int kFontSizes[] = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 20,
                              22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};
// The settings table gives the list's span as the font size's range, which hosts check.
static_assert(kFontSizes[0] == kFontSizeRange.lowest && std::size(kFontSizes) > 0 &&
              kFontSizes[std::size(kFontSizes) - 1] == kFontSizeRange.highest);

// Each up-down control allows its setting's range.
void SetSpinRange(CSpinButtonCtrl& spin, int CTesseraExtension::*setting)
{
    const SettingDomain& range = SettingRow(setting).domain;
    spin.SetRange(range.lowest, range.highest);
}

template <size_t N> void AddIconNames(CIconComboBox& folder, CIconComboBox& file, const ICONENTRY (&icons)[N])
{
    for (const ICONENTRY& icon : icons)
    {
        folder.AddString(icon.pszName);
        file.AddString(icon.pszName);
    }
}

// An icon picker shows the stored icon: the item of exactly that name, case counting, as the
// published page looks icons up. When the icon font has none it shows no icon, not another one
// whose name begins the same way ("file download" for "file"), which the page would not show
// either. The member keeps the stored name until the user picks an item.
void SelectIcon(CIconComboBox& icons, const CString& name)
{
    for (int index = 0; index < icons.GetCount(); ++index)
        if (icons.GetLBText(index) == name)
        {
            icons.SetCurSel(index);
            return;
        }
    icons.SetCurSel(-1);
}
} // namespace

CStylePage::CStylePage() : CPropertyPage(IDD_STYLE_PAGE) {}

BOOL CStylePage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    OpenHelpFileOnRequest(lParam);
    return CPropertyPage::OnNotify(wParam, lParam, result);
}

void CStylePage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_ICON_SIZE_SPIN, m_spinIconSize);
    DDX_Control(pDX, IDC_ICON_FONT, m_cmbIconFont);
    DDX_Control(pDX, IDC_SUBLEVEL_INDENT_SPIN, m_spinSublevelIndent);
    DDX_Control(pDX, IDC_LINE_HEIGHT_SPIN, m_spinLineHeight);
    DDX_Control(pDX, IDC_FOLDER_ICON, m_cmbFolderIcon);
    DDX_Control(pDX, IDC_FILE_ICON, m_cmbFileIcon);
    DDX_Control(pDX, IDC_BORDER_COLOR, m_btnBorder);
    DDX_Control(pDX, IDC_LINE_COLOR, m_btnLine);
    DDX_Control(pDX, IDC_BORDER_WIDTH_SPIN, m_spinBorderWidth);
    DDX_Control(pDX, IDC_FILE_COLOR, m_btnFileColor);
    DDX_Control(pDX, IDC_FOLDER_COLOR, m_btnFolderColor);
    DDX_Control(pDX, IDC_FOLDER_ICON_COLOR, m_btnFolderIcon);
    DDX_Control(pDX, IDC_FILE_ICON_COLOR, m_btnFileIcon);
    DDX_Control(pDX, IDC_BACKGROUND_COLOR, m_btnBackground);
    DDX_Control(pDX, IDC_FONT_SIZE, m_cmbFontSize);
    DDX_Control(pDX, IDC_FONT_FAMILY, m_cmbFontFamily);
    DDX_CBIndex(pDX, IDC_FOLDER_STYLE, m_nFolderStyle);
    DDX_CBIndex(pDX, IDC_OVERFLOW, m_nOverflow);
    DDX_Text(pDX, IDC_BORDER_WIDTH, m_nBorderWidth);
    DDX_Control(pDX, IDC_TEXT_INDENT_SPIN, m_spinTextIndent);
    DDX_Control(pDX, IDC_PADDING_SPIN, m_spinPadding);
    DDX_Text(pDX, IDC_PADDING, m_nPadding);
    DDX_Text(pDX, IDC_TEXT_INDENT, m_nTextIndent);
    DDX_Text(pDX, IDC_LINE_HEIGHT, m_nLineHeight);
    DDX_Text(pDX, IDC_SUBLEVEL_INDENT, m_nSublevelIndent);
    DDX_CBString(pDX, IDC_ICON_FONT, m_strIconFont);
    DDX_CBIndex(pDX, IDC_FILE_STYLE, m_nFileStyle);
    DDX_Text(pDX, IDC_ICON_SIZE, m_nIconSize);
    // The colour transfers come after the DDX_Control lines for the same buttons, so a button is
    // already attached when its colour is set.
    DDX_ColorPicker(pDX, IDC_BACKGROUND_COLOR, m_clrBackground);
    DDX_ColorPicker(pDX, IDC_FOLDER_COLOR, m_clrFolder);
    DDX_ColorPicker(pDX, IDC_FILE_COLOR, m_clrFile);
    DDX_ColorPicker(pDX, IDC_BORDER_COLOR, m_clrBorder);
    DDX_ColorPicker(pDX, IDC_FOLDER_ICON_COLOR, m_clrFolderIcon);
    DDX_ColorPicker(pDX, IDC_FILE_ICON_COLOR, m_clrFileIcon);
    DDX_ColorPicker(pDX, IDC_LINE_COLOR, m_clrLine);
}

BOOL CStylePage::OnInitDialog()
{
    // The icon font list gets the library's fonts only below, after the transfer has looked
    // for the stored name in it.
    CString storedIconFont = m_strIconFont;
    CPropertyPage::OnInitDialog();
    int fieldHeight = m_cmbFontFamily.GetItemHeight(-1);

    // A family that is not installed is not replaced by another: the field names it as missing
    // and, with nothing selected, OK keeps it.
    if (m_cmbFontFamily.SelectString(-1, m_strFontFamily) == CB_ERR)
        m_cmbFontFamily.SetCueBanner(m_strFontFamily + u" (not installed)");

    int sizeIndex = CB_ERR;
    for (int size : kFontSizes)
    {
        int index = m_cmbFontSize.AddString(IntToString(size));
        if (size == m_nFontSize && sizeIndex == CB_ERR)
            sizeIndex = index;
    }
    m_cmbFontSize.SetCurSel(sizeIndex);

    SetSpinRange(m_spinBorderWidth, &CTesseraExtension::m_nBorderWidth);
    m_cmbFolderIcon.SetItemHeight(-1, fieldHeight);
    m_cmbFileIcon.SetItemHeight(-1, fieldHeight);
    FillIconFontList(storedIconFont);
    FillIconCombos();
    using E = CTesseraExtension;
    SetSpinRange(m_spinLineHeight, &E::m_nLineHeight);
    SetSpinRange(m_spinTextIndent, &E::m_nTextIndent);
    SetSpinRange(m_spinPadding, &E::m_nPadding);
    SetSpinRange(m_spinSublevelIndent, &E::m_nSublevelIndent);
    SetSpinRange(m_spinIconSize, &E::m_nIconSize);
    return TRUE;
}

void CStylePage::FillIconFontList(const CString& storedIconFont)
{
    // Without a library folder the list is disabled but still gets a selection below, so the
    // transfer on OK has a name to read.
    if (m_strFontLibraryFolder.IsEmpty())
        m_cmbIconFont.EnableWindow(FALSE);
    for (const CString& font : ListLibraryIconFonts(m_strFontLibraryFolder))
        m_cmbIconFont.AddString(font);
    // Without a selection OK would store an empty icon font, so a name that is not listed
    // gives way to the first item.
    int found = m_cmbIconFont.FindStringExact(-1, storedIconFont);
    // Index 0 is the "Font Awesome" entry from the dialog template, because library names are
    // appended to an unsorted list.
    m_cmbIconFont.SetCurSel(found == CB_ERR ? 0 : found);
}

void CStylePage::FillIconCombos()
{
    for (CIconComboBox* icons : {&m_cmbFolderIcon, &m_cmbFileIcon})
    {
        // Redrawing stays off during the refill so that the lists are not repainted for each added
        // name.
        icons->SetRedraw(FALSE);
        icons->ResetContent();
        // DrawItem resolves glyphs from these two members, so they have to match the font whose
        // names are being added.
        icons->m_strIconFont = m_strIconFont;
        icons->m_strFontLibraryFolder = m_strFontLibraryFolder;
    }
    if (IsFontAwesome(m_strIconFont))
        AddIconNames(m_cmbFolderIcon, m_cmbFileIcon, g_FontAwesomeIcons);
    else if (IsMaterialIcons(m_strIconFont))
        AddIconNames(m_cmbFolderIcon, m_cmbFileIcon, g_MaterialIcons);
    else
    {
        CTesseraExtension extension;
        extension.m_strFontLibraryFolder = m_strFontLibraryFolder;
        CStringArray entries;
        extension.GetIconFontMap(m_strIconFont, entries);
        for (const CString& entry : entries)
        {
            int separator = entry.Find(u'|');
            // An entry such as "home|e88a" gives "home"; one without a separator is taken whole.
            CString name = separator < 0 ? entry : entry.Left(separator);
            m_cmbFolderIcon.AddString(name);
            m_cmbFileIcon.AddString(name);
        }
    }
    m_cmbFolderIcon.SetRedraw(TRUE);
    m_cmbFileIcon.SetRedraw(TRUE);
    // A fallback to the first item changes the display alone: the stored names stay in the members
    // until the user picks another icon.
    SelectIcon(m_cmbFolderIcon, m_strFolderIcon);
    SelectIcon(m_cmbFileIcon, m_strFileIcon);
}

// The high word of wParam is the notification and the low word the control id. FALSE leaves the
// command unhandled, as for the style and overflow lists, whose positions DoDataExchange reads.
BOOL CStylePage::OnCommand(WPARAM wParam, LPARAM)
{
    if (HIWORD(wParam) != CBN_SELCHANGE)
        return FALSE;
    switch (LOWORD(wParam))
    {
    case IDC_ICON_FONT:
        OnSelchangeIconFont();
        return TRUE;
    case IDC_FONT_FAMILY:
        OnSelchangeFontFamily();
        return TRUE;
    case IDC_FONT_SIZE:
        OnSelchangeFontSize();
        return TRUE;
    case IDC_FILE_ICON:
        OnSelchangeFileIcon();
        return TRUE;
    case IDC_FOLDER_ICON:
        OnSelchangeFolderIcon();
        return TRUE;
    default:
        return FALSE;
    }
}

void CStylePage::OnSelchangeIconFont()
{
    // The new font's name has to reach m_strIconFont before the lists are rebuilt from it. The
    // transfer also brings in the values of the page's other exchanged controls.
    UpdateData(TRUE);
    FillIconCombos();
}

void CStylePage::OnSelchangeFontFamily()
{
    int selected = m_cmbFontFamily.GetCurSel();
    if (selected != CB_ERR)
        m_strFontFamily = m_cmbFontFamily.GetLBText(selected);
}

void CStylePage::OnSelchangeFontSize()
{
    // The list holds text, so the size is parsed back from it; with no selection the stored size
    // stays.
    int selected = m_cmbFontSize.GetCurSel();
    if (selected != CB_ERR)
        m_nFontSize = WideToInt(m_cmbFontSize.GetLBText(selected));
}

// The icon names have no line in DoDataExchange; this handler and the next are where a picked name
// reaches its member.
void CStylePage::OnSelchangeFileIcon()
{
    m_strFileIcon = m_cmbFileIcon.GetLBText(m_cmbFileIcon.GetCurSel());
}

void CStylePage::OnSelchangeFolderIcon()
{
    m_strFolderIcon = m_cmbFolderIcon.GetLBText(m_cmbFolderIcon.GetCurSel());
}
