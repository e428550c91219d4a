// Making the icon fonts' files drawable by family name, before a listing draws its icons.
#pragma once

#include "host/listing/ExportedMembers.h"

// The Font Awesome file and each font of the object's font library; a file that cannot be added, and
// each file of those fonts that the module takes as missing, is reported as a warning, and the
// font's icons then draw in another font.
void AddIconFontFiles(CTesseraExtension& object, const ExportedMembers& members);
