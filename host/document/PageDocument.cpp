/*
 * Turns a page document into its text form and back, and holds the rules for the names and texts
 * stored in it. ParsePageDocument takes the text line by line and hands each entry to the parse
 * function for its first word, which checks it and adds it to the document; the first fault ends
 * the reading with MalformedDocument. Entries depend on earlier ones: a place needs its breakpoint
 * declared and its listing directly before it, and a label needs that listing too.
 * FormatPageDocument writes entries in an order that meets these demands, so a change to one side
 * needs its match in the other.
 */
#include "PageDocument.h"

#include "host/base/Numbers.h"
#include "host/base/Utf8Text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <unordered_set>

namespace
{
constexpr std::string_view kMagic = "brindle-page";
// Written into each document's first line; ParseHeader refuses any other number.
constexpr int kFormatVersion = 1;

// Each single space separates, so two in a row give an empty field between them and shift the
// field count. At least one field comes back, even for an empty line, which lets callers read
// fields[0] unchecked.
std::vector<std::string_view> SplitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true)
    {
        size_t space = line.find(' ', start);
        fields.push_back(line.substr(start, space - start));
        if (space == std::string_view::npos)
            return fields;
        start = space + 1;
    }
}

// Identifiers are ASCII letters, digits and "_".
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; };
    // Given both ends of both ranges, std::equal also returns false for identifiers of different
    // lengths.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

// Gives -1 for a character that is no hex digit, which ParseHex tests before it combines two
// digits.
int HexDigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

std::vector<BYTE> ParseHex(std::string_view hex, int line)
{
    if (hex.empty())
        throw MalformedDocument(line, "the listing's settings record is empty");
    // Two digits make one byte; the even length also keeps hex[i + 1] below within the text.
    if (hex.size() % 2 != 0)
        throw MalformedDocument(line, "the listing's settings record has an odd number of hex digits");
    std::vector<BYTE> bytes;
    bytes.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2)
    {
        int high = HexDigit(hex[i]);
        int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0)
            throw MalformedDocument(line, "the listing's settings record is not hex text");
        // The first digit is the high half: "1F" gives 1 << 4 | 15, which is 31.
        // FormatPageDocument writes the halves in the same order.
        bytes.push_back(static_cast<BYTE>(high << 4 | low));
    }
    return bytes;
}

void ParseHeader(std::string_view line)
{
    std::vector<std::string_view> fields = SplitFields(line);
    if (fields.size() != 2 || fields[0] != kMagic || !ParseInt32(fields[1]))
        throw MalformedDocument(1, "not a Brindle page document");
    // Tested apart from the shape of the line, so that a document with another version number gets
    // a message naming that version.
    if (*ParseInt32(fields[1]) != kFormatVersion)
        throw MalformedDocument(1, "document version " + std::string(fields[1]) +
                                       " is not supported (this brindle reads version " +
                                       std::to_string(kFormatVersion) + ")");
}

void ParseBreakpoint(const std::vector<std::string_view>& fields, int line, PageDocument& document)
{
    // Fields are read only when there are exactly three, so a short line leaves both values empty
    // and falls into the fault below.
    std::optional<int> index = fields.size() == 3 ? ParseInt32(fields[1]) : std::nullopt;
    std::optional<int> maxWidth = fields.size() == 3 ? ParseInt32(fields[2]) : std::nullopt;
    if (!index || !maxWidth || *maxWidth <= 0)
        throw MalformedDocument(line, "a breakpoint needs an index and a max-width in pixels above 0");
    if (*index == kBaseLayout)
        throw MalformedDocument(line, "breakpoint -1 is the base layout and cannot have a media query");
    // Places refer to breakpoints by index, so an index must stand for one width only.
    if (document.HasBreakpoint(*index))
        throw MalformedDocument(line, "breakpoint " + std::to_string(*index) + " is given twice");
    document.breakpoints.push_back({*index, *maxWidth});
}

