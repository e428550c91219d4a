#include "DeviceContext.h"

#include "platform/Saturated.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
void SetSource(cairo_t* cr, COLORREF color)
{
    cairo_set_source_rgb(cr, (color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                         ((color >> 16) & 0xFF) / 255.0);
}

void AddPixel(cairo_t* cr, int x, int y)
{
    cairo_rectangle(cr, x, y, 1, 1);
}

// Inverted rectangles count as empty too; Cairo would otherwise paint them, since it accepts
// negative sizes.
bool IsEmpty(const RECT& rect)
{
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

// Cairo keeps coordinates as 24.8 fixed-point numbers, which wrap beyond about 8 million: edges
// are cut to half that, far beyond any surface, so that rectangles far out on the plane keep
// their place relative to what is drawn.
constexpr double kFarthestEdge = 4194304;

void AddRect(cairo_t* cr, const RECT& rect)
{
    auto cut = [](int edge) { return std::clamp<double>(edge, -kFarthestEdge, kFarthestEdge); };
    const double left = cut(rect.left), top = cut(rect.top);
    cairo_rectangle(cr, left, top, cut(rect.right) - left, cut(rect.bottom) - top);
}

// The anti-aliasing that a font's quality asks for, as an index of CDC::m_layouts: 0 leaves the
// surface's own.
std::size_t AntialiasingOf(BYTE quality)
{
    switch (quality)
    {
    case NONANTIALIASED_QUALITY:
        return 1;
    case ANTIALIASED_QUALITY:
        return 2;
    case CLEARTYPE_QUALITY:
    case CLEARTYPE_NATURAL_QUALITY:
        return 3;
    default:
        return 0;
    }
}

// The font options of an anti-aliasing index; null for 0.
cairo_font_options_t* FontOptionsFor(std::size_t antialiasing)
{
    constexpr cairo_antialias_t kAntialias[] = {CAIRO_ANTIALIAS_DEFAULT, CAIRO_ANTIALIAS_NONE,
                                                CAIRO_ANTIALIAS_GRAY, CAIRO_ANTIALIAS_SUBPIXEL};
    // Null tells LayOut to leave the layout's context as Pango created it.
    if (antialiasing == 0)
        return nullptr;
    const cairo_antialias_t antialias = kAntialias[antialiasing];
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, antialias);
    if (antialias == CAIRO_ANTIALIAS_SUBPIXEL)
        cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_RGB);
    return options;
}
} // namespace

// The context's state at construction is saved once; a clip region is that state plus one clip,
// so removing or replacing the region goes back to it.
CDC::CDC(cairo_t* cr, int dpi) : m_cr(cr), m_nDpi(dpi)
{
    cairo_save(m_cr);
}

CDC::~CDC()
{
    // Releases the array's references only; m_pLayout is a second pointer to one of them.
    for (PangoLayout* layout : m_layouts)
        if (layout)
            g_object_unref(layout);
    // Pairs with the save of the constructor or of the last SelectClipRgn, so the owner gets the
    // context back without the clip set here.
    cairo_restore(m_cr);
}

int CDC::GetDeviceCaps(int index) const
{
    return index == LOGPIXELSX || index == LOGPIXELSY ? m_nDpi : 0;
}

RECT CDC::GetClipBox() const
{
    double x1, y1, x2, y2;
    cairo_clip_extents(m_cr, &x1, &y1, &x2, &y2);
    // Rounds outwards, so a partly covered pixel is still inside the box.
    return {int(std::floor(x1)), int(std::floor(y1)), int(std::ceil(x2)), int(std::ceil(y2))};
}

void CDC::SelectClipRgn(const RECT* region)
{
    // Cairo can only shrink a clip, so the old one is dropped by going back to the saved state.
    // Saving again at once keeps that state available for the next call and for the destructor.
    cairo_restore(m_cr);
    cairo_save(m_cr);
    if (!region)
        return;
    AddRect(m_cr, *region);
    cairo_clip(m_cr);
}

void CDC::FillSolidRect(const RECT& rect, COLORREF color)
{
    if (IsEmpty(rect))
        return;
    AddRect(m_cr, rect);
    SetSource(m_cr, color);
    cairo_fill(m_cr);
}

void CDC::FillSolidRects(std::span<const RECT> rects, COLORREF color)
{
    // All rectangles run in the same direction, so under Cairo's default winding rule overlapping
    // ones are still painted.
    for (const RECT& rect : rects)
        if (!IsEmpty(rect))
            AddRect(m_cr, rect);
    SetSource(m_cr, color);
    cairo_fill(m_cr);
}

void CDC::FrameRect(const RECT& rect, COLORREF color, int width)
{
    if (IsEmpty(rect) || width <= 0)
        return;
    const RECT inner = {Saturated(std::int64_t{rect.left} + width), Saturated(std::int64_t{rect.top} + width),
                        Saturated(std::int64_t{rect.right} - width),
                        Saturated(std::int64_t{rect.bottom} - width)};
    cairo_save(m_cr);
    cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_EVEN_ODD);
    AddRect(m_cr, rect);
    if (!IsEmpty(inner))
        AddRect(m_cr, inner);
    SetSource(m_cr, color);
    cairo_fill(m_cr);
    cairo_restore(m_cr);
}

