/*
 * Places glyph and name by offsets scaled from 96 dpi, where the glyph spans 2 to 20 and the name
 * starts at 24.
 */
#include "IconComboBox.h"

#include "ScaleToDpi.h"

ICONITEMLAYOUT LayoutIconItem(const RECT& item, int dpi)
{
    ICONITEMLAYOUT layout{item, item};
    layout.rcGlyph.right = item.left + ScaleToDpi(18, dpi);
    OffsetRect(layout.rcGlyph, ScaleToDpi(2, dpi), 0);
    OffsetRect(layout.rcName, ScaleToDpi(24, dpi), 0);
    return layout;
}

int GetIconItemHeight(int dpi)
{
    return ScaleToDpi(24, dpi);
}
