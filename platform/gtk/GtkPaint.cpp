// Painting waits for the drawing layer: windows show their background colour until then.
#include "Button.h"
#include "ComboBox.h"
#include "GtkBackend.h"
#include "SystemMetrics.h"

namespace
{
void Fill(cairo_t* cr, COLORREF color)
{
    // A COLORREF holds red in its low byte, then green, then blue: 0x0080FF gives red 255, green
    // 128 and blue 0, each divided by 255 for cairo's range of 0 to 1.
    cairo_set_source_rgb(cr, (color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                         ((color >> 16) & 0xFF) / 255.0);
    cairo_paint(cr);
}
} // namespace

void PaintWindow(CWnd&, cairo_t* cr)
{
    Fill(cr, GetSysColor(COLOR_WINDOW));
}

void PaintComboItem(CComboBox&, int, UINT state, const RECT&, cairo_t* cr)
{
    Fill(cr, GetSysColor(state & ODS_SELECTED ? COLOR_HIGHLIGHT : COLOR_WINDOW));
}

void PaintButton(CButton&, UINT, cairo_t* cr)
{
    Fill(cr, GetSysColor(COLOR_BTNFACE));
}

bool DrawThemedComboButton(cairo_t*, const RECT&, bool)
{
    // Nothing is drawn, and the result says so.
    return false;
}
