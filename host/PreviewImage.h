// The design view's picture of one listing: the object drawn on a white canvas, as PNG bytes.
#pragma once

#include "extension/TesseraExtension.h"

#include <string>

// Draws the object in its rectangle on a white canvas of the rectangle's size at `dpi`. Throws
// HostError when the picture cannot be made.
std::string DrawPreviewPng(CTesseraExtension& object, const RECT& rect, int dpi);
