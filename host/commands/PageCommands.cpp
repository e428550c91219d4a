// Commands on the page as a whole: its listings and breakpoints.
#include "Commands.h"

#include "host/base/HostError.h"
#include "host/document/DocumentFile.h"
#include "host/document/PagePlaces.h"
#include "host/listing/Host.h"
#include "host/listing/SettingNames.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace
{
// Writes text and its line end together, in one call.
void WriteLine(const std::string& text)
{
    std::fputs((text + "\n").c_str(), stdout);
}

// Turns a layout's index into words for the output: kBaseLayout is "base layout", while 3 becomes
// "breakpoint 3".
std::string LayoutName(int layout)
{
    return layout == kBaseLayout ? "base layout" : "breakpoint " + std::to_string(layout);
}

// Used where a place is explained by another layout, as in "breakpoint 3's". The base layout is
// spelt out, since it takes an article and a breakpoint does not.
std::string Possessive(int layout)
{
    return layout == kBaseLayout ? "the base layout's" : LayoutName(layout) + "'s";
}

// "  LAYOUT: at LEFT,TOP size WxH, ORIGIN" for each layout, widest first; placesByLayout holds
// PlacesAt for each of them.
void WritePlaces(const PageDocument& document, const std::vector<int>& layouts,
                 const std::vector<std::vector<LayoutPlace>>& placesByLayout, size_t index)
{
    // Walks the layouts and their places in step; both vectors must have one entry per layout, in
    // the same order.
    for (size_t step = 0; step < layouts.size(); ++step)
    {
        // The outer index is the layout, the inner one the listing.
        const LayoutPlace& at = placesByLayout[step][index];
        const ListingPlace& place = at.place;
        // A place of its own at the base layout may still be one the document does not store,
        // which the text then says. Other origins refer to layouts[step - 1], so the first layout
        // must have the origin Own.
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
        // Width and height are computed in 64 bits, since edges far apart on either side of zero
        // could overflow a 32-bit difference.
        WriteLine("  " + LayoutName(layouts[step]) + ": at " + std::to_string(place.left) + "," +
                  std::to_string(place.top) + " size " +
                  std::to_string(std::int64_t{place.right} - place.left) + "x" +
                  std::to_string(std::int64_t{place.bottom} - place.top) + ", " + origin);
    }
}
} // namespace

// Each listing is printed with its folder and its place at every layout, followed by the page's
// breakpoints. The places need all minimum sizes, so those are collected before anything is
// written.
void RunList(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    // Opened with no listing chosen, so that an index means the same listing in listings,
    // minimumSizes and document.listings.
    OpenedPage page(HostOptionsOf(line), path, std::nullopt);
    auto& [host, document, listings] = page;
    const SettingInfo& folder = *FindSetting("folder");
    std::vector<SIZE> minimumSizes(listings.size());
    for (size_t index = 0; index < listings.size(); ++index)
        listings[index].second->Object().GetMinimumSize(minimumSizes[index].cx, minimumSizes[index].cy);
    // The order matters to WritePlaces, which takes the entry before a layout for its wider
    // neighbour.
    const std::vector<int> layouts = LayoutsWidestFirst(document);
    // One entry per layout, each holding the places of all listings.
    std::vector<std::vector<LayoutPlace>> placesByLayout;
    for (int layout : layouts)
        placesByLayout.push_back(PlacesAt(document, layout, minimumSizes));
    for (size_t index = 0; index < listings.size(); ++index)
    {
        WriteLine("listing " + document.listings[index].id +
                  " folder=" + ReadSetting(listings[index].second->Object(), folder));
        WritePlaces(document, layouts, placesByLayout, index);
    }
    for (const PageBreakpoint& breakpoint : document.breakpoints)
        WriteLine("breakpoint " + std::to_string(breakpoint.index) +
                  " max-width=" + std::to_string(breakpoint.maxWidth) + "px");
}

// Removes the listing that --listing names. The option has no fallback, even on a page where only
// one listing could be meant.
void RunRemove(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    std::optional<std::string> id = line.Value("listing");
    if (!id)
        throw UsageError("'remove' needs --listing ID");
    // Locked before the search, so that the listing found and the document saved belong to the
    // same state.
    LockedPageDocument locked(path);
    std::vector<PageListing>& listings = locked.document.listings;
    auto found =
        std::find_if(listings.begin(), listings.end(), [&](const PageListing& l) { return l.id == *id; });
    if (found == listings.end())
        throw NoSuchListing(locked.document, path, *id);
    // Keeps the rule that a page is never left without a listing; the throw comes before anything
    // is erased.
    if (listings.size() == 1)
        throw HostError("'" + *id + "' is the only listing of " + path + "; a page holds at least one");
    // Erasing also drops the places the listing had at the breakpoints, and makes found invalid.
    listings.erase(found);
    locked.Save();
}
