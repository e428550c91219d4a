#include "DesignView.h"

#include "platform/draw/DeviceContext.h"

#include <algorithm>
#include <cairo.h>

namespace
{
constexpr COLORREF kOutlineColor = 0xC8C8C8;
constexpr COLORREF kSelectionColor = 0xD77800; // a blue, 0x00BBGGRR
constexpr COLORREF kBeyondPageColor = 0xDCDCDC;
constexpr COLORREF kRulerColor = 0xF2F2F2;
constexpr COLORREF kRulerMarkColor = 0x606060;
constexpr COLORREF kPageEdgeColor = 0x909090;
constexpr COLORREF kLabelColor = 0x505050;
constexpr COLORREF kLabelTextColor = 0xFFFFFF;
constexpr int kLabelHeight = 16;
constexpr int kLabelPadding = 4;
// Marks every 10 px, longer every 50 px, numbered every 100 px in a font small enough for four
// digits across the left ruler.
constexpr int kRulerStep = 10;
constexpr int kRulerFontHeight = -9;
// No number closer than this to the page's width, written on the ruler at the page's edge.
constexpr int kPageWidthRoom = 45;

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

int MarkLength(int position)
{
    return position % 100 == 0 ? kRulerSize - 2 : position % 50 == 0 ? 8 : 4;
}

// Along the top, the page's x from its left edge, and along the left its y; the page area's width
// is marked by its right edge, drawn down the view.
void PaintRulers(CDC& dc, const RECT& view, int pageWidth)
{
    LOGFONT request = DefaultGuiFont(96);
    request.lfHeight = kRulerFontHeight;
    CFont font;
    font.CreateFontIndirect(&request);
    CFont* previous = dc.SelectObject(&font);
    dc.FillSolidRect({view.left, 0, view.right, kRulerSize}, kRulerColor);
    dc.FillSolidRect({0, view.top, kRulerSize, view.bottom}, kRulerColor);
    for (int x = 0; kPageOrigin.x + x < view.right; x += kRulerStep)
        dc.DrawLine({kPageOrigin.x + x, kRulerSize - MarkLength(x)}, {kPageOrigin.x + x, kRulerSize},
                    kRulerMarkColor);
    for (int y = 0; kPageOrigin.y + y < view.bottom; y += kRulerStep)
        dc.DrawLine({kRulerSize - MarkLength(y), kPageOrigin.y + y}, {kRulerSize, kPageOrigin.y + y},
                    kRulerMarkColor);
    dc.SetTextColor(kRulerMarkColor);
    for (int x = 100; kPageOrigin.x + x < view.right; x += 100)
        if (x <= pageWidth - kPageWidthRoom || x >= pageWidth + kPageWidthRoom)
            dc.DrawText(CString::FromUtf8(std::to_string(x)),
                        {kPageOrigin.x + x + 2, 0, kPageOrigin.x + x + 40, 12}, DT_SINGLELINE | DT_NOPREFIX);
    for (int y = 100; kPageOrigin.y + y < view.bottom; y += 100)
        dc.DrawText(CString::FromUtf8(std::to_string(y)),
                    {1, kPageOrigin.y + y + 1, kRulerSize, kPageOrigin.y + y + 13},
                    DT_SINGLELINE | DT_NOPREFIX);
    // The page's width, written where the ruler reaches it.
    const int edge = kPageOrigin.x + pageWidth;
    dc.FillSolidRect({edge, 0, edge + 1, view.bottom}, kPageEdgeColor);
    dc.SetTextColor(kSelectionColor);
    dc.DrawText(CString::FromUtf8(std::to_string(pageWidth) + " px"),
                {edge + 3, 0, edge + kPageWidthRoom, 12}, DT_SINGLELINE | DT_NOPREFIX);
    dc.SelectObject(previous);
}

// Above the frame's top left corner, or inside it when the frame starts too near the page's top.
void PaintLabel(CDC& dc, const RECT& frame, const CString& text, bool selected)
{
    SIZE extent = dc.GetTextExtent(text);
    const int top = frame.top - kPageOrigin.y >= kLabelHeight ? frame.top - kLabelHeight : frame.top;
    const int right = std::min<int>(frame.right, frame.left + extent.cx + 2 * kLabelPadding);
    const RECT tag = {frame.left, top, right, top + kLabelHeight};
    dc.FillSolidRect(tag, selected ? kSelectionColor : kLabelColor);
    dc.SetTextColor(kLabelTextColor);
    dc.DrawText(text, {tag.left + kLabelPadding, tag.top, tag.right - 1, tag.bottom},
                DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
}

// Whether anything of a listing drawn at frame, its label above it included, falls inside the
// view's clip: a repaint draws only those, so that a page of thousands of listings repaints as fast
// as a page of a few.
bool Touches(const RECT& frame, const RECT& view)
{
    return frame.left < view.right && view.left < frame.right && frame.top - kLabelHeight < view.bottom &&
           view.top < frame.bottom;
}
} // namespace

CString ListingLabel(HostedListing& listing)
{
    return CString::FromUtf8(listing.Id() + " \u00B7 ") + listing.Object().m_strFolder;
}

void PaintDesignView(StudioPage& page, const DesignInteraction& interaction, cairo_t* cr, int dpi,
                     bool showLabels, std::optional<int> livePageBottom)
{
    const bool live = livePageBottom.has_value();
    CDC dc(cr, dpi);
    double left, top, right, bottom;
    cairo_clip_extents(cr, &left, &top, &right, &bottom);
    const RECT view = {int(left), int(top), int(right) + 1, int(bottom) + 1};
    const int pageRight = kPageOrigin.x + page.PageWidth();
    if (live)
    {
        dc.FillSolidRect({std::max<int>(view.left, pageRight), view.top, view.right, view.bottom},
                         kBeyondPageColor);
        dc.FillSolidRect({kPageOrigin.x, std::max<int>(view.top, *livePageBottom), pageRight, view.bottom},
                         kPageColor);
    }
    else
    {
        dc.FillSolidRect(view, kBeyondPageColor);
        dc.FillSolidRect({kPageOrigin.x, kPageOrigin.y, pageRight, view.bottom}, kPageColor);
    }
    for (size_t index = 0; index < page.ListingCount(); ++index)
    {
        RECT frame = PageToView(interaction.Frame(index));
        if (!Touches(frame, view))
            continue;
        // The object clips its own drawing to the frame; the outline is the view's, around it.
        if (!live)
            page.Listing(index).Object().Draw(&dc, &frame);
        if (page.Selection() != index)
            dc.FrameRect(frame, kOutlineColor);
    }

    LOGFONT small = DefaultGuiFont(dpi);
    CFont font;
    font.CreateFontIndirect(&small);
    CFont* previous = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    if (showLabels)
        for (size_t index = 0; index < page.ListingCount(); ++index)
            if (RECT frame = PageToView(interaction.Frame(index)); Touches(frame, view))
                PaintLabel(dc, frame, ListingLabel(page.Listing(index)), page.Selection() == index);
    if (std::optional<size_t> selected = page.Selection())
        PaintSelection(dc, PageToView(interaction.Frame(*selected)));
    PaintRulers(dc, view, page.PageWidth());
    dc.SelectObject(previous);
}
