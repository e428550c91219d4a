// brindle place: a listing's place at one layout of the page.
#include "Commands.h"

#include "host/base/HostError.h"
#include "host/base/Numbers.h"
#include "host/document/DocumentFile.h"
#include "host/document/PagePlaces.h"
#include "host/listing/Host.h"

namespace
{
// "A<separator>B", each whole and from 0 to kLargestPageCoordinate.
std::optional<SIZE> ParsePair(const std::string& text, char separator)
{
    // Both bounds are included. On success cx holds the number before the separator and cy the one
    // after it, whether the pair is a corner or a size.
    const auto pair = ParseNumberPair(text, separator, 0, kLargestPageCoordinate);
    return pair ? std::optional(SIZE{pair->first, pair->second}) : std::nullopt;
}

// Turns a missing option into a usage error that shows the form expected, such as "'place' needs
// --at LEFT,TOP".
std::string Required(const CommandLine& line, const char* option, const char* valueName)
{
    std::optional<std::string> value = line.Value(option);
    if (!value)
        throw UsageError(std::string("'place' needs --") + option + " " + valueName);
    return *value;
}
} // namespace

// Puts one listing at a given place, at the base layout or at one breakpoint. Faults in the
// options are found before the document is locked, faults against the page before it is changed
// for good by Save.
void RunPlace(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    // The result is not used; the call only makes the option obligatory.
    Required(line, "listing", "ID");
    const std::string at = Required(line, "at", "LEFT,TOP");
    const std::string size = Required(line, "size", "WxH");
    std::optional<SIZE> corner = ParsePair(at, ',');
    if (!corner)
        throw HostError("--at: '" + at + "' is not LEFT,TOP in whole pixels from 0 to " +
                        std::to_string(kLargestPageCoordinate));
    std::optional<SIZE> extent = ParsePair(size, 'x');
    if (!extent)
        throw HostError("--size: '" + size + "' is not WxH in whole pixels from 0 to " +
                        std::to_string(kLargestPageCoordinate));
    // Corner and extent can each be in range while their sum is not, so right and bottom edges are
    // checked here; an edge exactly on the limit is allowed.
    if (corner->cx + extent->cx > kLargestPageCoordinate || corner->cy + extent->cy > kLargestPageCoordinate)
        throw HostError("--at " + at + " --size " + size + " reaches beyond " +
                        std::to_string(kLargestPageCoordinate) + " px, the largest place on a page");
    const int breakpoint = ParseBreakpoint(line);

    Host host(HostOptionsOf(line));
    LockedPageDocument locked(path);
    // The other listings keep the places they are shown at, also those that had none stored.
    locked.document = WithBasePlaces(std::move(locked.document));
    // Opened from the document as replaced above, so that the entry's listing is part of what Save
    // writes.
    OpenedListings listings = OpenListings(host, path, locked.document, ChosenListing(line));
    RequireBreakpoint(locked.document, path, breakpoint);
    SIZE minimum;
    listings.front().second->Object().GetMinimumSize(minimum.cx, minimum.cy);
    // Each dimension must reach the minimum by itself; a wide but too low listing is refused.
    if (extent->cx < minimum.cx || extent->cy < minimum.cy)
        throw HostError("--size " + size + " is smaller than the listing's minimum size " +
                        std::to_string(minimum.cx) + "x" + std::to_string(minimum.cy));

    PageListing& listing = *listings.front().first;
    // A place stores edges, not a size: 40,0 with 200x100 becomes 40, 0, 240, 100.
    const ListingPlace place{corner->cx, corner->cy, corner->cx + extent->cx, corner->cy + extent->cy};
    if (breakpoint == kBaseLayout)
    {
        if (listing.place == place)
            return;
        listing.place = place;
    }
    else
    {
        // added is false when the breakpoint already had a place; that old place is then compared
        // and, if different, replaced.
        auto [found, added] = listing.breakpointPlaces.emplace(breakpoint, place);
        if (!added && found->second == place)
            return;
        found->second = place;
    }
    locked.Save();
}