// Bresenham's line, pixel by pixel, so the pixels are those of the system's one-pixel pens.
void CDC::DrawLine(POINT from, POINT to, COLORREF color)
{
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    for (POINT p = from; p.x != to.x || p.y != to.y;)
    {
        AddPixel(m_cr, p.x, p.y);
        if (2 * error >= dy)
        {
            error += dy;
            p.x += stepX;
        }
        if (2 * error <= dx)
        {
            error += dx;
            p.y += stepY;
        }
    }
    SetSource(m_cr, color);
    cairo_fill(m_cr);
}

void CDC::DrawFocusRect(const RECT& rect)
{
    if (IsEmpty(rect))
        return;
    const int last = rect.bottom - 1;
    const int right = rect.right - 1;
    auto dot = [&](int x, int y)
    {
        if ((std::int64_t{x} - rect.left + y - rect.top) % 2 == 0)
            AddPixel(m_cr, x, y);
    };
    for (int x = rect.left; x <= right; ++x)
    {
        dot(x, rect.top);
        if (last != rect.top)
            dot(x, last);
    }
    for (int y = rect.top + 1; y < last; ++y)
    {
        dot(rect.left, y);
        if (right != rect.left)
            dot(right, y);
    }
    cairo_save(m_cr);
    cairo_set_operator(m_cr, CAIRO_OPERATOR_DIFFERENCE);
    cairo_set_source_rgb(m_cr, 1, 1, 1);
    cairo_fill(m_cr);
    cairo_restore(m_cr);
}

void CDC::SetPixel(int x, int y, COLORREF color)
{
    AddPixel(m_cr, x, y);
    SetSource(m_cr, color);
    cairo_fill(m_cr);
}

CFont* CDC::SelectObject(CFont* font)
{
    // Only the pointer is kept; the font is read when a text is next measured or drawn.
    CFont* previous = m_pFont;
    m_pFont = font;
    return previous;
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    const COLORREF previous = m_clrText;
    m_clrText = color;
    return previous;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    const COLORREF previous = m_clrBackground;
    m_clrBackground = color;
    return previous;
}

int CDC::SetBkMode(int mode)
{
    const int previous = m_nBkMode;
    m_nBkMode = mode;
    return previous;
}

const CFont& CDC::CurrentFont()
{
    // A selected font without a Pango description is treated like no font. The default is made
    // once and then reused.
    if (m_pFont && m_pFont->m_pDescription)
        return *m_pFont;
    if (!m_pDefaultFont)
    {
        m_pDefaultFont = std::make_unique<CFont>();
        const LOGFONT guiFont = DefaultGuiFont(m_nDpi);
        m_pDefaultFont->CreateFontIndirect(&guiFont);
    }
    return *m_pDefaultFont;
}

SIZE CDC::LayOut(const CString& text)
{
    const CFont& font = CurrentFont();
    // A layout for each anti-aliasing, whose context keeps its font options: changing them makes
    // Pango match the fonts again, which texts alternating between the icon font and the text
    // fonts did at every text. The layout keeps its font while the description stays equal.
    const std::size_t antialiasing = AntialiasingOf(font.m_logFont.lfQuality);
    PangoLayout*& layout = m_layouts[antialiasing];
    if (!layout)
    {
        layout = pango_cairo_create_layout(m_cr);
        // Line breaks in the text do not start a new line.
        pango_layout_set_single_paragraph_mode(layout, TRUE);
        if (cairo_font_options_t* options = FontOptionsFor(antialiasing))
        {
            pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
            cairo_font_options_destroy(options);
            // The options were changed behind the layout's back, so it must be told to discard
            // what it derived from them.
            pango_layout_context_changed(layout);
        }
    }
    m_pLayout = layout;
    // Set for each text, because fonts that share an anti-aliasing index share the layout.
    pango_layout_set_font_description(m_pLayout, font.m_pDescription);
    const std::string utf8 = text.ToUtf8();
    pango_layout_set_text(m_pLayout, utf8.data(), int(utf8.size()));
    PangoRectangle logical;
    pango_layout_get_pixel_extents(m_pLayout, nullptr, &logical);
    // The width is Pango's, but the height comes from the font, so substituted glyphs from another
    // font do not change it.
    return {logical.width, font.m_nAscent + font.m_nDescent};
}

SIZE CDC::GetTextExtent(const CString& text)
{
    return LayOut(text);
}

int CDC::DrawText(const CString& text, const RECT& rect, UINT format)
{
    const SIZE extent = LayOut(text);
    // Midpoints in 64 bits: a rectangle far out on the plane would overflow them.
    const int x =
        format & DT_CENTER ? int((std::int64_t(rect.left) + rect.right - extent.cx) / 2) : rect.left;
    const int y =
        format & DT_VCENTER ? int((std::int64_t(rect.top) + rect.bottom - extent.cy) / 2) : rect.top;
    cairo_save(m_cr);
    AddRect(m_cr, rect);
    cairo_clip(m_cr);
    if (m_nBkMode == OPAQUE)
        FillSolidRect({x, y, Saturated(std::int64_t{x} + extent.cx), Saturated(std::int64_t{y} + extent.cy)},
                      m_clrBackground);
    // The baseline goes one ascent below the top of the cell, on a whole pixel.
    const double baseline = double(pango_layout_get_baseline(m_pLayout)) / PANGO_SCALE;
    cairo_move_to(m_cr, x, double(y) + CurrentFont().m_nAscent - baseline);
    SetSource(m_cr, m_clrText);
    pango_cairo_show_layout(m_cr, m_pLayout);
    cairo_restore(m_cr);
    return extent.cy;
}
