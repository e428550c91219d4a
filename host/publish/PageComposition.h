// The published page: an HTML5 page, run through PHP on the server, that holds each
// listing's texts in their places.
#pragma once

#include "host/document/PageDocument.h"

#include <string>
#include <string_view>
#include <vector>

// The first line of every published page, by which publish knows a page file as its own and
// replaces it: a user's file never begins so by accident. PHP drops the line break after "?>", so
// the line adds nothing to what visitors get.
inline constexpr std::string_view kPublishedPageMark =
    "<?php // brindle-published-page: written by brindle publish, which replaces it ?>\r\n";

// The texts of one listing with "$ID$" already replaced, and the name of its region.
struct PublishedListing
{
    std::string id;
    std::string label;
    std::string html;
    std::string css;
    std::string header;
    std::vector<std::string> breakpointCss; // one per page breakpoint, in the page's order
    std::string folder;                     // the folder its walker lists, as the walker names it
};

struct PageHead
{
    std::string title;       // the <title>, and the page's level-one heading
    std::string description; // the meta description; none when empty
    std::string language;    // a language tag, for <html lang> and the host's words
};

// The page starts with kPublishedPageMark. The style sheets go into one style element in the head,
// each breakpoint's rules inside its "@media (max-width: Npx)" block (widest first, so narrower
// screens override), then the page's layout rules (layoutCss), then the host's rules for visitors;
// then the head scripts. The body is the page's <main>: its heading, kept for screen readers, then
// the page area <div class="tq-page"> with each listing's markup in its wrapper
// <section id="tq_ID" aria-label="LABEL">, a named region. A right-to-left language gives
// <html dir="rtl"> and rules that mirror the listings' sides. When cached, the listings' walks are
// kept in the page's store (PageCache.h).
std::string ComposePublishedPage(const PageHead& head, const std::vector<PageBreakpoint>& breakpoints,
                                 const std::vector<PublishedListing>& listings, const std::string& layoutCss,
                                 bool cached);

// &, <, > and " as character references, so the text cannot open markup or a PHP block.
std::string EscapeHtmlText(const std::string& text);
