// brindle list, place and remove: the page's listings with their places and its breakpoints, a
// listing's place at one layout, and a listing taken off the page.
#include "Commands.h"

#include "host/base/HostError.h"
#include "host/base/Numbers.h"
#include "host/document/DocumentFile.h"
#include "host/document/PagePlaces.h"
#include "host/listing/Host.h"
#include "host/listing/SettingNames.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace
{
// Adds the line end and writes the whole line with a single call.
void WriteLine(const std::string& text)
{
    std::fputs((text + "\n").c_str(), stdout);
}

// The name of a layout as the user reads it; any index but kBaseLayout is taken for a
// breakpoint's, so 2 gives "breakpoint 2".
std::string LayoutName(int layout)
{
    return layout == kBaseLayout ? "base layout" : "breakpoint " + std::to_string(layout);
}

// The same name as owner of a place: "the base layout's", or for 2 "breakpoint 2's". The base
// layout has its own text because it needs the article.
std::string Possessive(int layout)
{
    return layout == kBaseLayout ? "the base layout's" : LayoutName(layout) + "'s";
}

// "  LAYOUT: at LEFT,TOP size WxH, ORIGIN" for each layout, widest first; placesByLayout holds
// PlacesAt for each of them.
void WritePlaces(const PageDocument& document, const std::vector<int>& layouts,
                 const std::vector<std::vector<LayoutPlace>>& placesByLayout, size_t index)
{
    // step picks the layout in both vectors, which must therefore be equally long and in the same
    // order; index picks the listing within each layout.
    for (size_t step = 0; step < layouts.size(); ++step)
    {
        const LayoutPlace& at = placesByLayout[step][index];
        const ListingPlace& place = at.place;
        // Says where the place comes from. The cases other than Own name the layout one step
        // wider, layouts[step - 1], so they rely on PlacesAt giving Own for the first layout.
        std::string origin;
        if (at.origin == PlaceOrigin::Own)
            origin = layouts[step] == kBaseLayout && !document.listings[index].place
                         ? "beside the others (not stored)"
                         : "its own";
        else if (at.origin == PlaceOrigin::Taken)
            origin = Possessive(layouts[step - 1]);
        else
            origin = "stacked, as " + Possessive(layouts[step - 1]) + " does not fit " +
                     std::to_string(LayoutWidth(document, layouts[step])) + " px";
        // The edges are widened to 64 bits before subtracting, as the difference of two 32-bit
        // edges can exceed 32 bits: 2000000000 less -2000000000 is 4000000000.
        WriteLine("  " + LayoutName(layouts[step]) + ": at " + std::to_string(place.left) + "," +
                  std::to_string(place.top) + " size " +
                  std::to_string(std::int64_t{place.right} - place.left) + "x" +
                  std::to_string(std::int64_t{place.bottom} - place.top) + ", " + origin);
    }
}

// "A<separator>B", each whole and from 0 to kLargestPageCoordinate.
std::optional<SIZE> ParsePair(const std::string& text, char separator)
{
    // SIZE serves as a plain pair here, for a corner as well as an extent: the first number lands
    // in cx, the second in cy. Text that does not parse gives nullopt, and the caller words the
    // message.
    const auto pair = ParseNumberPair(text, separator, 0, kLargestPageCoordinate);
    return pair ? std::optional(SIZE{pair->first, pair->second}) : std::nullopt;
}

// The option's value, or a usage error that names the option and the form of its value. The
// message speaks of 'place', so the function suits that command alone.
std::string Required(const CommandLine& line, const char* option, const char* valueName)
{
    std::optional<std::string> value = line.Value(option);
    if (!value)
        throw UsageError(std::string("'place' needs --") + option + " " + valueName);
    return *value;
}
} // namespace

