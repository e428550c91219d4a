// Any bytes, read as a page document would be, then placed at every layout as the commands, the
// published page and the studio place it: each place a listing is shown or stored at lies within
// the page's range and has a width and a height, and the stored places read back as they are.
#include "host/document/PagePlaces.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

namespace
{
void RequireValid(const ListingPlace& place)
{
    if (!IsWithinPageRange(place) || place.left >= place.right || place.top >= place.bottom)
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    PageDocument document;
    try
    {
        document = ParsePageDocument(std::string_view(reinterpret_cast<const char*>(data), size));
    }
    catch (const MalformedDocument&)
    {
        return 0;
    }
    // Minimum sizes from none to the whole int range, as objects may report them.
    constexpr SIZE kMinimums[] = {{0, 0}, {100, 100}, {-7, 3}, {INT_MAX, INT_MAX}, {1000000, 1}};
    std::vector<SIZE> minimumSizes;
    for (size_t index = 0; index < document.listings.size(); ++index)
        minimumSizes.push_back(kMinimums[(index + size) % std::size(kMinimums)]);
    for (int layout : LayoutsWidestFirst(document))
        for (const LayoutPlace& at : PlacesAt(document, layout, minimumSizes))
            RequireValid(at.place);
    RequireValid(NextFreePlace(document));

    const PageDocument placed = WithBasePlaces(document);
    for (const PageListing& listing : placed.listings)
        RequireValid(*listing.place);
    if (ParsePageDocument(FormatPageDocument(placed)) != placed)
        __builtin_trap();
    return 0;
}
