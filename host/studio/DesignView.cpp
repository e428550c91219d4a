#include "DesignView.h"

#include "platform/DeviceContext.h"

#include <cairo.h>

namespace
{
constexpr COLORREF kOutlineColor = 0xC8C8C8;
constexpr COLORREF kSelectionColor = 0xD77800; // a blue, 0x00BBGGRR

void PaintSelection(CDC& dc, const RECT& frame)
{
    dc.FrameRect(frame, kSelectionColor);
    for (Grip handle : kHandles)
    {
        RECT square = HandleRect(frame, handle);
        dc.FillSolidRect(square, 0xFFFFFF);
        dc.FrameRect(square, kSelectionColor);
    }
}
} // namespace

void PaintDesignView(StudioPage& page, const DesignInteraction& interaction, cairo_t* cr, int dpi)
{
    CDC dc(cr, dpi);
    double left, top, right, bottom;
    cairo_clip_extents(cr, &left, &top, &right, &bottom);
    dc.FillSolidRect({int(left), int(top), int(right) + 1, int(bottom) + 1}, kPageColor);
    for (size_t index = 0; index < page.ListingCount(); ++index)
    {
        RECT frame = interaction.Frame(index);
        // The object clips its own drawing to the frame; the outline is the view's, around it.
        page.Listing(index).Object().Draw(&dc, &frame);
        if (page.Selection() != index)
            dc.FrameRect(frame, kOutlineColor);
    }
    if (std::optional<size_t> selected = page.Selection())
        PaintSelection(dc, interaction.Frame(*selected));
}
