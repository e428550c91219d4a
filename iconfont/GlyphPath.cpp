#include "GlyphPath.h"

#include "platform/TextHelpers.h"

#include FT_OUTLINE_H

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
constexpr int kBox = 1000;

struct DesignPoint
{
    double x;
    double y;
};

// Collects the figures of an outline in em units of 1000 with y pointing down, before rounding.
class OutlineReader
{
public:
    explicit OutlineReader(FT_UShort unitsPerEm) : m_scale(kBox / double(unitsPerEm)) {}

    // FreeType places the point between two off-curve points at their middle in whole units; the
    // outline is read at twice its size so that middle is exact.
    GlyphPath Read(FT_Outline& outline)
    {
        static const FT_Outline_Funcs callbacks = {&MoveTo, &LineTo, &ConicTo, &CubicTo, 0, 0};
        FT_Matrix doubled = {2 << 16, 0, 0, 2 << 16};
        FT_Outline_Transform(&outline, &doubled);
        if (FT_Outline_Decompose(&outline, &callbacks, this) != 0)
            m_path.clear();
        if (!m_path.empty())
            m_path.back().bClose = true;
        return std::move(m_path);
    }

private:
    DesignPoint Scaled(const FT_Vector* at) const
    {
        return {double(at->x) / 2 * m_scale, -(double(at->y) / 2 * m_scale)};
    }

    // Rounds halves upwards, as the centring does.
    static int Round(double value) { return int(std::floor(value + 0.5)); }

    void Add(DesignPoint point, PathPointKind kind)
    {
        m_path.push_back({Round(point.x), Round(point.y), kind, false});
        m_current = point;
    }

    static OutlineReader& Of(void* user) { return *static_cast<OutlineReader*>(user); }

    static int MoveTo(const FT_Vector* to, void* user)
    {
        OutlineReader& reader = Of(user);
        if (!reader.m_path.empty())
            reader.m_path.back().bClose = true;
        reader.Add(reader.Scaled(to), PathPointKind::Start);
        return 0;
    }

    static int LineTo(const FT_Vector* to, void* user)
    {
        OutlineReader& reader = Of(user);
        reader.Add(reader.Scaled(to), PathPointKind::Line);
        return 0;
    }

    // The cubic of a quadratic segment has its control points two thirds of the way from each
    // end point towards the quadratic control point.
    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user)
    {
        OutlineReader& reader = Of(user);
        DesignPoint from = reader.m_current;
        DesignPoint q = reader.Scaled(control);
        DesignPoint end = reader.Scaled(to);
        reader.Add({from.x + (q.x - from.x) * 2.0 / 3.0, from.y + (q.y - from.y) * 2.0 / 3.0},
                   PathPointKind::Cubic);
        reader.Add({end.x + (q.x - end.x) * 2.0 / 3.0, end.y + (q.y - end.y) * 2.0 / 3.0},
                   PathPointKind::Cubic);
        reader.Add(end, PathPointKind::Cubic);
        return 0;
    }

    static int CubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user)
    {
        OutlineReader& reader = Of(user);
        reader.Add(reader.Scaled(control1), PathPointKind::Cubic);
        reader.Add(reader.Scaled(control2), PathPointKind::Cubic);
        reader.Add(reader.Scaled(to), PathPointKind::Cubic);
        return 0;
    }

    double m_scale;
    DesignPoint m_current{};
    GlyphPath m_path;
};

void AppendPoint(CString& text, const PATHPOINT& point)
{
    text += IntToString(point.nX);
    text += u' ';
    text += IntToString(point.nY);
}
} // namespace

// The outline comes from FreeType in design units, scaled here in floating point, so no rounding
// happens before the one of the em box. Choices the outline leaves open:
// - A contour that ends on an on-curve point is closed by its own straight segment back to the
//   start ("L" with the close mark), as FreeType gives it, even when that segment has no length.
// - A contour that begins with an off-curve point starts where FreeType starts it: at its last
//   point when that is on the curve, otherwise halfway between its last and first points.
// - A character the face has no glyph for gives no path (no icon), not the missing-glyph box.
std::optional<GlyphPath> BuildGlyphPath(FT_Face face, WCHAR character)
{
    FT_UInt glyph = FT_Get_Char_Index(face, character);
    if (glyph == 0 || face->units_per_EM == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return std::nullopt;
    GlyphPath path = OutlineReader(face->units_per_EM).Read(face->glyph->outline);
    if (path.empty())
        return std::nullopt;
    ShiftToOrigin(path);
    return path;
}

void ShiftToOrigin(GlyphPath& path)
{
    int minX = kBox, minY = kBox;
    for (const PATHPOINT& point : path)
    {
        minX = std::min(minX, point.nX);
        minY = std::min(minY, point.nY);
    }
    for (PATHPOINT& point : path)
    {
        point.nX -= minX;
        point.nY -= minY;
    }
}

// Whether to move is decided on the width alone, for both axes: a narrow glyph taller than the
// box moves up.
void CentreInBox(GlyphPath& path)
{
    if (path.empty())
        return;
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (const PATHPOINT& point : path)
    {
        minX = std::min(minX, point.nX);
        maxX = std::max(maxX, point.nX);
        minY = std::min(minY, point.nY);
        maxY = std::max(maxY, point.nY);
    }
    double width = double(maxX) - minX;
    double height = double(maxY) - minY;
    if (width >= kBox)
        return;
    double dx = (kBox - width) * 0.5;
    double dy = (kBox - height) * 0.5;
    for (PATHPOINT& point : path)
    {
        point.nX = int(std::floor(point.nX + dx + 0.5));
        point.nY = int(std::floor(point.nY + dy + 0.5));
    }
}

// A figure closed by a line ends in "Z "; one that ends in a curve stays open until the "Z "
// written before the next "M", and the last figure of a path ending in a curve has no "Z".
CString WritePathData(const GlyphPath& path)
{
    CString text;
    bool figureOpen = false;
    for (size_t i = 0; i < path.size(); ++i)
    {
        const PATHPOINT& point = path[i];
        if (i != 0)
            text += u' ';
        switch (point.nKind)
        {
        case PathPointKind::Start:
            if (figureOpen)
                text += u"Z ";
            text += u'M';
            AppendPoint(text, point);
            figureOpen = true;
            break;
        case PathPointKind::Line:
            text += u'L';
            AppendPoint(text, point);
            if (point.bClose)
            {
                text += u"Z ";
                figureOpen = false;
            }
            break;
        case PathPointKind::Cubic:
            if (i + 2 >= path.size())
                return text;
            text += u'C';
            AppendPoint(text, point);
            text += u", ";
            AppendPoint(text, path[i + 1]);
            text += u", ";
            AppendPoint(text, path[i + 2]);
            i += 2;
            break;
        }
    }
    return text;
}
