// brindle preview, properties and studio: the listing drawn as the design view draws it, its own
// property sheet as the editor opens it, and the studio's window.
#include "CommandLibraries.h"
#include "Commands.h"

#include "host/base/DisplayFault.h"
#include "host/base/HostError.h"
#include "host/base/Numbers.h"
#include "host/document/DocumentFile.h"
#include "host/document/PagePlaces.h"
#include "host/listing/HostedListing.h"

#include <algorithm>
#include <cstdint>

namespace
{
constexpr int kLargestPicture = 8192;

// The size of the listing's place at the layout as the studio shows it there: its own place, or the
// one it takes from a wider layout, each grown to the objects' minimum sizes.
SIZE ShownPlaceSize(Host& host, const std::string& path, PageDocument& document, const PageListing& listing,
                    int layout)
{
    std::vector<SIZE> minimumSizes;
    for (auto& [stored, hosted] : OpenListings(host, path, document, std::nullopt))
    {
        SIZE& minimum = minimumSizes.emplace_back();
        hosted->Object().GetMinimumSize(minimum.cx, minimum.cy);
    }
    const ListingPlace place =
        PlacesAt(document, layout, minimumSizes)[size_t(&listing - document.listings.data())].place;
    auto length = [](int from, int to)
    { return int(std::clamp<std::int64_t>(std::int64_t(to) - from, 1, kLargestPicture)); };
    return {length(place.left, place.right), length(place.top, place.bottom)};
}
} // namespace

// The listing as the design view draws it, written as a PNG picture; the document is only read.
void RunPreview(const CommandLine& line)
{
    std::optional<std::string> out = line.Value("out");
    if (!out)
        throw UsageError("'preview' needs --out FILE.png");
    const int breakpoint = ParseBreakpoint(line);
    int dpi = 96;
    if (std::optional<std::string> given = line.Value("dpi"))
    {
        std::optional<int> value = ParseInt32(*given);
        if (!value || *value < 1)
            throw HostError("--dpi: '" + *given + "' is not a positive whole number");
        dpi = *value;
    }
    std::optional<SIZE> size;
    if (std::optional<std::string> given = line.Value("size"))
    {
        const auto pair = ParseNumberPair(*given, 'x', 1, kLargestPicture);
        if (!pair)
            throw HostError("--size: '" + *given + "' is not WxH with each from 1 to " +
                            std::to_string(kLargestPicture));
        size = SIZE{pair->first, pair->second};
    }

    const std::string& path = line.operands[0];
    OpenedPage page(HostOptionsOf(line), path, ChosenListing(line));
    auto& [host, document, listings] = page;
    RequireBreakpoint(document, path, breakpoint);
    CTesseraExtension& object = listings.front().second->Object();
    object.LoadBreakpointData(breakpoint, 0);
    if (!size && listings.front().first->place)
        size = ShownPlaceSize(host, path, document, *listings.front().first, breakpoint);
    if (!size)
        size = SampleCanvasSize(object, dpi, kLargestPicture);
    const RECT rect = {0, 0, size->cx, size->cy};
    object.Move(&rect);
    AddIconFontFiles(object, host.Members());
    WriteFileAtomically(*out, DrawPreviewPng(object, rect, dpi));
}

void RunProperties(const CommandLine& line)
{
    // The document, the listing and the breakpoint are checked first, so that a fault in them is
    // reported as such, also where no display can be opened.
    const std::string& path = line.operands[0];
    PageDocument document = LoadPageDocument(path);
    FindListing(document, path, ChosenListing(line));
    RequireBreakpoint(document, path, ParseBreakpoint(line));
    // Opened here, so that a display that cannot be opened fails the command instead of leaving
    // the sheet unshown. The module's sheet shows its windows on this backend.
    const std::unique_ptr<CWindowBackend> toolkit = OpenToolkitBackend();
    if (!toolkit)
        throw DisplayFault();
    // The host has no window of its own to give: the sheet is a window of its own. The icon pickers
    // draw with the icon fonts, so their files are made drawable first.
    EditListing(line,
                [](const Host& host, HostedListing& listing)
                {
                    AddIconFontFiles(listing.Object(), host.Members());
                    listing.Object().Properties(nullptr);
                });
}

void RunStudio(const CommandLine& line)
{
    using Run = void(const HostOptions&, const std::optional<std::string>&, std::optional<int>);
    std::optional<std::string> path;
    if (!line.operands.empty())
        path = line.operands[0];
    std::optional<int> width;
    if (std::optional<std::string> given = line.Value("width"))
    {
        width = ParseInt32(*given);
        if (!width || *width < kLeastViewWidth || *width > kGreatestViewWidth)
            throw HostError("--width: '" + *given + "' is not a whole number from " +
                            std::to_string(kLeastViewWidth) + " to " + std::to_string(kGreatestViewWidth));
    }
    CommandLibraryFunction<Run>(kStudioLibrary, "BrindleRunStudio")(HostOptionsOf(line), path, width);
}