void ParseLanguage(const std::vector<std::string_view>& fields, int line, bool& given, PageDocument& document)
{
    // The document starts out with the default language, so its value cannot tell whether a line
    // was read. The flag also catches "language en" given twice.
    if (given)
        throw MalformedDocument(line, "the page's language is given twice");
    if (fields.size() != 2 || !IsLanguageTag(fields[1]))
        throw MalformedDocument(line, "the page's language needs one language tag, such as en or de-CH");
    document.language = fields[1];
    given = true;
}

void ParseCache(const std::vector<std::string_view>& fields, int line, bool& given, PageDocument& document)
{
    // As with the language, the default "on" looks the same as a line saying so, hence a flag.
    if (given)
        throw MalformedDocument(line, "the page's cache is given twice");
    if (fields.size() != 2 || (fields[1] != "on" && fields[1] != "off"))
        throw MalformedDocument(line, "the page's cache is on or off");
    document.cache = fields[1] == "on";
    given = true;
}

constexpr const char* kPlaceFault =
    "a listing's place is LEFT TOP RIGHT BOTTOM in whole pixels, left of the right and above the bottom";

// Expects exactly four fields and indexes them unchecked. Both callers ensure this by requiring
// seven fields in the entry and passing those from the fourth on.
ListingPlace ParseRectangle(std::span<const std::string_view> fields, int line)
{
    std::optional<int> left = ParseInt32(fields[0]), top = ParseInt32(fields[1]),
                       right = ParseInt32(fields[2]), bottom = ParseInt32(fields[3]);
    if (!left || !top || !right || !bottom)
        throw MalformedDocument(line, kPlaceFault);
    const ListingPlace place{*left, *top, *right, *bottom};
    // Older brindles could store places at the end of the int range, empty ones too; such a
    // document still opens, its places moved inside the range. Within it a place keeps the rule.
    if (!IsWithinPageRange(place))
        return WithinPageRange(place);
    // Right and bottom are exclusive, so equal edges would enclose no pixel.
    if (place.left >= place.right || place.top >= place.bottom)
        throw MalformedDocument(line, kPlaceFault);
    return place;
}

// No fields means the listing has no base place, which is distinct from a faulty one: that throws.
std::optional<ListingPlace> ParsePlace(std::span<const std::string_view> fields, int line)
{
    if (fields.empty())
        return std::nullopt;
    return ParseRectangle(fields, line);
}

void ParseBreakpointPlace(const std::vector<std::string_view>& fields, int line, PageDocument& document)
{
    if (fields.size() != 7)
        throw MalformedDocument(line, "a place needs a listing, a breakpoint and LEFT TOP RIGHT BOTTOM");
    // Right after its listing, so that reading stays linear in the document's length.
    PageListing* listing = document.listings.empty() || document.listings.back().id != fields[1]
                               ? nullptr
                               : &document.listings.back();
    // Only the last listing read is compared, so a place for an earlier listing is refused even
    // though that listing exists.
    if (!listing)
        throw MalformedDocument(line, "a place names listing '" + std::string(fields[1]) +
                                          "', which is not the listing entry before it");
    std::optional<int> breakpoint = ParseInt32(fields[2]);
    // This also refuses the base layout's -1, since ParseBreakpoint never lets that index in; the
    // base place belongs in the listing entry itself.
    if (!breakpoint || !document.HasBreakpoint(*breakpoint))
        throw MalformedDocument(line, "a place names breakpoint '" + std::string(fields[2]) +
                                          "', which no breakpoint entry before it holds");
    // emplace leaves an existing place untouched and reports false, which reveals the duplicate.
    // The rectangle is parsed before that, so a malformed one is reported first.
    if (!listing->breakpointPlaces.emplace(*breakpoint, ParseRectangle(std::span(fields).subspan(3), line))
             .second)
        throw MalformedDocument(line, "listing '" + listing->id + "' has two places at breakpoint " +
                                          std::to_string(*breakpoint));
}

std::string FormatRectangle(const ListingPlace& place)
{
    std::string text;
    // Each edge brings its own leading space, so the result is appended directly to the record or
    // the breakpoint index.
    for (int edge : {place.left, place.top, place.right, place.bottom})
        text += ' ' + std::to_string(edge);
    return text;
}

