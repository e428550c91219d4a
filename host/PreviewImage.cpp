/*
 * Draws an object into an in-memory cairo surface and returns it encoded as PNG. The object draws
 * through a CDC on the surface's context, and AppendBytes then collects the encoded bytes in a
 * string.
 */
#include "PreviewImage.h"

#include "HostError.h"
#include "platform/DeviceContext.h"

#include <cairo.h>

#include <memory>

namespace
{
cairo_status_t AppendBytes(void* png, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}
} // namespace

std::string DrawPreviewPng(CTesseraExtension& object, const RECT& rect, int dpi)
{
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, rect.right - rect.left, rect.bottom - rect.top),
        cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    // cairo_create returns no null and takes over a surface's error, so this one check covers both
    // creations, a negative width included.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        throw HostError(std::string("cannot make the picture: ") +
                        cairo_status_to_string(cairo_status(cr.get())));
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    {
        // The block ends the CDC before the surface is read.
        CDC dc(cr.get(), dpi);
        object.Draw(&dc, &rect);
    }
    std::string png;
    cairo_surface_flush(surface.get());
    if (cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &png) != CAIRO_STATUS_SUCCESS)
        throw HostError("cannot encode the picture as PNG");
    return png;
}
