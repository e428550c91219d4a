// GTK's draw signals, turned into the layer's painting through the drawing layer.
#include "GtkBackend.h"
#include "platform/window/Button.h"
#include "platform/window/ComboBox.h"
#include "platform/window/SystemMetrics.h"

#include "platform/draw/DeviceContext.h"

void PaintWindow(CWnd& window, cairo_t* cr)
{
    // Built anew for each draw, since GTK's cairo context holds only while its draw signal is
    // handled.
    CDC dc(cr, GetScreenDpi());
    window.Paint(dc);
}

void PaintComboItem(CComboBox& combo, int index, UINT state, const RECT& rect, cairo_t* cr)
{
    CDC dc(cr, GetScreenDpi());
    // The item points at the local context, so DrawItem must finish with it before this returns.
    // The index and `rect` come from the caller, as they differ from item to item.
    DRAWITEMSTRUCT item{ODT_COMBOBOX,
                        static_cast<UINT>(combo.GetDlgCtrlID()),
                        static_cast<UINT>(index),
                        ODA_DRAWENTIRE,
                        state,
                        combo.GetSafeHwnd(),
                        &dc,
                        rect,
                        0};
    combo.DrawItem(&item);
}

void PaintButton(CButton& button, UINT state, cairo_t* cr)
{
    CDC dc(cr, GetScreenDpi());
    // A button has no items: its whole client area is the rectangle and the item index is 0.
    RECT rect;
    button.GetClientRect(&rect);
    DRAWITEMSTRUCT item{ODT_BUTTON, static_cast<UINT>(button.GetDlgCtrlID()),
                        0,          ODA_DRAWENTIRE,
                        state,      button.GetSafeHwnd(),
                        &dc,        rect,
                        0};
    button.DrawItem(&item);
}