// The text after the entry's first word: "title", "description", or "label ID".
std::string ParseText(std::string_view entry, size_t words, int line, const char* what)
{
    // Finds the space that ends the given number of words and takes the rest of the raw entry, so
    // spaces inside the text survive. For "label a My list" and two words, the spaces are at 5 and
    // 7 and the text starts at 8: "My list". Too few words end the search at npos and give an
    // empty text, which is refused.
    size_t at = 0;
    for (size_t word = 0; word < words && at != std::string_view::npos; ++word)
        at = entry.find(' ', at == 0 ? 0 : at + 1);
    std::string_view text = at == std::string_view::npos ? std::string_view() : entry.substr(at + 1);
    if (text.empty())
        throw MalformedDocument(line, std::string("a ") + what + " line needs its text");
    if (std::string fault = PageTextFault(what, text); !fault.empty())
        throw MalformedDocument(line, fault);
    return std::string(text);
}

void ParseTitleOrDescription(std::string_view entry, int line, std::string& text, const char* what)
{
    // An empty text can stand for "not given yet", because ParseText never returns one.
    if (!text.empty())
        throw MalformedDocument(line, std::string("the page's ") + what + " is given twice");
    text = ParseText(entry, 1, line, what);
}

void ParseLabel(const std::vector<std::string_view>& fields, std::string_view entry, int line,
                PageDocument& document)
{
    PageListing* listing =
        fields.size() >= 2 && !document.listings.empty() && document.listings.back().id == fields[1]
            ? &document.listings.back()
            : nullptr;
    if (!listing)
        throw MalformedDocument(line, "a label names listing '" +
                                          std::string(fields.size() >= 2 ? fields[1] : "") +
                                          "', which is not the listing entry before it");
    // Like a title, a stored label is never empty, so a filled one means a second label line.
    if (!listing->label.empty())
        throw MalformedDocument(line, "listing '" + listing->id + "' has two labels");
    listing->label = ParseText(entry, 2, line, "label");
}

void ParseSite(std::string_view entry, int line, PageDocument& document)
{
    // The path is the rest of the line and may hold spaces. Without a space, find gives npos and
    // adding 1 wraps to 0, a valid start for substr; the next check then refuses the entry.
    std::string_view path = entry.substr(entry.find(' ') + 1);
    if (entry.find(' ') == std::string_view::npos || path.empty())
        throw MalformedDocument(line, "a site line needs the site folder's path");
    // No writer stores one, and a last one would be read back as the CR of a CR LF line end.
    if (path.find('\r') != std::string_view::npos)
        throw MalformedDocument(line, "the site folder's path holds a carriage return");
    if (!document.site.empty())
        throw MalformedDocument(line, "the site folder is given twice");
    document.site = path;
}

void ParsePage(const std::vector<std::string_view>& fields, int line, PageDocument& document)
{
    // A name holding a space splits into more fields and is refused here, before the name's own
    // rules are checked.
    if (fields.size() != 2)
        throw MalformedDocument(line, "a page line needs the page's file name alone");
    if (!document.page.empty())
        throw MalformedDocument(line, "the page's file name is given twice");
    if (std::string fault = PageFileNameFault(fields[1]); !fault.empty())
        throw MalformedDocument(line, fault);
    document.page = fields[1];
}

// ids holds the identifiers read so far, so that a document of many listings reads in linear time.
void ParseListing(const std::vector<std::string_view>& fields, int line, PageDocument& document,
                  std::unordered_set<std::string>& ids)
{
    // Three fields are a listing without a base place, seven one with its four edges; a number in
    // between would be a partial place.
    if (fields.size() != 3 && fields.size() != 7)
        throw MalformedDocument(line, "a listing needs an identifier and a settings record");
    std::string id(fields[1]);
    if (std::string fault = ListingIdentifierFault(id); !fault.empty())
        throw MalformedDocument(line, fault);
    // insert both tests and records the identifier. It is case-sensitive, so "Tab" and "tab" both
    // load; FindIdentifiersDifferingInCase reports such pairs.
    if (!ids.insert(id).second)
        throw MalformedDocument(line, "listing '" + id + "' is given twice");
    std::vector<BYTE> record = ParseHex(fields[2], line);
    // The listing is added only once its place has parsed. From then on it is the last one, to
    // which following place and label entries attach.
    document.listings.push_back({id, std::move(record), ParsePlace(std::span(fields).subspan(3), line)});
}
} // namespace

