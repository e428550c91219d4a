// Where the design-view sample of a listing goes: font heights for the screen's resolution, the
// six rows (folder, four files, folder) with their icon boxes, names and guide marks, and the room
// the whole sample needs. Only numbers and the rows' names: drawing them is Draw's job.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <array>
#include <cstdint>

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

// The sample's file rows, between its two folder rows.
inline constexpr int kSampleFiles = 4;
using PreviewRows = std::array<PreviewRow, kSampleFiles + 2>;

// `content` is the rectangle inside the border; textHeight is the height of "XYxy" in the
// caller's font, glyphHeight that of the folder glyph in the icon font.
PreviewRows LayOutPreview(const RECT& content, const PreviewSizes& sizes, int textHeight, int glyphHeight);

// The name a row shows: "Folder", or "File 1" to "File 4" (kSampleFiles).
CString PreviewRowName(int file);

// How far from the left edge of the content LayOutPreview puts a row's icon and its name. In 64
// bits: the layout's own 32-bit sums wrap where sizes lie far out of range, these do not.
struct PreviewIndents
{
    std::int64_t icon;
    std::int64_t name;
};
PreviewIndents RowIndents(const PreviewSizes& sizes, int glyphHeight, bool fileRow);

// The room inside the border that shows the whole sample: the padding around the six rows, and the
// padding again after the end of the longer row's name. The names measure folderNameWidth and, the
// widest of the four, fileNameWidth in their fonts. In 64 bits, as RowIndents.
struct PreviewExtent
{
    std::int64_t width;
    std::int64_t height;
};
PreviewExtent SampleExtent(const PreviewSizes& sizes, int glyphHeight, int folderNameWidth,
                           int fileNameWidth);
