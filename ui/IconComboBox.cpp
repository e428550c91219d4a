/*
 * Measures and draws the entries of an icon list. Drawing and width measurement both take their
 * positions from LayoutIconItem, so the two agree. The owner sets the icon font and library
 * folder; DrawItem then finds the glyph from the item's text.
 */
#include "IconComboBox.h"

#include "extension/TesseraExtension.h"
#include "iconfont/IconGlyph.h"
#include "platform/MulDiv.h"
#include "platform/draw/DeviceContext.h"
#include "platform/window/SystemMetrics.h"

CIconComboBox::CIconComboBox() : m_nDpi(GetScreenDpi()) {}

void CIconComboBox::MeasureItem(LPMEASUREITEMSTRUCT item)
{
    item->itemHeight = static_cast<UINT>(GetIconItemHeight(m_nDpi));
}

int CIconComboBox::MeasureItemWidth(CDC& dc, int index)
{
    // An empty rectangle at the origin turns the layout's left edges into plain offsets: at 96 dpi
    // the width is 24, the text and 2 more.
    ICONITEMLAYOUT layout = LayoutIconItem({0, 0, 0, 0}, m_nDpi);
    return layout.rcName.left + dc.GetTextExtent(GetLBText(index)).cx + layout.rcGlyph.left;
}

void CIconComboBox::DrawItem(LPDRAWITEMSTRUCT item)
{
    CDC& dc = *item->hDC;
    const RECT& rect = item->rcItem;
    bool selected = item->itemState & ODS_SELECTED;
    dc.SetBkMode(TRANSPARENT);
    dc.FillSolidRect(rect, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    int index = static_cast<int>(item->itemID);
    // An item id of -1 means there is no item to draw, as in an empty list.
    if (index == -1)
    {
        dc.DrawFocusRect(rect);
        return;
    }
    CString text = GetLBText(index);
    ICONITEMLAYOUT layout = LayoutIconItem(rect, m_nDpi);
    // The first item of every icon list is drawn without its glyph.
    if (index != 0)
    {
        CTesseraExtension extension;
        extension.m_strIconFont = m_strIconFont;
        extension.m_strFontLibraryFolder = m_strFontLibraryFolder;
        LOGFONT request;
        request.lfWeight = FW_NORMAL;
        // A negative height asks for the character height rather than the line height: 12 points
        // at 96 dpi give -16.
        request.lfHeight = -MulDiv(12, dc.GetDeviceCaps(LOGPIXELSY), 72);
        request.lfFaceName = extension.GetFamilyName(m_strIconFont);
        CFont font;
        font.CreateFontIndirect(&request);
        CFont* previous = dc.SelectObject(&font);
        dc.DrawText(GetIconGlyph(extension, m_strIconFont, text), layout.rcGlyph,
                    DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        // The local font must be out of the context before it is destroyed at the end of this
        // block.
        dc.SelectObject(previous);
    }
    dc.DrawText(text, layout.rcName, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}
