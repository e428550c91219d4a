// A white image surface to draw on through a device context, read back pixel by pixel.
#pragma once

#include "platform/draw/DeviceContext.h"

#include <cairo.h>

#include <string>

class Canvas
{
public:
    Canvas(int width, int height, int dpi = 96);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    CDC& Dc() { return *m_pDc; }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

    // 0x00BBGGRR of the pixel; drawing is flushed first.
    COLORREF Pixel(int x, int y) const;
    // The smallest rectangle holding every pixel that is not `background`; empty when none.
    RECT Bounds(COLORREF background = 0xFFFFFF) const;
    RECT Bounds(COLORREF background, const RECT& within) const;
    // Whether every pixel equals the other canvas's.
    bool SameAs(const Canvas& other) const;
    // Writes BRINDLE_BINARY_DIR/test-output/NAME.png and gives its path.
    std::string SavePng(const std::string& name) const;

private:
    int m_nWidth;
    int m_nHeight;
    cairo_surface_t* m_pSurface;
    cairo_t* m_cr;
    CDC* m_pDc;
};

bool operator==(const RECT& a, const RECT& b);
std::ostream& operator<<(std::ostream& out, const RECT& rect);
