/*
 * Passes theme queries and combo box buttons to the window backend, and draws the classic down
 * arrow button itself from fills and lines. The two ways are independent: DrawFrameControl does
 * not ask whether a theme is present.
 */
#include "VisualTheme.h"

#include "SystemMetrics.h"
#include "WindowBackend.h"

#include "platform/draw/DeviceContext.h"

BOOL CVisualTheme::IsThemed() const
{
    return GetWindowBackend().HasTheme();
}

void CVisualTheme::DrawComboButton(CDC& dc, const RECT& rect, bool pressed)
{
    GetWindowBackend().DrawComboButton(dc, rect, pressed);
}

void DrawFrameControl(CDC& dc, const RECT& rect, UINT type, UINT state)
{
    // Any other control type, or a scroll button without the down flag, draws nothing.
    if (type != DFC_SCROLL || !(state & DFCS_SCROLLDOWN))
        return;
    dc.FillSolidRect(rect, GetSysColor(COLOR_BTNFACE));
    RECT inner = rect;
    if (state & DFCS_PUSHED)
        dc.FrameRect(rect, GetSysColor(COLOR_BTNSHADOW));
    else
    {
        // Raised: light top and left, shadow and black bottom and right.
        dc.DrawLine({rect.left, rect.bottom - 1}, {rect.left, rect.top}, GetSysColor(COLOR_BTNHIGHLIGHT));
        dc.DrawLine({rect.left, rect.top}, {rect.right - 1, rect.top}, GetSysColor(COLOR_BTNHIGHLIGHT));
        dc.DrawLine({rect.right - 1, rect.top}, {rect.right - 1, rect.bottom}, 0x000000);
        dc.DrawLine({rect.left, rect.bottom - 1}, {rect.right - 1, rect.bottom - 1}, 0x000000);
        dc.DrawLine({rect.right - 2, rect.top + 1}, {rect.right - 2, rect.bottom - 1},
                    GetSysColor(COLOR_BTNSHADOW));
        dc.DrawLine({rect.left + 1, rect.bottom - 2}, {rect.right - 2, rect.bottom - 2},
                    GetSysColor(COLOR_BTNSHADOW));
    }
    // Leaves out the two-pixel edge drawn above.
    InflateRect(inner, -2, -2);
    // A downward triangle of four rows, centred; pushed buttons move it one pixel down and right.
    int shift = state & DFCS_PUSHED ? 1 : 0;
    // For a 17 by 17 button at the origin, inner runs from 2 to 15, so cx is 8 and top is 8 - 2 =
    // 6; the 2 is half of the four rows.
    int cx = (inner.left + inner.right) / 2 + shift;
    int top = (inner.top + inner.bottom) / 2 - 2 + shift;
    auto triangle = [&](int dx, int dy, COLORREF color)
    {
        // Each row starts one pixel further right and ends one further left, so the spans from
        // start to end are 7, 5, 3 and 1.
        for (int row = 0; row < 4; ++row)
            dc.DrawLine({cx - 3 + row + dx, top + row + dy}, {cx + 4 - row + dx, top + row + dy}, color);
    };
    if (state & DFCS_INACTIVE)
    {
        // The light copy goes first, one pixel down and right; the shadow-coloured one then covers
        // all but its rim, which gives the engraved look of a disabled arrow.
        triangle(1, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
        triangle(0, 0, GetSysColor(COLOR_BTNSHADOW));
    }
    else
        triangle(0, 0, GetSysColor(COLOR_BTNTEXT));
}
