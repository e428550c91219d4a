// Where each listing stands in each layout of the page: the base layout and every page breakpoint,
// each a page area of its own width.
//
// - A listing's own place at a layout is kept as it is (grown to the object's minimum size).
// - A breakpoint without the listing's own place takes the next wider layout's place.
// - A place so taken that does not fit the narrower page (its right edge beyond the page's width)
//   is stacked instead: such listings, in reading order (top, then left,
//   then page order), stand one under the other below every listing that does stand at its place,
//   at the page's full width and at their own height.
// - Every place lies within the page's range (WithinPageRange), moved inside it where it did not.
// - A listing without any place yet (documents written before places) gets one at the base
//   layout beside the others, at the top.
#pragma once

#include "PageDocument.h"

#include "platform/Types.h"

#include <vector>

// The base layout's page area is this wide, or as wide as the widest breakpoint when that is wider.
constexpr int kBasePageWidth = 960;

// The width of a layout's page area: kBaseLayout or a breakpoint of the page.
int LayoutWidth(const PageDocument& document, int layout);
// kBaseLayout, then the page's breakpoints from the widest to the narrowest.
std::vector<int> LayoutsWidestFirst(const PageDocument& document);
// The layout a window `width` px wide gets from the published page's media queries: the narrowest
// breakpoint at least that wide (of equal ones the last), else the base layout.
int LayoutAtWidth(const PageDocument& document, int width);
// The window widths, in pixels, the studio shows a page at (its --width and width field).
constexpr int kLeastViewWidth = 100;
constexpr int kGreatestViewWidth = 8192;

// The document with a base place for every listing that has none: right of every placed listing,
// at the top, each one's size the new listing's.
PageDocument WithBasePlaces(PageDocument document);
// The base place the next listing added to the page gets.
ListingPlace NextFreePlace(const PageDocument& document);

enum class PlaceOrigin
{
    Own,     // the listing's own place at this layout
    Taken,   // the next wider layout's place, which fits
    Stacked, // stacked, as the wider layout's place does not fit
};

struct LayoutPlace
{
    ListingPlace place;
    PlaceOrigin origin;
};

// Each listing's place at the layout, in page order. minimumSizes holds each listing's
// GetMinimumSize in page order; no place is smaller. Listings without a base place are placed as
// WithBasePlaces does.
std::vector<LayoutPlace> PlacesAt(const PageDocument& document, int layout,
                                  const std::vector<SIZE>& minimumSizes);