bool IsWithinPageRange(const ListingPlace& place)
{
    // Both ends are included, since an exclusive right or bottom edge may equal
    // kLargestPageCoordinate.
    auto inRange = [](int edge) { return edge >= 0 && edge <= kLargestPageCoordinate; };
    return inRange(place.left) && inRange(place.top) && inRange(place.right) && inRange(place.bottom);
}

namespace
{
// One axis of WithinPageRange: the start and end edges, the end exclusive.
std::pair<int, int> SpanWithinRange(int start, int end)
{
    // Subtracted in 64 bits because the distance between two int edges can exceed the int range.
    // An empty or reversed span gets length 1.
    const std::int64_t length =
        std::clamp<std::int64_t>(std::int64_t{end} - start, 1, kLargestPageCoordinate);
    // The start gives way to keep the length: 1000000 to 1000010 has length 10, so the start is
    // held to 999990 and the end becomes 1000000. As the length is at most the whole range, the
    // upper bound here never falls below 0, as clamp requires.
    const std::int64_t from = std::clamp<std::int64_t>(start, 0, kLargestPageCoordinate - length);
    return {static_cast<int>(from), static_cast<int>(from + length)};
}
} // namespace

// The axes are handled independently, so a place outside on one axis keeps its edges on the other
// if those are in range and not empty.
ListingPlace WithinPageRange(const ListingPlace& place)
{
    auto [left, right] = SpanWithinRange(place.left, place.right);
    auto [top, bottom] = SpanWithinRange(place.top, place.bottom);
    return {left, top, right, bottom};
}

PageDocument PageDocument::New()
{
    return New({768, 480});
}

PageDocument PageDocument::New(const std::vector<int>& widths)
{
    PageDocument document;
    // The index is the number of breakpoints already added, so {768, 480} gives 768 index 0 and
    // 480 index 1. Widths must be above 0 for ParseBreakpoint to read them back.
    for (int width : widths)
        document.breakpoints.push_back({int(document.breakpoints.size()), width});
    return document;
}

// The pointer leads into the listings vector, so adding or removing listings can invalidate it.
PageListing* PageDocument::FindListing(std::string_view id)
{
    if (id.empty())
        return listings.empty() ? nullptr : &listings.front();
    auto found =
        std::find_if(listings.begin(), listings.end(), [&](const PageListing& l) { return l.id == id; });
    return found == listings.end() ? nullptr : &*found;
}

// Unlike in FindListing, an empty identifier has no special meaning here and does not select the
// first listing.
const PageListing* PageDocument::FindListingIgnoringCase(std::string_view id) const
{
    auto found = std::find_if(listings.begin(), listings.end(),
                              [&](const PageListing& l) { return EqualIgnoringAsciiCase(l.id, id); });
    return found == listings.end() ? nullptr : &*found;
}

bool PageDocument::HasBreakpoint(int index) const
{
    return std::any_of(breakpoints.begin(), breakpoints.end(),
                       [&](const PageBreakpoint& breakpoint) { return breakpoint.index == index; });
}

bool IsListingIdentifier(std::string_view id)
{
    return ListingIdentifierFault(id).empty();
}

