// An icon picker: a drop-down list of icon names that draws each icon, in the chosen icon font,
// in front of its name.
#pragma once

#include "platform/window/ComboBox.h"

// Where an item's glyph and name go, for the item rectangle `item` at `dpi`.
struct ICONITEMLAYOUT
{
    RECT rcGlyph;
    RECT rcName;
};
ICONITEMLAYOUT LayoutIconItem(const RECT& item, int dpi);
int GetIconItemHeight(int dpi);

class CIconComboBox : public CComboBox
{
public:
    CIconComboBox();

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;
    // The name's offset, the name and as much again as the glyph's margin after it.
    int MeasureItemWidth(CDC& dc, int index) override;

    int m_nDpi;
    CString m_strIconFont;
    CString m_strFontLibraryFolder;
};
