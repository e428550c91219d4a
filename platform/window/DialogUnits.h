// Dialog templates measure in dialog units: a quarter of the dialog font's average character
// width across, an eighth of its height down. The dialog font is "MS Sans Serif" 8 points,
// whose base units are 6 x 13 pixels at 96 dpi, scaled with the screen's density.
#pragma once

#include "WindowTypes.h"

// x, y, width and height in dialog units to a pixel rectangle.
RECT MapDialogRect(int x, int y, int width, int height, int dpi);