std::string ListingIdentifierFault(std::string_view id)
{
    // Not repeated whole: it may be megabytes long.
    if (id.size() > kLongestListingIdentifier)
        return "a listing identifier has at most " + std::to_string(kLongestListingIdentifier) +
               " characters; this one has " + std::to_string(id.size());
    // Explicit ASCII ranges keep the answer independent of the locale, which the standard isalpha
    // would follow.
    auto isAsciiLetter = [](char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); };
    auto isAsciiDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    // The test for an empty identifier must come first: id[0] and begin() + 1 both need a
    // character.
    if (!id.empty() && isAsciiLetter(id[0]) &&
        std::all_of(id.begin() + 1, id.end(),
                    [&](char ch) { return isAsciiLetter(ch) || isAsciiDigit(ch) || ch == '_'; }))
        return {};
    return "'" + std::string(id) +
           "' is not a valid listing identifier (a letter, then letters, digits or _)";
}

std::string PageTextFault(std::string_view what, std::string_view text)
{
    // Must precede the byte scan, which relies on valid UTF-8: there C2 is always the first byte
    // of a two-byte character.
    if (!IsValidUtf8(text))
        return std::string(what) + " is not UTF-8 text";
    // U+0000 to U+001F and U+007F, and U+0080 to U+009F, which UTF-8 writes as C2 80 to C2 9F.
    for (size_t at = 0; at < text.size(); ++at)
    {
        // Where char is signed, bytes from 0x80 up would be negative and count as below 0x20, so
        // accented letters would be refused.
        const auto byte = static_cast<unsigned char>(text[at]);
        // At the last byte, 0 stands in for the following one and lies outside 80 to 9F. C2 85 is
        // refused as a control character, while C2 A0, the no-break space, passes.
        const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
        if (byte < 0x20 || byte == 0x7F || (byte == 0xC2 && next >= 0x80 && next <= 0x9F))
            return std::string(what) +
                   " holds a control character, such as a line break; it is one line of text";
    }
    return {};
}

// The pointers lead into the given document and last only as long as its listings stay in place.
std::pair<const PageListing*, const PageListing*> FindIdentifiersDifferingInCase(const PageDocument& document)
{
    // By lower-case identifier, the first listing that has it; linear in the number of listings.
    std::unordered_map<std::string, const PageListing*> seen;
    for (const PageListing& listing : document.listings)
    {
        std::string lower = listing.id;
        for (char& ch : lower)
            ch = ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
        // emplace keeps the first listing stored under a key, so on a clash the earlier one is
        // returned first. With "Tab", "list" and "tab", the third finds the key "tab" taken and
        // the pair is "Tab" and "tab".
        auto [earlier, added] = seen.emplace(std::move(lower), &listing);
        if (!added)
            return {earlier->second, &listing};
    }
    return {nullptr, nullptr};
}

std::string PageFileNameFault(std::string_view name)
{
    constexpr size_t kLongest = 64;
    // Cut to the longest permitted length, so an overlong name does not fill the message.
    const std::string quoted = "'" + std::string(name.substr(0, kLongest)) + "'";
    auto plain = [](char ch)
    {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
               ch == '-' || ch == '_' || ch == '.';
    };
    if (name.empty() || name.size() > kLongest || !std::all_of(name.begin(), name.end(), plain))
        return "the page's file name " + quoted +
               " is not a plain file name of at most 64 letters, digits, "
               "'-', '_' or '.'";
    if (name.starts_with('.'))
        return "the page's file name " + quoted + " starts with '.', which web servers hide";
    // The ending is compared with its case, so "page.PHP" is refused.
    if (!name.ends_with(".php") || name.size() == 4)
        return "the page's file name " + quoted +
               " does not end in .php; a web server would send its PHP "
               "as text instead of running it";
    // Lower-cased so that "a.Brindle.php" is caught as well. The check for plain characters above
    // has left only ASCII, which matters because std::tolower is undefined for negative char
    // values.
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char ch) { return std::tolower(ch); });
    if (lower.find(".brindle") != std::string::npos)
        return "the page's file name " + quoted + " holds '.brindle', which servers keep for page documents";
    return {};
}

std::string PageFileNameOf(const PageDocument& document)
{
    return document.page.empty() ? std::string(kDefaultPageFileName) : document.page;
}

