// The host's rules that lay the published page out: a page area per layout, as wide as the layout,
// and each listing's wrapper element at its place in it.
#pragma once

#include "host/document/PagePlaces.h"

#include <string>
#include <vector>

// One layout of the page as published: its media query's max-width (0 for the base layout, which
// has none), its page area's width, and each listing's identifier with its place there.
struct PublishedLayout
{
    int maxWidth;
    int width;
    std::vector<std::pair<std::string, ListingPlace>> places;
};

// The class of the page area around the wrappers; a class, as a listing's element ids are its
// identifier and "tq_" with it, and no identifier holds "-".
inline constexpr const char* kPageAreaClass = "tq-page";

// The base layout's rules, then each breakpoint's inside "@media (max-width: Npx)", in the order
// given (widest first, so that narrower windows override). The wrapper's box is its place, border
// included, so the overflow of the listing's own rule acts on a box of the listing's size.
std::string ComposeLayoutCss(const std::vector<PublishedLayout>& layouts);

// Every layout of the document, widest first, with the places PlacesAt gives.
std::vector<PublishedLayout> PublishedLayouts(const PageDocument& document,
                                              const std::vector<SIZE>& minimumSizes);
