// The design view's picture of one listing: the object drawn on a white canvas, as PNG bytes.
#pragma once

#include "extension/TesseraExtension.h"

#include <string>

// Draws the object in its rectangle on a white canvas of the rectangle's size at `dpi`. Throws
// HostError when the picture cannot be made.
std::string DrawPreviewPng(CTesseraExtension& object, const RECT& rect, int dpi);

// A canvas that shows the listing's whole design-view sample (a folder, four files, a folder) at
// `dpi`: the six rows with the padding and border around them, as wide as the longer name row
// measures in the listing's text font. Never smaller than the object's minimum size, never larger
// than `largest` either way.
SIZE SampleCanvasSize(CTesseraExtension& object, int dpi, int largest);
