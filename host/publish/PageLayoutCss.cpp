#include "PageLayoutCss.h"

#include <algorithm>
#include <cstdint>

namespace
{
constexpr const char* kEol = "\r\n";

// Widths and heights are taken in 64 bits: edges of hand-edited documents may lie anywhere in the
// int range.
std::string Px(std::int64_t value)
{
    return std::to_string(value) + "px";
}

std::string Rule(const std::string& selector, const std::vector<std::pair<const char*, std::string>>& lines)
{
    std::string rule = selector + kEol + "{" + kEol;
    for (const auto& [property, value] : lines)
        rule += std::string("   ") + property + ": " + value + ";" + kEol;
    return rule + "}" + kEol;
}

// A length along the page as its share of the layout's width: exact in a window as wide as the
// layout, and narrower with the window below it, so no window scrolls sideways.
std::string Share(std::int64_t length, int layoutWidth)
{
    return "calc(100% * " + std::to_string(length) + " / " + std::to_string(layoutWidth) + ")";
}

std::string LayoutRules(const PublishedLayout& layout)
{
    int height = 0;
    // A listing's own place may reach beyond the layout's width; the shares are then taken of the
    // rightmost edge, so that the page still fits the window.
    int width = layout.width;
    for (const auto& [id, place] : layout.places)
    {
        height = std::max(height, place.bottom);
        width = std::max(width, place.right);
    }
    std::string rules = Rule(std::string(".") + kPageAreaClass,
                             {{"width", "min(100%, " + Px(width) + ")"}, {"height", Px(height)}});
    for (const auto& [id, place] : layout.places)
        rules += Rule("#tq_" + id, {{"left", Share(place.left, width)},
                                    {"top", Px(place.top)},
                                    {"width", Share(std::int64_t{place.right} - place.left, width)},
                                    {"height", Px(std::int64_t{place.bottom} - place.top)}});
    return rules;
}
} // namespace

std::string ComposeLayoutCss(const std::vector<PublishedLayout>& layouts)
{
    // The page area starts at the window's top left corner, so a place is where it reads in the
    // window; the wrappers take their place inside it whatever the listing's own rule says.
    std::string css = Rule("body", {{"margin", "0"}});
    css += Rule(std::string(".") + kPageAreaClass, {{"position", "relative"}});
    css += Rule(std::string(".") + kPageAreaClass + " > section",
                {{"position", "absolute"}, {"box-sizing", "border-box"}});
    for (const PublishedLayout& layout : layouts)
    {
        if (layout.maxWidth == 0)
        {
            css += LayoutRules(layout);
            continue;
        }
        css += "@media (max-width: " + Px(layout.maxWidth) + ")" + kEol + "{" + kEol;
        css += LayoutRules(layout);
        css += std::string("}") + kEol;
    }
    return css;
}

std::vector<PublishedLayout> PublishedLayouts(const PageDocument& document,
                                              const std::vector<SIZE>& minimumSizes)
{
    std::vector<PublishedLayout> layouts;
    for (int layout : LayoutsWidestFirst(document))
    {
        PublishedLayout published{
            layout == kBaseLayout ? 0 : LayoutWidth(document, layout), LayoutWidth(document, layout), {}};
        std::vector<LayoutPlace> places = PlacesAt(document, layout, minimumSizes);
        for (size_t index = 0; index < places.size(); ++index)
            published.places.emplace_back(document.listings[index].id, places[index].place);
        layouts.push_back(std::move(published));
    }
    return layouts;
}
