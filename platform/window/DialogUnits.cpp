/*
 * Turns dialog units into pixels in integer arithmetic, rounding to the nearest pixel.
 */
#include "DialogUnits.h"

namespace
{
int Scale(int value, int unit, int divisor, int dpi)
{
    // At 96 dpi an x of 7 is 4032 / 384 = 10.5 and rounds to 11.
    long long pixels = static_cast<long long>(value) * unit * dpi;
    long long denominator = static_cast<long long>(divisor) * 96;
    return static_cast<int>((pixels + denominator / 2) / denominator);
}
} // namespace

RECT MapDialogRect(int x, int y, int width, int height, int dpi)
{
    int left = Scale(x, 6, 4, dpi);
    int top = Scale(y, 13, 8, dpi);
    return {left, top, left + Scale(width, 6, 4, dpi), top + Scale(height, 13, 8, dpi)};
}
