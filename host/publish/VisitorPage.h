// What the host adds around the listings' own texts so the published page serves every visitor:
// compression, an icon that costs no request, closed lists out of layout and out of the tab order,
// folder links as disclosure buttons for keyboards and screen readers, and every list open when
// scripts do not run. Each piece takes the identifiers of the page's listings.
#pragma once

#include "PageLanguage.h"

#include <string>
#include <string_view>
#include <vector>

// The text with each line break made CR LF: the page's lines end so, as the listings' texts do.
std::string WithCrLf(std::string_view text);

// A PHP block for the very start of a page without the store of walks (PageCache.h): the page sends
// itself compressed at level 1 to browsers that accept it, unless the server compresses PHP's
// output already.
std::string CompressionPrologue();

// A page icon given inline, so the browser asks the server for no favicon.ico.
std::string InlineIconLink();

// Rules for the page as a whole: the class tq-hidden keeps a text for screen readers only.
std::string PageStyleRules();

// Rules for after the listings' style sheets: a closed list is out of layout (display: none, which
// also takes its entries out of the tab order and the accessibility tree), long names break inside
// their box, a focused link shows a ring, a folder's link shows whether it is open, closed or empty, and
// nothing moves for visitors who ask for reduced motion.
std::string VisitorStyleRules(const std::vector<std::string>& ids);

// A noscript element whose style opens every list: without scripts no folder could be opened.
std::string NoScriptOpenLists(const std::vector<std::string>& ids);

// A script for beside the listings' own head scripts: each folder link becomes a disclosure
// button named as a folder (or an empty folder, marked tq-empty) in the page's words, with
// aria-expanded following its list's "open" class whoever changes it, and Space toggling it as
// Enter does.
std::string DisclosureScript(const std::vector<std::string>& ids, const PageWords& words);
