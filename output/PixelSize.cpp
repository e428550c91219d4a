#include "PixelSize.h"

namespace
{
struct PIXELSIZE
{
    int nMaxPoints;
    const WCHAR* pszPixels;
};

// The published sizes as they are: 7 points gives the one fractional size "9.3", and sizes beyond
// the table fall back to "12" (below), not to its largest row.
const PIXELSIZE g_PixelSizes[] = {
    {6, u"8"},   {7, u"9.3"}, {8, u"11"},  {9, u"12"},   {10, u"13"},  {11, u"15"}, {12, u"16"},
    {13, u"17"}, {14, u"19"}, {15, u"20"}, {16, u"21"},  {18, u"24"},  {20, u"27"}, {22, u"29"},
    {24, u"32"}, {26, u"35"}, {28, u"37"}, {32, u"43"},  {36, u"48"},  {40, u"53"}, {48, u"64"},
    {56, u"75"}, {64, u"85"}, {72, u"96"}, {80, u"107"}, {96, u"128"},
};
} // namespace

CString PointSizeToPixels(int points)
{
    for (const PIXELSIZE& row : g_PixelSizes)
        if (points <= row.nMaxPoints)
            return row.pszPixels;
    return u"12"; // above the table
}
