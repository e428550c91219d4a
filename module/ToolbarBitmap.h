#pragma once

#include "platform/Bitmap.h"

// A new 16 x 16, 24-bit picture of a small folder tree; the caller owns it.
HBITMAP CreateToolbarBitmap();
