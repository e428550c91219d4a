#include "ScaleToDpi.h"

int ScaleToDpi(int n, int dpi)
{
    if (dpi == 96)
        return n;
    double factor = dpi / 96.0;
    if (factor < 1.1)
        factor = 1.0;
    return static_cast<int>(factor * n + 0.5);
}
