// Guidance while arranging the page: where Add puts a new listing, and which places at the layout
// shown overlap or reach past the page area. Pure logic on rectangles in page coordinates.
#pragma once

#include "platform/Types.h"

#include <string>
#include <vector>

// The space Add keeps between a new listing, the page area's left and top edges and the other
// listings.
constexpr int kArrangementGap = 20;

// A place of `size` inside a page area `pageWidth` wide, clear of every one of `places` by
// kArrangementGap: the highest such spot, then the leftmost. The page grows downwards, so there is
// always one below the others. A listing wider than the page area is made as wide as the page
// area leaves room for beside the left margin.
RECT PlaceForNewListing(const std::vector<RECT>& places, int pageWidth, SIZE size);

// One warning a line about the places (in page order, named by ids) at a layout `pageWidth` wide:
// each pair that overlaps, then each place that reaches past the page area's left or right edge.
// `layout` names the layout in the text (StudioPage::LayoutName). Beyond `most` warnings, one last
// line counts the rest: a pile of listings would otherwise give millions of pairs.
std::vector<std::string> ArrangementWarnings(const std::vector<std::string>& ids,
                                             const std::vector<RECT>& places, int pageWidth,
                                             const std::string& layout, size_t most = 100);
