// The device context the module draws on: the system's 2D shape and text drawing, done with Cairo
// and Pango on a Cairo context that the caller owns (an image surface, a window's paint context).
// Coordinates are whole pixels of that context's user space at construction; the clip region is
// given in the same units.
#pragma once

#include "Font.h"

#include <array>
#include <memory>
#include <span>

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;

constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Text formats. Every text is drawn as one line without mnemonic-prefix processing, so
// DT_SINGLELINE and DT_NOPREFIX are what always happens; they are accepted for clarity.
constexpr UINT DT_TOP = 0x0;
constexpr UINT DT_LEFT = 0x0;
constexpr UINT DT_CENTER = 0x1;
constexpr UINT DT_VCENTER = 0x4;
constexpr UINT DT_SINGLELINE = 0x20;
constexpr UINT DT_NOPREFIX = 0x800;

class CDC
{
public:
    // Draws on `cr`, reporting `dpi` as its resolution. Starts as a new device context does:
    // black text on an opaque white background, no font selected, no clip region.
    CDC(cairo_t* cr, int dpi);
    ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // LOGPIXELSX or LOGPIXELSY: the resolution given at construction; 0 for other indices.
    int GetDeviceCaps(int index) const;
    // The Cairo context drawn on, for copying an off-screen surface to it and for the toolkit's
    // own drawing of native parts.
    cairo_t* GetCairoContext() const { return m_cr; }

    // The smallest rectangle around what can be drawn: the clip region within the context's own clip.
    RECT GetClipBox() const;
    // Replaces the clip region with the rectangle; null removes it, leaving the context's own clip.
    void SelectClipRgn(const RECT* region);

    void FillSolidRect(const RECT& rect, COLORREF color);
    // Many rectangles in one colour as one path, filled once: far cheaper than one fill each.
    void FillSolidRects(std::span<const RECT> rects, COLORREF color);
    // An outline `width` pixels wide that lies wholly inside the rectangle; nothing inside is filled.
    void FrameRect(const RECT& rect, COLORREF color, int width = 1);
    // A one-pixel line from `from` up to, not including, `to`.
    void DrawLine(POINT from, POINT to, COLORREF color);
    // The dotted focus outline, drawn by inverting pixels, so drawing it twice removes it.
    void DrawFocusRect(const RECT& rect);
    void SetPixel(int x, int y, COLORREF color);

    // The font for the texts that follow; the result is the font that was selected, null for none.
    // Without a font, texts use DefaultGuiFont at this context's resolution. The font must outlive
    // its selection.
    CFont* SelectObject(CFont* font);
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_clrText; }
    // The colour an OPAQUE text's cells are filled with first.
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_clrBackground; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_nBkMode; }

    // Width and height of the text in the selected font; the height is always the font's cell
    // height (ascent plus descent), also for an empty text.
    SIZE GetTextExtent(const CString& text);
    // Draws the text in the rectangle, clipped to it: at its top-left corner, or centred vertically
    // (DT_VCENTER) and horizontally (DT_CENTER). Returns the text's height.
    int DrawText(const CString& text, const RECT& rect, UINT format);

private:
    const CFont& CurrentFont();
    // Lays the text out in the current font; the result is its extent.
    SIZE LayOut(const CString& text);

    cairo_t* m_cr;
    int m_nDpi;
    // By anti-aliasing: the surface's own, none, grey, subpixel; made when first needed.
    std::array<PangoLayout*, 4> m_layouts{};
    PangoLayout* m_pLayout = nullptr; // the last text's
    CFont* m_pFont = nullptr;
    std::unique_ptr<CFont> m_pDefaultFont;
    COLORREF m_clrText = 0x000000;
    COLORREF m_clrBackground = 0xFFFFFF;
    int m_nBkMode = OPAQUE;
};
