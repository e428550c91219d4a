/*
 * Renders a listing through cairo into memory and encodes it as PNG, or measures its sample rows
 * to choose a canvas size. Both paths wrap a cairo context in a CDC, the type the object draws
 * with; measuring needs only a tiny surface, drawing one of the full size. In each, the context is
 * declared after its surface and so is released first.
 */
#include "PreviewImage.h"

#include "extension/FontStyle.h"
#include "host/base/HostError.h"
#include "platform/draw/DeviceContext.h"
#include "preview/PreviewLayout.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace
{
// cairo delivers the encoded picture in consecutive pieces, so each is appended to the string
// passed as the closure.
cairo_status_t AppendBytes(void* png, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The width of the row's name in the listing's text font with the weight and slant of `style`, the
// font the design view draws it in.
int NameWidth(CDC& dc, const CTesseraExtension& object, int style, int file, int dpi)
{
    LOGFONT request = DefaultGuiFont(dc.GetDeviceCaps(LOGPIXELSY));
    request.lfFaceName = object.m_strFontFamily;
    request.lfHeight = TextFontHeight(object.m_nFontSize, dpi);
    request.lfWeight = IsBoldStyle(style) ? FW_BOLD : FW_NORMAL;
    request.lfItalic = IsItalicStyle(style);
    CFont font;
    font.CreateFontIndirect(&request);
    // The earlier font is selected again before `font` is destroyed, so that the device context is
    // not left using a font that is gone.
    CFont* previous = dc.SelectObject(&font);
    const int width = dc.GetTextExtent(PreviewRowName(file)).cx;
    dc.SelectObject(previous);
    return width;
}
} // namespace

SIZE SampleCanvasSize(CTesseraExtension& object, int dpi, int largest)
{
    // One pixel is enough, as this surface only carries the context for text measurement.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    CDC dc(cr.get(), dpi);
    int fileNameWidth = 0;
    for (int file = 1; file <= kSampleFiles; ++file)
        fileNameWidth = std::max(fileNameWidth, NameWidth(dc, object, object.m_nFileStyle, file, dpi));
    // The icon font's glyph measures about the icon size; its files are not added yet.
    const PreviewSizes sizes = {object.m_nPadding, object.m_nLineHeight, object.m_nTextIndent,
                                object.m_nSublevelIndent, object.m_nIconSize};
    const PreviewExtent sample = SampleExtent(
        sizes, object.m_nIconSize, NameWidth(dc, object, object.m_nFolderStyle, 0, dpi), fileNameWidth);
    // The border goes around the sample as the design view draws it: none when it is not above 0.
    const std::int64_t border = std::max(object.m_nBorderWidth, 0);
    int minimumWidth = 0, minimumHeight = 0;
    object.GetMinimumSize(minimumWidth, minimumHeight);
    // The sum is 64-bit, so it is limited before it is narrowed to int. A length of 304 with a
    // minimum of 320 gives 320, or 310 when `largest` is 310: the upper limit wins over the
    // minimum. `largest` must be at least 1, as std::clamp needs ordered bounds.
    auto fit = [&](std::int64_t length, int minimum)
    { return int(std::clamp<std::int64_t>(std::max<std::int64_t>(length, minimum), 1, largest)); };
    return {fit(2 * border + sample.width, minimumWidth), fit(2 * border + sample.height, minimumHeight)};
}

std::string DrawPreviewPng(CTesseraExtension& object, const RECT& rect, int dpi)
{
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, rect.right - rect.left, rect.bottom - rect.top),
        cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    // cairo reports failure through an object in an error state, not a null pointer, and a context
    // made on a failed surface takes over its error. This one check therefore covers both,
    // including a rectangle of negative size.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        throw HostError(std::string("cannot make the picture: ") +
                        cairo_status_to_string(cairo_status(cr.get())));
    // A new image surface is all zero, which is black in this format.
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    {
        // The inner block ends the device context before the surface is read for encoding.
        CDC dc(cr.get(), dpi);
        object.Draw(&dc, &rect);
    }
    std::string png;
    cairo_surface_flush(surface.get());
    if (cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &png) != CAIRO_STATUS_SUCCESS)
        throw HostError("cannot encode the picture as PNG");
    return png;
}
