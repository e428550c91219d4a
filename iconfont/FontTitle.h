// The title of a font file: the name the system shows for it.
#pragma once

#include "platform/CString.h"

// Longest title that fits the 128-byte buffer the title is queried with on Windows.
constexpr int kMaxFontTitleLength = 63;

// The full font name (naming-table record 4, Windows platform) of the file's first face,
// preferring US English. Empty when the file is no readable font, has no such name, or the
// name is longer than kMaxFontTitleLength UTF-16 units.
CString ReadFontTitle(const CString& fontFile);
