// The host's project document: one page with its breakpoints and its listings, each listing
// kept as its identifier and the settings record its object stored.
//
// Text form, one entry a line:
//   brindle-page 1
//   site PATH                       (optional: the folder the page is published into; the rest of
//                                   the line, relative to the document's folder unless absolute)
//   page NAME                       (optional: the published page's file name in the site folder
//                                   when it is not index.php)
//   breakpoint INDEX MAX-WIDTH      (the page's media queries, "max-width: MAX-WIDTHpx")
//   language TAG                    (the page's language; written only when it is not "en")
//   title TEXT                      (optional: the page's title, the rest of the line)
//   description TEXT                (optional: the page's description, the rest of the line)
//   cache off                       (the published page walks its listings on every request;
//                                   written only then)
//   listing ID RECORD-HEX [LEFT TOP RIGHT BOTTOM]
//                                   (in page order; the place at the base layout, when it has one)
//                                   (a place with an edge outside 0..kLargestPageCoordinate, as
//                                   older brindles could write, is read moved inside that range)
//   place ID BREAKPOINT LEFT TOP RIGHT BOTTOM
//                                   (the listing's own place at a page breakpoint, right after
//                                   the listing's entry)
//   label ID TEXT                   (optional: the name of the listing's region on the page, right
//                                   after the listing's entry and its places)
//
// Places were added later, the base one as four optional fields of the listing entry and those of
// breakpoints as entries of their own, so documents written before them still read the same: their
// listings simply have no place yet. Likewise a document without a site line is published into
// its own folder, and one without a page line as index.php. The language line came
// later too: a document without one is in English; the title, description and label lines later
// still, each optional, so documents without them read as before; and the cache line: a document
// without one keeps the published page's walks (see PageCache.h).
#pragma once

#include "LanguageTag.h"
#include "platform/Types.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct PageBreakpoint
{
    int index;
    int maxWidth;
    friend bool operator==(const PageBreakpoint&, const PageBreakpoint&) = default;
};

// A listing's rectangle on the page, in CSS pixels from the page area's top left corner; right and
// bottom are exclusive.
struct ListingPlace
{
    int left;
    int top;
    int right;
    int bottom;
    friend bool operator==(const ListingPlace&, const ListingPlace&) = default;
};

// Every edge of a place lies within 0..kLargestPageCoordinate: far beyond any page, and small
// enough that sums of edges, sizes and gaps stay well inside the int range.
constexpr int kLargestPageCoordinate = 1000000;
bool IsWithinPageRange(const ListingPlace& place);
// The place moved inside the page's range, keeping its size where that fits (at least 1 px, at
// most the whole range); a place within the range and not empty is returned as it is.
ListingPlace WithinPageRange(const ListingPlace& place);

struct PageListing
{
    std::string id;
    std::vector<BYTE> record;
    std::optional<ListingPlace> place = std::nullopt;
    // Its own places at page breakpoints, by breakpoint index; a breakpoint without one takes the
    // next wider layout's (see PagePlaces.h).
    std::map<int, ListingPlace> breakpointPlaces = {};
    // The name of the listing's region for screen readers; empty for its identifier.
    std::string label = {};
    friend bool operator==(const PageListing&, const PageListing&) = default;
};

// The breakpoint index of the page's base layout, outside every media query.
constexpr int kBaseLayout = -1;

struct PageDocument
{
    // The site folder as stored: empty for the document's own folder (see SiteFolder.h).
    std::string site;
    // The published page's file name as stored: empty for kDefaultPageFileName.
    std::string page;
    std::vector<PageBreakpoint> breakpoints;
    std::vector<PageListing> listings;
    std::string language = std::string(kDefaultPageLanguage); // a language tag
    // The page's title and description; an empty title is the document's file name.
    std::string title;
    std::string description;
    bool cache = true; // the published page keeps its listings' walks

    // A page without listings, with the breakpoints 0 (768 px) and 1 (480 px).
    static PageDocument New();
    // A page without listings whose breakpoints 0, 1, ... have these widths.
    static PageDocument New(const std::vector<int>& widths);

    // The listing with this identifier, or the first one when the identifier is empty; null
    // when there is none.
    PageListing* FindListing(std::string_view id);
    // The first listing whose identifier equals id when upper and lower case are taken as one.
    const PageListing* FindListingIgnoringCase(std::string_view id) const;
    bool HasBreakpoint(int index) const;

    friend bool operator==(const PageDocument&, const PageDocument&) = default;
};

// A letter, then letters, digits or "_", at most kLongestListingIdentifier of them: the identifier
// becomes part of element ids and of the listing's PHP function name, many times over in the
// published page.
constexpr size_t kLongestListingIdentifier = 64;
bool IsListingIdentifier(std::string_view id);
// Why id is not a listing identifier, for messages; empty when it is one.
std::string ListingIdentifierFault(std::string_view id);

// Why text cannot be a page title, description or label ("what" names it in the message): it is not
// UTF-8 or holds a control character, such as a line break; empty when it can.
std::string PageTextFault(std::string_view what, std::string_view text);

// The published page's file name when the document names none.
inline constexpr std::string_view kDefaultPageFileName = "index.php";
// Why name cannot be a published page's file name, for messages; empty when it can: a plain file
// name (letters, digits, "-", "_", "."; not starting with "."), at most 64 characters, ending in
// ".php" so that every web server runs it rather than sending its source, and not a document's
// name (no ".brindle" in it), which servers refuse.
std::string PageFileNameFault(std::string_view name);
// The document's page file name, kDefaultPageFileName when it stores none.
std::string PageFileNameOf(const PageDocument& document);

// The first two listings whose identifiers differ only in case; null when there are none. PHP
// function names ignore case, so a published page cannot hold both listings' functions.
std::pair<const PageListing*, const PageListing*>
FindIdentifiersDifferingInCase(const PageDocument& document);

class MalformedDocument : public std::runtime_error
{
public:
    // line is 1-based; 0 for faults of the document as a whole.
    MalformedDocument(int line, const std::string& message) : std::runtime_error(message), m_line(line) {}
    int Line() const { return m_line; }

private:
    int m_line;
};

std::string FormatPageDocument(const PageDocument& document);
// Throws MalformedDocument.
PageDocument ParsePageDocument(std::string_view text);
