#include "ArrangementGuidance.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace
{
// Places are any 32-bit rectangles (a document may be edited by hand): the sums are taken wider.
struct Box
{
    std::int64_t left, top, right, bottom;
};

Box Grown(const RECT& rect, int by)
{
    return {std::int64_t{rect.left} - by, std::int64_t{rect.top} - by, std::int64_t{rect.right} + by,
            std::int64_t{rect.bottom} + by};
}

bool Overlap(const Box& a, const Box& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Overlap(const RECT& a, const RECT& b)
{
    return Overlap(Grown(a, 0), Grown(b, 0));
}

int Clamped(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

RECT ToRect(const Box& box)
{
    return {Clamped(box.left), Clamped(box.top), Clamped(box.right), Clamped(box.bottom)};
}
} // namespace

RECT PlaceForNewListing(const std::vector<RECT>& places, int pageWidth, SIZE size)
{
    const std::int64_t width =
        std::max<std::int64_t>(1, std::min<std::int64_t>(size.cx, std::int64_t{pageWidth} - kArrangementGap));
    // A clear spot, if any, has its top edge at the page's margin or a gap below a listing, and its
    // left edge at the margin or a gap right of a listing in its band of rows: only those are tried.
    std::vector<std::int64_t> tops = {kArrangementGap};
    for (const RECT& place : places)
        tops.push_back(std::int64_t{place.bottom} + kArrangementGap);
    std::sort(tops.begin(), tops.end());
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    for (std::int64_t top : tops)
    {
        if (top < kArrangementGap)
            continue;
        std::vector<Box> band;
        std::vector<std::int64_t> lefts = {kArrangementGap};
        for (const RECT& place : places)
            if (Box grown = Grown(place, kArrangementGap); grown.top < top + size.cy && top < grown.bottom)
            {
                band.push_back(grown);
                lefts.push_back(std::int64_t{place.right} + kArrangementGap);
            }
        std::sort(lefts.begin(), lefts.end());
        for (std::int64_t left : lefts)
        {
            const Box spot = {left, top, left + width, top + size.cy};
            if (left < kArrangementGap || spot.right > pageWidth)
                continue;
            if (std::none_of(band.begin(), band.end(),
                             [&](const Box& other) { return Overlap(spot, other); }))
                return ToRect(spot);
        }
    }
    // The page area is narrower than the margin: below all the others.
    return ToRect({kArrangementGap, tops.back(), kArrangementGap + width, tops.back() + size.cy});
}

std::vector<std::string> ArrangementWarnings(const std::vector<std::string>& ids,
                                             const std::vector<RECT>& places, int pageWidth,
                                             const std::string& layout, size_t most)
{
    std::vector<std::string> warnings;
    size_t more = 0;
    auto warn = [&](std::string warning)
    {
        if (warnings.size() < most)
            warnings.push_back(std::move(warning));
        else
            ++more;
    };
    for (size_t a = 0; a < places.size(); ++a)
        for (size_t b = a + 1; b < places.size(); ++b)
            if (Overlap(places[a], places[b]))
                warn(ids[a] + " and " + ids[b] + " overlap (" + layout + ")");
    const std::string page = " edge of the page area (" + std::to_string(pageWidth) + " px, " + layout + ")";
    for (size_t index = 0; index < places.size(); ++index)
    {
        if (places[index].left < 0)
            warn(ids[index] + " reaches past the left" + page);
        if (places[index].right > pageWidth)
            warn(ids[index] + " reaches past the right" + page);
    }
    if (more > 0)
        warnings.push_back("and " + std::to_string(more) + " more like these");
    return warnings;
}
