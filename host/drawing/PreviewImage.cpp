#include "PreviewImage.h"

#include "extension/FontStyle.h"
#include "host/base/HostError.h"
#include "platform/MulDiv.h"
#include "platform/draw/DeviceContext.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace
{
cairo_status_t AppendBytes(void* png, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The width of the text in the listing's text font with the weight and slant of `style`.
int TextWidth(CDC& dc, const CTesseraExtension& object, int style, const CString& text)
{
    LOGFONT request = DefaultGuiFont(dc.GetDeviceCaps(LOGPIXELSY));
    request.lfFaceName = object.m_strFontFamily;
    // The design view's text fonts come out at the point size's height at 96 dpi, whatever the dpi.
    request.lfHeight = -MulDiv(object.m_nFontSize, 96, 72);
    request.lfWeight = IsBoldStyle(style) ? FW_BOLD : FW_NORMAL;
    request.lfItalic = IsItalicStyle(style);
    CFont font;
    font.CreateFontIndirect(&request);
    CFont* previous = dc.SelectObject(&font);
    const int width = dc.GetTextExtent(text).cx;
    dc.SelectObject(previous);
    return width;
}
} // namespace

SIZE SampleCanvasSize(CTesseraExtension& object, int dpi, int largest)
{
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    CDC dc(cr.get(), dpi);
    // Each row starts the padding in; a name follows its icon (about the icon size) and the text
    // indent, and file rows sit a sub-level indent and one more icon further right.
    const std::int64_t border = std::max(object.m_nBorderWidth, 0);
    const std::int64_t padding = object.m_nPadding, icon = object.m_nIconSize, indent = object.m_nTextIndent;
    const std::int64_t folderRow = icon + indent + TextWidth(dc, object, object.m_nFolderStyle, u"Folder");
    const std::int64_t fileRow =
        object.m_nSublevelIndent + 2 * icon + indent + TextWidth(dc, object, object.m_nFileStyle, u"File 4");
    const std::int64_t width = 2 * border + 2 * padding + std::max(folderRow, fileRow);
    const std::int64_t height = 2 * border + 2 * padding + 6 * std::int64_t(object.m_nLineHeight);
    int minimumWidth = 0, minimumHeight = 0;
    object.GetMinimumSize(minimumWidth, minimumHeight);
    auto fit = [&](std::int64_t length, int minimum)
    { return int(std::clamp<std::int64_t>(std::max<std::int64_t>(length, minimum), 1, largest)); };
    return {fit(width, minimumWidth), fit(height, minimumHeight)};
}

std::string DrawPreviewPng(CTesseraExtension& object, const RECT& rect, int dpi)
{
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, rect.right - rect.left, rect.bottom - rect.top),
        cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        throw HostError(std::string("cannot make the picture: ") +
                        cairo_status_to_string(cairo_status(cr.get())));
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    {
        CDC dc(cr.get(), dpi);
        object.Draw(&dc, &rect);
    }
    std::string png;
    cairo_surface_flush(surface.get());
    if (cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &png) != CAIRO_STATUS_SUCCESS)
        throw HostError("cannot encode the picture as PNG");
    return png;
}
