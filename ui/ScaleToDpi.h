// Pixel lengths designed for 96 dots per inch, scaled to a screen's density.
#pragma once

// Unchanged at 96 dpi and below a factor of 1.1 (100 dpi stays as 96); otherwise rounded to the
// nearest, halves away from zero.
int ScaleToDpi(int n, int dpi);
