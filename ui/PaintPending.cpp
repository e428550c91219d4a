// Painting waits for the drawing layer.
#include "ColorPicker.h"
#include "ColorPopup.h"
#include "IconComboBox.h"

SIZE CColorPopup::MeasureCustomText()
{
    return {76, 13};
}
void CColorPopup::OnPaint() {}
void CColorPicker::DrawItem(LPDRAWITEMSTRUCT) {}
void CIconComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
