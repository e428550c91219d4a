// Where Add puts a new listing and which places get a warning, as tables of rectangles.
#include "host/studio/ArrangementGuidance.h"

#include <climits>
#include <gtest/gtest.h>

namespace
{
// Gives "left,top,right,bottom", so that expected places can stand in the table as strings and a
// failure prints the numbers.
std::string Text(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

constexpr SIZE kNew = {300, 200};
} // namespace

// A new listing keeps 20 px from the page's left and top edges and from its neighbours, but may
// touch the right edge: 660 + 300 ends exactly at 960. Room in a row is taken before the next row:
// with 320 to 660 free it goes to 340 to 640. With only 320 to 600 free it can't, and moves down
// to top 240. The place near INT_MAX is there because adding the gap to its edges would exceed an
// int.
TEST(ArrangementGuidanceTest, AddPlacesTheListingInsideThePageAreaClearOfTheOthers)
{
    struct Case
    {
        const char* name;
        std::vector<RECT> places;
        int pageWidth;
        SIZE size;
        const char* expected;
    } cases[] = {
        {"an empty page", {}, 960, kNew, "20,20,320,220"},
        {"beside the first", {{20, 20, 320, 220}}, 960, kNew, "340,20,640,220"},
        {"the third still fits the row, to the page's edge",
         {{20, 20, 320, 220}, {340, 20, 640, 220}},
         960,
         kNew,
         "660,20,960,220"},
        // The old rule put the fourth beyond the page, at 980.
        {"a full row: the next row",
         {{20, 20, 320, 220}, {340, 20, 640, 220}, {660, 20, 960, 220}},
         960,
         kNew,
         "20,240,320,440"},
        {"a gap left by a deleted listing is filled",
         {{20, 20, 320, 220}, {660, 20, 960, 220}, {20, 240, 320, 440}},
         960,
         kNew,
         "340,20,640,220"},
        {"a gap narrower than the listing and its gaps is passed over",
         {{20, 20, 320, 220}, {600, 20, 900, 220}},
         960,
         kNew,
         "20,240,320,440"},
        {"a listing off the page's left edge is kept clear of",
         {{-200, 0, 100, 100}},
         960,
         kNew,
         "120,20,420,220"},
        {"a narrow page takes one a row", {{20, 20, 320, 220}}, 480, kNew, "20,240,320,440"},
        {"a page narrower than the listing: as wide as it leaves room for", {}, 200, kNew, "20,20,200,220"},
        {"one wide listing across the page: below it", {{0, 0, 960, 900}}, 960, kNew, "20,920,320,1120"},
        {"far-out places of a hand-edited document do not overflow",
         {{INT_MAX - 10, INT_MAX - 10, INT_MAX, INT_MAX}},
         960,
         kNew,
         "20,20,320,220"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(PlaceForNewListing(c.places, c.pageWidth, c.size)), c.expected) << c.name;
}

// Right and bottom edges are exclusive: a listing ending at 300 and one starting at 300 only
// touch, while 301 against 300 overlaps. The page area follows the same rule, so a right edge of
// 480 is still inside and a left edge of -1 is not. Names and places match by index, hence three
// places in each case, and the last argument is quoted in the messages as given.
TEST(ArrangementGuidanceTest, WarningsNameOverlappingPairsAndPlacesPastThePageArea)
{
    struct Case
    {
        const char* name;
        std::vector<RECT> places;
        std::vector<std::string> expected;
    } cases[] = {
        {"side by side, touching", {{0, 0, 300, 200}, {300, 0, 480, 200}, {0, 200, 100, 300}}, {}},
        {"one pixel over",
         {{0, 0, 301, 200}, {300, 0, 480, 200}, {0, 199, 100, 300}},
         {"a and b overlap (at most 480 px)", "a and c overlap (at most 480 px)"}},
        {"inside another",
         {{0, 0, 480, 400}, {10, 10, 20, 20}, {500, 0, 600, 10}},
         {"a and b overlap (at most 480 px)",
          "c reaches past the right edge of the page area (480 px, at most 480 px)"}},
        {"past the left edge, up to the right one",
         {{-1, 0, 100, 100}, {380, 200, 480, 300}, {200, 400, 300, 500}},
         {"a reaches past the left edge of the page area (480 px, at most 480 px)"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArrangementWarnings({"a", "b", "c"}, c.places, 480, "at most 480 px"), c.expected)
            << c.name;
}