// Gathers the minimum sizes of all listings, works out every layout's places from them, and only
// then prints listing by listing, with the breakpoints last.
void RunList(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    // No listing is chosen, as the loops below use one index for both listings and
    // document.listings.
    OpenedPage page(HostOptionsOf(line), path, std::nullopt);
    auto& [host, document, listings] = page;
    const SettingInfo& folder = *FindSetting("folder");
    // Indexed like listings; PlacesAt needs the sizes of all of them at once.
    std::vector<SIZE> minimumSizes(listings.size());
    for (size_t index = 0; index < listings.size(); ++index)
        listings[index].second->Object().GetMinimumSize(minimumSizes[index].cx, minimumSizes[index].cy);
    // With the widest first, the layout before each one is the wider one that WritePlaces names as
    // the source of a place.
    const std::vector<int> layouts = LayoutsWidestFirst(document);
    // Filled before the output loop, so that PlacesAt runs once per layout and not again for each
    // listing.
    std::vector<std::vector<LayoutPlace>> placesByLayout;
    for (int layout : layouts)
        placesByLayout.push_back(PlacesAt(document, layout, minimumSizes));
    for (size_t index = 0; index < listings.size(); ++index)
    {
        WriteLine("listing " + document.listings[index].id +
                  " folder=" + ReadSetting(listings[index].second->Object(), folder));
        WritePlaces(document, layouts, placesByLayout, index);
    }
    // These lines keep the order of the document, unlike the places above, which go by width.
    for (const PageBreakpoint& breakpoint : document.breakpoints)
        WriteLine("breakpoint " + std::to_string(breakpoint.index) +
                  " max-width=" + std::to_string(breakpoint.maxWidth) + "px");
}

// Checks the options' form first, then, with the document locked, what depends on the page: the
// listing, the breakpoint and the minimum size. Every fault throws before Save is reached.
void RunPlace(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    // Called only for its check that the option is there; the value is dropped.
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
    // Each number alone is already within the limit, so this checks the far edges. A left edge one
    // below the limit with a width of 1 just passes; with a width of 2 it is refused.
    if (corner->cx + extent->cx > kLargestPageCoordinate || corner->cy + extent->cy > kLargestPageCoordinate)
        throw HostError("--at " + at + " --size " + size + " reaches beyond " +
                        std::to_string(kLargestPageCoordinate) + " px, the largest place on a page");
    // Read before the page is locked; whether the page has this breakpoint can only be checked
    // once the document is loaded.
    const int breakpoint = ParseBreakpoint(line);

    Host host(HostOptionsOf(line));
    LockedPageDocument locked(path);
    // The other listings keep the places they are shown at, also those that had none stored.
    locked.document = WithBasePlaces(std::move(locked.document));
    // Must come after the document is replaced above, as the listing changed below is reached
    // through these entries and has to be the one in locked.document that Save writes.
    OpenedListings listings = OpenListings(host, path, locked.document, ChosenListing(line));
    RequireBreakpoint(locked.document, path, breakpoint);
    SIZE minimum;
    // The minimum comes from the listing's object, which is why a host is needed for a change to
    // the document alone.
    listings.front().second->Object().GetMinimumSize(minimum.cx, minimum.cy);
    if (extent->cx < minimum.cx || extent->cy < minimum.cy)
        throw HostError("--size " + size + " is smaller than the listing's minimum size " +
                        std::to_string(minimum.cx) + "x" + std::to_string(minimum.cy));

    PageListing& listing = *listings.front().first;
    // Turns corner and extent into edges: --at 10,20 --size 300x200 gives left 10, top 20, right
    // 310, bottom 220.
    const ListingPlace place{corner->cx, corner->cy, corner->cx + extent->cx, corner->cy + extent->cy};
    if (breakpoint == kBaseLayout)
    {
        // A place equal to the present one ends the command without a save.
        if (listing.place == place)
            return;
        listing.place = place;
    }
    else
    {
        // emplace leaves an existing entry as it is, so found->second is then still the old place
        // and can be compared. For a new entry the assignment below merely repeats the value.
        auto [found, added] = listing.breakpointPlaces.emplace(breakpoint, place);
        if (!added && found->second == place)
            return;
        found->second = place;
    }
    locked.Save();
}

// Takes one listing out of the document by its id. It works on the document alone and opens no
// listing object.
void RunRemove(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    std::optional<std::string> id = line.Value("listing");
    if (!id)
        throw UsageError("'remove' needs --listing ID");
    LockedPageDocument locked(path);
    std::vector<PageListing>& listings = locked.document.listings;
    // The id must match exactly; the first listing that has it is taken.
    auto found =
        std::find_if(listings.begin(), listings.end(), [&](const PageListing& l) { return l.id == *id; });
    if (found == listings.end())
        throw NoSuchListing(locked.document, path, *id);
    // Tested after the search, so that a misspelt id on a page with one listing is reported as
    // unknown and not as the only listing.
    if (listings.size() == 1)
        throw HostError("'" + *id + "' is the only listing of " + path + "; a page holds at least one");
    // The listing's places at the breakpoints go with it, as they are kept inside the listing.
    listings.erase(found);
    locked.Save();
}
