// Device-independent bitmaps handed between the module and the host.
#pragma once

#include "Types.h"

#include <vector>

struct BITMAPDATA
{
    int width = 0;
    int height = 0;
    int bitsPerPixel = 24;
    std::vector<BYTE> bits; // rows top to bottom, pixels as blue, green, red
};

using HBITMAP = BITMAPDATA*;

// Frees a bitmap that a caller received; null is ignored.
void DeleteObject(HBITMAP bitmap);
