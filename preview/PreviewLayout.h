// Where the design-view sample of a listing goes: font heights for the screen's resolution, and
// the six rows (folder, four files, folder) with their icon boxes, names and guide marks. Only
// numbers: drawing them is Draw's job.
#pragma once

#include "platform/Types.h"

#include <array>

// n designed for 96 dpi in the screen's pixels: n at 96 dpi, else MulDiv(n, 96, dpi).
int ScaleTo96(int n, int dpi);
// The character height (negative) of the text fonts for a point size.
int TextFontHeight(int pointSize, int dpi);
// The cell height (positive) of the icon font: about iconSize pixels at any resolution.
int IconFontHeight(int iconSize, int dpi);

struct PreviewSizes
{
    int nPadding;        // P
    int nLineHeight;     // L
    int nTextIndent;     // T
    int nSublevelIndent; // S
    int nIconSize;       // I
};

struct PreviewRow
{
    int nFile = 0;     // 0 for a folder row, else 1 to 4
    RECT rcIcon{};     // the glyph goes here, vertically centred
    RECT rcName{};     // the name goes at its top-left corner
    int nGuideX = 0;   // file rows: a mark 1 x 2 pixels at nGuideX every 4 pixels from nGuideTop
    int nGuideTop = 0; //   while below nGuideBottom
    int nGuideBottom = 0;
};

using PreviewRows = std::array<PreviewRow, 6>;

// `content` is the rectangle inside the border; textHeight is the height of "XYxy" in the
// caller's font, glyphHeight that of the folder glyph in the icon font.
PreviewRows LayOutPreview(const RECT& content, const PreviewSizes& sizes, int textHeight, int glyphHeight);
