// The outline of one glyph as a path of integer points in a 1000 x 1000 box (x to the right,
// y downwards), and its path data text for an SVG "d" attribute.
#pragma once

#include "platform/CString.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>
#include <vector>

enum class PathPointKind : unsigned char
{
    Start, // first point of a figure
    Line,  // end of a straight segment
    Cubic, // three in a row: two control points and the end point of a cubic segment
};

struct PATHPOINT
{
    int nX;
    int nY;
    PathPointKind nKind;
    bool bClose; // ends its figure, which closes back to its start point
};

using GlyphPath = std::vector<PATHPOINT>;

// The outline of the character's glyph at an em of 1000, quadratic segments as cubic ones, every
// coordinate rounded and the whole shifted by ShiftToOrigin. None when the face has no glyph for
// the character or the glyph has no points.
std::optional<GlyphPath> BuildGlyphPath(FT_Face face, WCHAR character);

// Subtracts the smallest x (but at most 1000) from every x, and likewise for y.
void ShiftToOrigin(GlyphPath& path);
// A path narrower than 1000 moves to the middle of the box on both axes; a wider one stays.
void CentreInBox(GlyphPath& path);
// "M", "L", "C" and "Z" commands with the blanks between them as the published style sheet has them.
CString WritePathData(const GlyphPath& path);
