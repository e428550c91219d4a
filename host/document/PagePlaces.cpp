/*
 * Works out which rectangle each listing of a page has at one layout, without changing the
 * caller's document. PlacesAt begins with the rectangles from BasePlaces, then walks the order
 * given by LayoutsWidestFirst and rewrites one vector step by step, so each breakpoint builds on
 * the result of the wider one before it. LayoutWidth supplies the limit for each step. Stored
 * rectangles go through WithinPageRange before arithmetic is done on them.
 */
#include "PagePlaces.h"

#include <algorithm>

namespace
{
// A new listing's size, and the gap left between listings placed side by side.
constexpr SIZE kNewListingSize = {300, 200};
constexpr int kPlacementGap = 20;

// Every place here is within the page's range (WithinPageRange), as are the sizes added to its
// edges, so that no sum leaves the int range; a place so made that reaches beyond the range is
// moved back inside it.
ListingPlace AtLeast(ListingPlace place, SIZE minimum)
{
    // Growth moves only the right and bottom edges: {0, 0, 100, 50} with a minimum of 150 by 20
    // becomes {0, 0, 150, 50}. A negative minimum counts as 0 and changes nothing.
    place = WithinPageRange(place);
    place.right = std::max(place.right, place.left + std::clamp(minimum.cx, 0, kLargestPageCoordinate));
    place.bottom = std::max(place.bottom, place.top + std::clamp(minimum.cy, 0, kLargestPageCoordinate));
    return WithinPageRange(place);
}

bool Fits(const ListingPlace& place, int width)
{
    // A right edge exactly at the page's width still fits.
    return place.right <= width;
}

// The pointer leads into document.breakpoints, so it holds only while that vector is unchanged.
// Null means that no breakpoint has the index, which LayoutWidth answers with the base width.
const PageBreakpoint* FindBreakpoint(const PageDocument& document, int index)
{
    auto found = std::find_if(document.breakpoints.begin(), document.breakpoints.end(),
                              [&](const PageBreakpoint& breakpoint) { return breakpoint.index == index; });
    return found == document.breakpoints.end() ? nullptr : &*found;
}
} // namespace

int LayoutWidth(const PageDocument& document, int layout)
{
    if (const PageBreakpoint* breakpoint = FindBreakpoint(document, layout))
        return breakpoint->maxWidth;
    // Breakpoints of 1200 and 600 give a base of 1200; a lone 600 leaves it at 960.
    int width = kBasePageWidth;
    for (const PageBreakpoint& breakpoint : document.breakpoints)
        width = std::max(width, breakpoint.maxWidth);
    return width;
}

std::vector<int> LayoutsWidestFirst(const PageDocument& document)
{
    std::vector<PageBreakpoint> breakpoints = document.breakpoints;
    // The sort works on a copy and must be stable: breakpoints of equal width keep the document's
    // order, on which LayoutAtWidth relies to let the last of them win.
    std::stable_sort(breakpoints.begin(), breakpoints.end(),
                     [](const PageBreakpoint& a, const PageBreakpoint& b)
                     { return a.maxWidth > b.maxWidth; });
    std::vector<int> layouts = {kBaseLayout};
    for (const PageBreakpoint& breakpoint : breakpoints)
        layouts.push_back(breakpoint.index);
    return layouts;
}

int LayoutAtWidth(const PageDocument& document, int width)
{
    // The page's rules stand widest first, so the last one that matches wins.
    int shown = kBaseLayout;
    // With breakpoints of 1024, 768 and 480, a window of 700 matches 1024 and then 768 but not
    // 480, so 768 is shown; a window of 1100 matches none and keeps the base layout.
    for (int layout : LayoutsWidestFirst(document))
        if (layout != kBaseLayout && width <= LayoutWidth(document, layout))
            shown = layout;
    return shown;
}

ListingPlace NextFreePlace(const PageDocument& document)
{
    // On a page without placed listings this start value stands, giving {20, 20, 320, 220}; a
    // rightmost edge at 500 gives {520, 20, 820, 220}.
    int left = kPlacementGap;
    for (const PageListing& listing : document.listings)
        if (listing.place)
            left = std::max(left, WithinPageRange(*listing.place).right + kPlacementGap);
    return WithinPageRange(
        {left, kPlacementGap, left + kNewListingSize.cx, kPlacementGap + kNewListingSize.cy});
}

