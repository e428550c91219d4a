// The popup's painting: the whole client area into one off-screen surface, then copied at once.
#include "ColorPopup.h"

#include "NamedColors.h"

#include "platform/window/SystemMetrics.h"

#include <cairo.h>

namespace
{
constexpr COLORREF kHotFill = 0x00C2F1FC;
constexpr COLORREF kHotFrame = 0x003695F2;
} // namespace

// Measuring needs a drawing context but no pixels, so a 1 by 1 image is enough. m_font is also the
// font DrawCell uses for this text, so the size fits what is painted later.
SIZE CColorPopup::MeasureCustomText()
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(surface);
    SIZE extent;
    {
        // The inner block ends the CDC before the cairo context it wraps is destroyed.
        CDC dc(cr, m_nDpi);
        dc.SelectObject(&m_font);
        extent = dc.GetTextExtent(m_strCustomText);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return extent;
}

void CColorPopup::OnPaint()
{
    CDC* target = GetPaintDC();
    if (!target)
        return;
    RECT client;
    GetClientRect(&client);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, client.right, client.bottom);
    cairo_t* cr = cairo_create(surface);
    {
        CDC dc(cr, m_nDpi);
        dc.FillSolidRect(client, GetSysColor(COLOR_WINDOW));
        for (int i = 0; i < m_nColorCount; ++i)
            DrawCell(dc, i);
        if (!m_strCustomText.IsEmpty())
            DrawCell(dc, CELL_CUSTOM);
        // The frame goes on last, so no cell's fill can cover it.
        dc.FrameRect(client, GetSysColor(COLOR_BTNSHADOW));
    }
    // The surface has to outlive this context, because it is the source of the copy below.
    cairo_destroy(cr);
    cairo_t* window = target->GetCairoContext();
    // The save and restore pair keeps the image from staying behind as the window context's
    // source.
    cairo_save(window);
    cairo_set_source_surface(window, surface, 0, 0);
    cairo_paint(window);
    cairo_restore(window);
    cairo_surface_destroy(surface);
}

void CColorPopup::DrawCell(CDC& dc, int index)
{
    int m = m_nMargin;
    bool hot = index == m_nHotCell || index == m_nChosenCell;
    if (index == CELL_CUSTOM)
    {
        RECT rect = m_rcCustom;
        rect.top += 2 * m;
        dc.FillSolidRect(rect, GetSysColor(COLOR_WINDOW));
        int x = m_rcCustom.left + 2 * m;
        // With a margin of 2 and a width of 100 the line starts 4 in and is 92 long, leaving 4 at
        // either end.
        int length = RectWidth(m_rcCustom) - 4 * m;
        dc.DrawLine({x, m_rcCustom.top}, {x + length, m_rcCustom.top}, GetSysColor(COLOR_BTNSHADOW));
        dc.DrawLine({x, m_rcCustom.top + 1}, {x + length, m_rcCustom.top + 1},
                    GetSysColor(COLOR_BTNHIGHLIGHT));
        InflateRect(rect, -1, -1);
        dc.FillSolidRect(rect, hot ? kHotFill : GetSysColor(COLOR_WINDOW));
        if (hot)
            dc.FrameRect(rect, kHotFrame);
        CFont* previous = dc.SelectObject(&m_font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        dc.DrawText(m_strCustomText, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc.SelectObject(previous);
        return;
    }
    RECT rect;
    if (!GetCellRect(index, &rect))
        return;
    dc.FillSolidRect(rect, hot ? kHotFill : GetSysColor(COLOR_WINDOW));
    if (hot)
        dc.FrameRect(rect, kHotFrame);
    // The swatch leaves a ring of the margin plus one: with a margin of 2 an 18-pixel cell shows a
    // 12-pixel swatch, and the hot fill and frame stay visible around it.
    InflateRect(rect, -(m + 1), -(m + 1));
    dc.FillSolidRect(rect, g_NamedColors[index].clrValue);
    dc.FrameRect(rect, GetSysColor(COLOR_BTNSHADOW));
}
