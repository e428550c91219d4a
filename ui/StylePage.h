// The sheet's Style page: fonts, colours, spacing, the icon font and the two icons. It lists
// the icon fonts of the font library and fills the icon pickers from the chosen icon font.
#pragma once

#include "ColorPicker.h"
#include "FontCombobox.h"
#include "IconComboBox.h"

#include "platform/window/PropertyPage.h"
#include "platform/window/SpinButtonCtrl.h"

class CStylePage : public CPropertyPage
{
public:
    CStylePage();

    // Refills both icon pickers with the icons of m_strIconFont and selects the icons by name.
    void FillIconCombos();

    CString m_strFontFamily;
    int m_nFontSize = 0;
    CString m_strFolderIcon;
    CString m_strFileIcon;
    CString m_strFontLibraryFolder;
    COLORREF m_clrFile = 0;
    COLORREF m_clrFolder = 0;
    COLORREF m_clrBackground = 0;
    COLORREF m_clrBorder = 0;
    COLORREF m_clrLine = 0;
    COLORREF m_clrFolderIcon = 0;
    COLORREF m_clrFileIcon = 0;
    CSpinButtonCtrl m_spinIconSize;
    CComboBox m_cmbIconFont;
    CSpinButtonCtrl m_spinSublevelIndent;
    CSpinButtonCtrl m_spinLineHeight;
    CIconComboBox m_cmbFolderIcon;
    CIconComboBox m_cmbFileIcon;
    CColorPicker m_btnBorder;
    CColorPicker m_btnLine;
    CSpinButtonCtrl m_spinBorderWidth;
    CColorPicker m_btnFileColor;
    CColorPicker m_btnFolderColor;
    CColorPicker m_btnFolderIcon;
    CColorPicker m_btnFileIcon;
    CColorPicker m_btnBackground;
    CComboBox m_cmbFontSize;
    CFontCombobox m_cmbFontFamily;
    int m_nFolderStyle = -1;
    int m_nOverflow = -1;
    int m_nBorderWidth = 0;
    CSpinButtonCtrl m_spinTextIndent;
    CSpinButtonCtrl m_spinPadding;
    int m_nPadding = 0;
    int m_nTextIndent = 0;
    int m_nLineHeight = 0;
    int m_nSublevelIndent = 0;
    CString m_strIconFont;
    int m_nFileStyle = -1;
    int m_nIconSize = 0;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void FillIconFontList(const CString& storedIconFont);
    void OnSelchangeIconFont();
    void OnSelchangeFontFamily();
    void OnSelchangeFontSize();
    void OnSelchangeFileIcon();
    void OnSelchangeFolderIcon();
};
