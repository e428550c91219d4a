/*
 * Checks how a page's listings are placed in the base layout and at each breakpoint. A document is
 * built in memory, PlacesAt turns its listings into one rectangle and origin each, and the tests
 * compare these in the listings' order. A layout is named by its index in the widths given to New,
 * or kBaseLayout; places pass from wider layouts to narrower ones, so width decides the path and
 * not the index.
 */
#include "host/document/PagePlaces.h"

#include <gtest/gtest.h>

namespace
{
// An empty base means the listing has no place in the base layout. The map holds own places by
// breakpoint index; a breakpoint missing from it takes its place from a wider layout.
PageListing Listing(const std::string& id, std::optional<ListingPlace> base,
                    std::map<int, ListingPlace> breakpoints = {})
{
    return {id, {0x00}, base, std::move(breakpoints)};
}

// Drops the origins so that a whole layout compares with one list of rectangles.
std::vector<ListingPlace> Places(const std::vector<LayoutPlace>& at)
{
    std::vector<ListingPlace> places;
    for (const LayoutPlace& each : at)
        places.push_back(each.place);
    return places;
}
} // namespace

TEST(PagePlacesTest, LayoutsGoFromTheBaseToTheNarrowestEachAsWideAsItsBreakpoint)
{
    PageDocument document = PageDocument::New({480, 1200, 768});
    // Indexes follow the order given to New: 0 is 480, 1 is 1200 and 2 is 768, so widest first
    // reads 1, 2, 0 after the base.
    EXPECT_EQ(LayoutsWidestFirst(document), (std::vector<int>{kBaseLayout, 1, 2, 0}));
    EXPECT_EQ(LayoutWidth(document, 0), 480);
    EXPECT_EQ(LayoutWidth(document, 2), 768);
    // The base layout is never narrower than a breakpoint's page.
    EXPECT_EQ(LayoutWidth(document, kBaseLayout), 1200);
    EXPECT_EQ(LayoutWidth(PageDocument::New(), kBaseLayout), kBasePageWidth);
}

// Breakpoint 0 is 768 px wide, breakpoint 1 480 px; the minimum size is 100 x 100 throughout.
// As the published page's media queries pick: the narrowest breakpoint at least as wide as the
// window, of two equal ones the later.
TEST(PagePlacesTest, AWindowGetsTheNarrowestBreakpointAtLeastItsWidth)
{
    // Indexes 2 and 3 are both 768, so a 768 px window must get 3. At 769 px neither is wide
    // enough and 1 is next; 1201 px is past every breakpoint and gets the base.
    PageDocument document = PageDocument::New({480, 1200, 768, 768});
    for (const auto& [width, layout] : std::vector<std::pair<int, int>>{
             {1201, kBaseLayout}, {1200, 1}, {769, 1}, {768, 3}, {600, 3}, {480, 0}, {100, 0}})
        EXPECT_EQ(LayoutAtWidth(document, width), layout) << width;
}