// Values are written as they stand, without running the fault checks, so whoever fills the
// document must keep the rules that ParsePageDocument enforces. Optional entries are left out when
// they hold their default, which reading restores.
std::string FormatPageDocument(const PageDocument& document)
{
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string text = std::string(kMagic) + " " + std::to_string(kFormatVersion) + "\n";
    if (!document.site.empty())
        text += "site " + document.site + "\n";
    if (!document.page.empty())
        text += "page " + document.page + "\n";
    // Breakpoints must come before the listings, because a place entry may name only a breakpoint
    // already read.
    for (const PageBreakpoint& breakpoint : document.breakpoints)
        text += "breakpoint " + std::to_string(breakpoint.index) + " " + std::to_string(breakpoint.maxWidth) +
                "\n";
    if (document.language != kDefaultPageLanguage)
        text += "language " + document.language + "\n";
    if (!document.title.empty())
        text += "title " + document.title + "\n";
    if (!document.description.empty())
        text += "description " + document.description + "\n";
    if (!document.cache)
        text += "cache off\n";
    for (const PageListing& listing : document.listings)
    {
        text += "listing " + listing.id + " ";
        for (BYTE byte : listing.record)
        {
            text += kHexDigits[byte >> 4];
            text += kHexDigits[byte & 0xF];
        }
        // The base place continues the listing's own line, making seven fields: "listing a 1F 0 0
        // 10 10".
        if (listing.place)
            text += FormatRectangle(*listing.place);
        text += "\n";
        // The map is ordered by breakpoint index, so equal documents give the same text.
        for (const auto& [breakpoint, place] : listing.breakpointPlaces)
            text += "place " + listing.id + " " + std::to_string(breakpoint) + FormatRectangle(place) + "\n";
        if (!listing.label.empty())
            text += "label " + listing.id + " " + listing.label + "\n";
    }
    return text;
}

PageDocument ParsePageDocument(std::string_view text)
{
    PageDocument document;
    // Lives for one reading and mirrors the identifiers in document.listings, sparing ParseListing
    // a search through them.
    std::unordered_set<std::string> ids;
    int line = 0;
    bool languageGiven = false;
    bool cacheGiven = false;
    // Each pass removes one line together with its break, so a final line break adds no extra
    // line. An empty line elsewhere has an empty first field and ends as an unknown entry.
    while (!text.empty())
    {
        ++line;
        size_t end = text.find('\n');
        // Without a further line break, end is npos and the entry is all the remaining text.
        std::string_view entry = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Saved on Windows, lines end in CR LF.
        if (entry.ends_with('\r'))
            entry.remove_suffix(1);

        if (line == 1)
        {
            ParseHeader(entry);
            continue;
        }
        std::vector<std::string_view> fields = SplitFields(entry);
        // The first word must match exactly, with its case and without a leading space.
        if (fields[0] == "site")
            ParseSite(entry, line, document);
        else if (fields[0] == "page")
            ParsePage(fields, line, document);
        else if (fields[0] == "breakpoint")
            ParseBreakpoint(fields, line, document);
        else if (fields[0] == "listing")
            ParseListing(fields, line, document, ids);
        else if (fields[0] == "place")
            ParseBreakpointPlace(fields, line, document);
        else if (fields[0] == "language")
            ParseLanguage(fields, line, languageGiven, document);
        else if (fields[0] == "title")
            ParseTitleOrDescription(entry, line, document.title, "title");
        else if (fields[0] == "description")
            ParseTitleOrDescription(entry, line, document.description, "description");
        else if (fields[0] == "label")
            ParseLabel(fields, entry, line, document);
        else if (fields[0] == "cache")
            ParseCache(fields, line, cacheGiven, document);
        else
            throw MalformedDocument(line, "unknown entry '" + std::string(fields[0]) + "'");
    }
    // The loop never ran because the text is empty, so ParseHeader had no chance to refuse it.
    if (line == 0)
        throw MalformedDocument(1, "not a Brindle page document");
    if (document.listings.empty())
        throw MalformedDocument(0, "the page holds no listing");
    return document;
}