namespace
{
// Each listing's base place, those without one placed in page order as NextFreePlace places the
// next one; without copying the document.
std::vector<ListingPlace> BasePlaces(const PageDocument& document)
{
    // The free place is searched once, past every placed listing, and then only stepped to the
    // right: on an empty page the first two new listings span 20 to 320 and 340 to 640.
    ListingPlace next = NextFreePlace(document);
    std::vector<ListingPlace> places;
    for (const PageListing& listing : document.listings)
    {
        if (listing.place)
        {
            places.push_back(WithinPageRange(*listing.place));
            continue;
        }
        places.push_back(next);
        const int left = next.right + kPlacementGap;
        next = WithinPageRange({left, next.top, left + kNewListingSize.cx, next.bottom});
    }
    return places;
}
} // namespace

PageDocument WithBasePlaces(PageDocument document)
{
    // The vector has one entry per listing in page order, so the indexes match. Listings already
    // placed are written too, with their place brought within the range.
    std::vector<ListingPlace> places = BasePlaces(document);
    for (size_t index = 0; index < places.size(); ++index)
        document.listings[index].place = places[index];
    return document;
}

std::vector<LayoutPlace> PlacesAt(const PageDocument& document, int layout,
                                  const std::vector<SIZE>& minimumSizes)
{
    const size_t count = document.listings.size();
    const std::vector<ListingPlace> base = BasePlaces(document);
    // A list of minimum sizes shorter than the page is allowed; the listings beyond its end get a
    // minimum of zero.
    auto minimum = [&](size_t index) { return index < minimumSizes.size() ? minimumSizes[index] : SIZE{}; };

    std::vector<LayoutPlace> places(count);
    for (size_t index = 0; index < count; ++index)
        places[index] = {AtLeast(base[index], minimum(index)), PlaceOrigin::Own};
    if (layout == kBaseLayout)
        return places;

    // Down from the base layout, each breakpoint taking the places of the one before it.
    for (int step : LayoutsWidestFirst(document))
    {
        if (step == kBaseLayout)
            continue;
        const int width = LayoutWidth(document, step);
        std::vector<size_t> unfit;
        int lowestFitting = 0;
        // Until it is overwritten here, places[index] still holds the result of the next wider
        // layout. An own place is taken without the width test, so it may reach beyond the page.
        for (size_t index = 0; index < count; ++index)
        {
            const auto& own = document.listings[index].breakpointPlaces;
            if (auto found = own.find(step); found != own.end())
                places[index] = {AtLeast(found->second, minimum(index)), PlaceOrigin::Own};
            else if (Fits(places[index].place, width))
                places[index].origin = PlaceOrigin::Taken;
            else
            {
                unfit.push_back(index);
                continue;
            }
            // Own and taken places both push the stack down; with neither, it starts at the top of
            // the page.
            lowestFitting = std::max(lowestFitting, places[index].place.bottom);
        }
        // Sorting reads the wider layout's places, so it has to finish before the loop below
        // replaces them.
        std::stable_sort(unfit.begin(), unfit.end(),
                         [&](size_t a, size_t b)
                         {
                             const ListingPlace &pa = places[a].place, &pb = places[b].place;
                             return pa.top != pb.top ? pa.top < pb.top : pa.left < pb.left;
                         });
        int top = lowestFitting;
        for (size_t index : unfit)
        {
            // For a width of 480 and a lowest fitting edge of 220, a taken place from 300 to 500
            // becomes {0, 220, 480, 420}, and the next one starts at 420. A larger minimum size
            // widens or lengthens it.
            const ListingPlace& taken = places[index].place;
            ListingPlace stacked = AtLeast({0, top, width, top + taken.bottom - taken.top}, minimum(index));
            places[index] = {stacked, PlaceOrigin::Stacked};
            top = stacked.bottom;
        }
        // Going on would replace the result with that of a narrower layout.
        if (step == layout)
            break;
    }
    return places;
}
