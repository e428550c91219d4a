/*
 * Implements the off-screen canvas that drawing tests inspect. Drawing goes through the CDC into a
 * cairo image surface, and Pixel reads that surface's memory back; Bounds and SameAs are built on
 * Pixel, so they compare the same converted colours.
 */
#include "Canvas.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <ostream>

Canvas::Canvas(int width, int height, int dpi)
    : m_nWidth(width), m_nHeight(height),
      m_pSurface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
      m_cr(cairo_create(m_pSurface))
{
    cairo_set_source_rgb(m_cr, 1, 1, 1);
    cairo_paint(m_cr);
    m_pDc = new CDC(m_cr, dpi);
}

Canvas::~Canvas()
{
    // The CDC draws through m_cr, so it goes before the context, and the context before its
    // surface.
    delete m_pDc;
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_pSurface);
}

COLORREF Canvas::Pixel(int x, int y) const
{
    cairo_surface_flush(m_pSurface);
    // Rows are stride bytes apart, so the offset is added to a byte pointer before the cast to
    // 32-bit pixels.
    const unsigned char* row =
        cairo_image_surface_get_data(m_pSurface) + y * cairo_image_surface_get_stride(m_pSurface);
    const std::uint32_t rgb = reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF; // 0x00RRGGBB
    // Swaps red and blue: cairo's red 0xFF0000 becomes the COLORREF 0x0000FF.
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | (rgb >> 16);
}

RECT Canvas::Bounds(COLORREF background) const
{
    return Bounds(background, {0, 0, m_nWidth, m_nHeight});
}

RECT Canvas::Bounds(COLORREF background, const RECT& within) const
{
    // Starts inside out, so the first hit sets all four edges: within {10, 12, 30, 32}, a hit at
    // (15, 20) gives {15, 20, 16, 21}. With no hit, right stays at or below left for an ordered
    // rectangle.
    RECT bounds = {within.right, within.bottom, within.left, within.top};
    for (int y = std::max<int>(within.top, 0); y < std::min<int>(within.bottom, m_nHeight); ++y)
        for (int x = std::max<int>(within.left, 0); x < std::min<int>(within.right, m_nWidth); ++x)
            if (Pixel(x, y) != background)
                bounds = {std::min<int>(bounds.left, x), std::min<int>(bounds.top, y),
                          std::max<int>(bounds.right, x + 1), std::max<int>(bounds.bottom, y + 1)};
    return bounds.right > bounds.left ? bounds : RECT{};
}

bool Canvas::SameAs(const Canvas& other) const
{
    if (other.m_nWidth != m_nWidth || other.m_nHeight != m_nHeight)
        return false;
    for (int y = 0; y < m_nHeight; ++y)
        for (int x = 0; x < m_nWidth; ++x)
            if (Pixel(x, y) != other.Pixel(x, y))
                return false;
    return true;
}

std::string Canvas::SavePng(const std::string& name) const
{
    const std::filesystem::path folder = BRINDLE_BINARY_DIR "/test-output";
    std::filesystem::create_directories(folder);
    std::string path = (folder / (name + ".png")).string();
    cairo_surface_flush(m_pSurface);
    cairo_surface_write_to_png(m_pSurface, path.c_str());
    return path;
}

bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::ostream& operator<<(std::ostream& out, const RECT& rect)
{
    return out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}
