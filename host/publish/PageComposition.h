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

// The texts of one listing with "$ID$" already replaced.
struct PublishedListing
{
    std::string id;
    std::string html;
    std::string css;
    std::string header;
    std::vector<std::string> breakpointCss; // one per page breakpoint, in the page's order
};

// The page starts with kPublishedPageMark. The style sheets go into one style element in the head, each
// breakpoint's rules inside its
// "@media (max-width: Npx)" block (widest first, so narrower screens override), then the page's
// layout rules (layoutCss), then the host's rules for visitors; then the head scripts; each
// listing's markup stands in its wrapper element <div id="tq_ID">, the wrappers in the page area
// <div class="tq-page">. language is a language tag, for <html lang>.
std::string ComposePublishedPage(const std::string& title, const std::string& language,
                                 const std::vector<PageBreakpoint>& breakpoints,
                                 const std::vector<PublishedListing>& listings, const std::string& layoutCss);

// &, <, > and " as character references, so the text cannot open markup or a PHP block.
std::string EscapeHtmlText(const std::string& text);