TEST(PagePlacesTest, EachBreakpointTakesTheWiderPlaceOrItsOwnAndStacksWhatDoesNotFit)
{
    // One minimum size per listing, matched by index; four are enough for the longest case, the
    // one that stacks three listings.
    const std::vector<SIZE> minimum(4, SIZE{100, 100});
    struct Case
    {
        const char* what;
        std::vector<PageListing> listings;
        int layout;
        // In the listings' order, not the stacking order. In the case with late, kept, early and
        // left, kept ends at 250, so left (120 high) runs from 250 to 370, early (150) to 520 and
        // late (100) to 620, each from 0 to 768 across.
        std::vector<ListingPlace> expected;
        std::vector<PlaceOrigin> origins;
    } cases[] = {
        {"own places at the base, kept beyond the page's width",
         {Listing("a", ListingPlace{10, 10, 310, 210}), Listing("b", ListingPlace{900, 0, 1100, 100})},
         kBaseLayout,
         {{10, 10, 310, 210}, {900, 0, 1100, 100}},
         {PlaceOrigin::Own, PlaceOrigin::Own}},
        {"a place that fits is taken by both breakpoints",
         {Listing("a", ListingPlace{10, 10, 310, 210})},
         1,
         {{10, 10, 310, 210}},
         {PlaceOrigin::Taken}},
        {"the breakpoint's own place wins and narrower breakpoints take it",
         {Listing("a", ListingPlace{10, 10, 310, 210}, {{0, {50, 60, 250, 160}}})},
         1,
         {{50, 60, 250, 160}},
         {PlaceOrigin::Taken}},
        {"places that do not fit stack in reading order below those that do, at the page's width",
         {Listing("late", ListingPlace{500, 300, 800, 400}), Listing("kept", ListingPlace{0, 0, 400, 250}),
          Listing("early", ListingPlace{600, 0, 900, 150}), Listing("left", ListingPlace{500, 0, 850, 120})},
         0,
         {{0, 520, 768, 620}, {0, 0, 400, 250}, {0, 370, 768, 520}, {0, 250, 768, 370}},
         {PlaceOrigin::Stacked, PlaceOrigin::Taken, PlaceOrigin::Stacked, PlaceOrigin::Stacked}},
        {"a stacked place is stacked again on a narrower page, below own places there",
         {Listing("a", ListingPlace{600, 0, 900, 150}),
          Listing("b", ListingPlace{0, 0, 100, 100}, {{1, {0, 0, 300, 400}}})},
         1,
         {{0, 400, 480, 550}, {0, 0, 300, 400}},
         {PlaceOrigin::Stacked, PlaceOrigin::Own}},
        {"a place left of the page is moved onto it, keeping its size",
         {Listing("a", ListingPlace{-20, 0, 200, 100})},
         0,
         {{0, 0, 220, 100}},
         {PlaceOrigin::Taken}},
        {"places smaller than the minimum size grow to it, stacked ones too",
         {Listing("a", ListingPlace{0, 0, 40, 30}), Listing("b", ListingPlace{700, 0, 800, 20})},
         0,
         {{0, 0, 100, 100}, {0, 100, 768, 200}},
         {PlaceOrigin::Taken, PlaceOrigin::Stacked}},
        {"listings without a place stand beside the others at the top",
         {Listing("a", ListingPlace{10, 10, 110, 110}), Listing("b", std::nullopt),
          Listing("c", std::nullopt)},
         kBaseLayout,
         {{10, 10, 110, 110}, {130, 20, 430, 220}, {450, 20, 750, 220}},
         {PlaceOrigin::Own, PlaceOrigin::Own, PlaceOrigin::Own}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // New without widths gives breakpoints of 768 and 480 px, the layouts 0 and 1 that the
        // cases ask for.
        PageDocument document = PageDocument::New();
        document.listings = c.listings;
        std::vector<LayoutPlace> at = PlacesAt(document, c.layout, minimum);
        EXPECT_EQ(Places(at), c.expected);
        std::vector<PlaceOrigin> origins;
        for (const LayoutPlace& each : at)
            origins.push_back(each.origin);
        EXPECT_EQ(origins, c.origins);
    }
}

TEST(PagePlacesTest, EveryPlaceStaysWithinThePageWhateverTheDocumentHolds)
{
    // Places at the ends of the int range, many listings without a place (placed ever further
    // right), tall ones stacked on a page narrower than all of them, and a huge minimum size.
    PageDocument document = PageDocument::New({2147483647, 480, 1});
    // The width of b, from the lowest int to the highest, does not itself fit in an int.
    document.listings = {Listing("a", ListingPlace{2147483600, 2147483600, 2147483646, 2147483647}),
                         Listing("b", ListingPlace{-2147483647 - 1, 0, 2147483647, 2147483647})};
    // Odd ones have no place. The 4000 even ones are 900000 px tall, so where they stack their
    // heights add up to 3.6 billion, more than an int holds.
    for (int index = 0; index < 8000; ++index)
        document.listings.push_back(
            Listing("n" + std::to_string(index),
                    index % 2 ? std::nullopt : std::optional(ListingPlace{600, 0, 900, 900000})));
    // Sized only once the listings are complete, as it needs one entry for each.
    std::vector<SIZE> minimum(document.listings.size(), SIZE{100, 100});
    minimum[1] = {2147483647, 2147483647};
    for (int layout : {kBaseLayout, 0, 1, 2})
    {
        SCOPED_TRACE(layout);
        for (const LayoutPlace& at : PlacesAt(document, layout, minimum))
        {
            const ListingPlace& place = at.place;
            ASSERT_TRUE(IsWithinPageRange(place) && place.left < place.right && place.top < place.bottom)
                << place.left << " " << place.top << " " << place.right << " " << place.bottom;
        }
    }
    // The 46 x 47 px place grows to the 100 x 100 minimum and is pulled back to end at 1000000
    // both ways: 1000000 - 100 = 999900.
    EXPECT_EQ(PlacesAt(document, kBaseLayout, minimum)[0].place,
              (ListingPlace{999900, 999900, 1000000, 1000000}));
    // Each one is stored as it is shown, and reads back so.
    PageDocument placed = WithBasePlaces(document);
    EXPECT_EQ(ParsePageDocument(FormatPageDocument(placed)), placed);
}
