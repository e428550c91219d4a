#include "ScaleToDpi.h"

#include <cmath>

int ScaleToDpi(int n, int dpi)
{
    if (dpi == 96)
        return n;
    double factor = dpi / 96.0;
    if (factor < 1.1)
        factor = 1.0;
    // Half away from zero, so that a negative length scales as its opposite does.
    return static_cast<int>(std::lround(factor * n));
}
