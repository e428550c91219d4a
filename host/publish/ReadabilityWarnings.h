// Where a listing's settings make its published entries hard to read or to hit: text colours
// below a contrast of 4.5:1 against their background, and line heights that make link targets
// less than 24 px tall (the minimums of WCAG 2.2, levels AA). publish prints these warnings;
// the studio can show them beside its other publish messages.
#pragma once

#include "host/document/PageDocument.h"
#include "platform/Types.h"

#include <string>
#include <vector>

class CTesseraExtension;

inline constexpr double kMinimumTextContrast = 4.5;
inline constexpr int kMinimumTargetHeight = 24; // CSS pixels
// A new listing's folders read darker than its files, as its defaults do.
inline constexpr double kNewFolderContrast = 7.0;

// The contrast ratio of two colours (0x00BBGGRR) as WCAG defines it, from 1 to 21.
double ContrastRatio(COLORREF first, COLORREF second);

// The colour of the same hue and saturation, darker on a light background and lighter on a dark
// one, nearest in lightness to colour whose contrast against background reaches minimum.
COLORREF ReadableColour(COLORREF colour, COLORREF background, double minimum);

// One message per fault, each naming the listing, the setting, what it gives and a value that
// would pass. The folder and file colours are measured against the listing's background (the
// white page when it has none), the line height of the base layout and of each page breakpoint
// as the breakpoint's style sheet gives it. The object is at the base layout, as it is opened
// from its record, and is left there with the sizes it had.
std::vector<std::string> ReadabilityWarnings(const std::string& id, CTesseraExtension& object,
                                             const std::vector<PageBreakpoint>& breakpoints);

// Gives a listing just created folder and file colours that read well: the module's defaults (which
// stored documents keep) darkened on a light background, or lightened on a dark one, until files
// reach kMinimumTextContrast and folders kNewFolderContrast.
void GiveReadableColours(CTesseraExtension& object);
