// The shift, the centring and the text form of outline paths, on small hand-made paths.
#include "iconfont/GlyphPath.h"
#include "support/PrintCString.h"

#include <gtest/gtest.h>

namespace
{
constexpr PathPointKind S = PathPointKind::Start, L = PathPointKind::Line, C = PathPointKind::Cubic;

// Takes the kind first so that a row of points reads like path data, while PATHPOINT itself stores
// the coordinates first. `close` marks the last point of a figure.
PATHPOINT P(PathPointKind kind, int x, int y, bool close = false)
{
    return {x, y, kind, close};
}
} // namespace

// The smallest x and the smallest y are taken off every point, each by at most 1000. Smallest
// values of -20 and -700 turn (30, 100) into (50, 800), and 1200 and 1500 only drop to 200 and
// 500. Control points count towards the minimum, so a path may start away from (0, 0).
TEST(GlyphPath, ShiftToOriginStopsAt1000)
{
    struct Case
    {
        const char* what;
        GlyphPath path;
        GlyphPath shifted;
    };
    const Case cases[] = {
        {"negative coordinates", {P(S, -20, -700), P(L, 30, 100, true)}, {P(S, 0, 0), P(L, 50, 800, true)}},
        {"control points count",
         {P(S, 10, 10), P(C, 5, 2), P(C, 8, 3), P(L, 10, 40)},
         {P(S, 5, 8), P(C, 0, 0), P(C, 3, 1), P(L, 5, 38)}},
        {"far from the origin",
         {P(S, 1200, 1500), P(L, 1300, 1600, true)},
         {P(S, 200, 500), P(L, 300, 600, true)}},
    };
    // Taken by value: the shift works in place and the table is const.
    for (Case c : cases)
    {
        ShiftToOrigin(c.path);
        EXPECT_EQ(WritePathData(c.path), WritePathData(c.shifted)) << c.what;
    }
}

// A path 1000 or more wide is left alone on both axes, however low it is. A narrower one moves by
// half the remaining room on each axis, which is negative for a tall path: 400 by 1200 moves by
// +300 and -100.
TEST(GlyphPath, CentreInBoxDecidesOnTheWidth)
{
    struct Case
    {
        const char* what;
        GlyphPath path;
        const char16_t* text;
    };
    const Case cases[] = {
        {"1000 wide stays put", {P(S, 0, 0), P(L, 1000, 300, true)}, u"M0 0 L1000 300Z "},
        {"wider stays put", {P(S, 0, 0), P(L, 1400, 20, true)}, u"M0 0 L1400 20Z "},
        // (1000 - 601) / 2 = 199.5, rounded upwards.
        {"601 wide moves by 199.5", {P(S, 0, 0), P(L, 601, 601, true)}, u"M200 200 L801 801Z "},
        {"999 wide moves by half a unit", {P(S, 0, 0), P(L, 999, 1000, true)}, u"M1 0 L1000 1000Z "},
        {"narrow and tall moves up", {P(S, 0, 0), P(L, 400, 1200, true)}, u"M300 -100 L700 1100Z "},
        {"control points widen the box",
         {P(S, 0, 0), P(C, 0, 0), P(C, 1000, 0), P(C, 10, 0)},
         u"M0 0 C0 0, 1000 0, 10 0"},
    };
    for (Case c : cases)
    {
        CentreInBox(c.path);
        EXPECT_EQ(WritePathData(c.path), c.text) << c.what;
    }
}

// A closing line writes "Z " at once, and the next figure adds a blank of its own, hence the two
// blanks before "M5 5". A closing curve writes its Z only when another figure follows, so a last
// curve ends without one.
TEST(GlyphPath, TextOfFiguresAndTheirEnds)
{
    struct Case
    {
        const char* what;
        GlyphPath path;
        const char16_t* text;
    };
    const Case cases[] = {
        {"closed by a line", {P(S, 1, 2), P(L, 3, 4), P(L, 1, 2, true)}, u"M1 2 L3 4 L1 2Z "},
        {"two figures closed by lines",
         {P(S, 0, 0), P(L, 1, 0, true), P(S, 5, 5), P(L, 6, 5, true)},
         u"M0 0 L1 0Z  M5 5 L6 5Z "},
        {"closed by a curve, then another figure",
         {P(S, 0, 0), P(C, 1, 1), P(C, 2, 2), P(C, 0, 0, true), P(S, 5, 5), P(L, 6, 6, true)},
         u"M0 0 C1 1, 2 2, 0 0 Z M5 5 L6 6Z "},
        {"last figure ends in a curve",
         {P(S, 0, 0), P(L, 9, 0), P(C, 9, 9), P(C, 0, 9), P(C, 0, 0, true)},
         u"M0 0 L9 0 C9 9, 0 9, 0 0"},
        {"negative coordinates", {P(S, -5, 12), P(L, 300, -1, true)}, u"M-5 12 L300 -1Z "},
        {"no points", {}, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WritePathData(c.path), c.text) << c.what;
}
