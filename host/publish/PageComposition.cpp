/*
 * Builds the published page as one string from texts the caller has already prepared, and escapes
 * the title, description, language and labels on the way. The string grows in document order:
 * head, style element, scripts, then one section per listing. Style order matters, because at
 * equal specificity a later rule wins. The PHP that must run first is put in front at the end,
 * since for a cached page it carries a hash of everything built before it.
 */
#include "PageComposition.h"

#include "MirroredRules.h"
#include "PageCache.h"
#include "PageLanguage.h"
#include "PageLayoutCss.h"
#include "VisitorPage.h"

#include <algorithm>
#include <numeric>

namespace
{
constexpr const char* kEol = "\r\n";

// Texts from the object end with a line break; one that does not gets it, so the page's own
// lines always start on a line of their own.
void AppendBlock(std::string& page, const std::string& text)
{
    page += text;
    if (!text.empty() && text.back() != '\n')
        page += kEol;
}
} // namespace

// Works in a single pass, so the "&" it writes is not escaped again, but escaping a text twice
// would turn "&amp;" into "&amp;amp;". Apostrophes stay as they are, so attribute values made with
// it must stand in double quotes.
std::string EscapeHtmlText(const std::string& text)
{
    std::string escaped;
    for (char ch : text)
    {
        switch (ch)
        {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += ch;
        }
    }
    return escaped;
}

// Each listing's breakpointCss must have an entry for every breakpoint, as it is indexed without a
// check.
std::string ComposePublishedPage(const PageHead& head, const std::vector<PageBreakpoint>& breakpoints,
                                 const std::vector<PublishedListing>& listings, const std::string& layoutCss,
                                 bool cached)
{
    const bool rightToLeft = IsRightToLeft(head.language);
    std::vector<std::string> ids;
    std::vector<CachedListing> stored;
    for (const PublishedListing& listing : listings)
    {
        ids.push_back(listing.id);
        stored.push_back({listing.id, listing.folder, listing.html});
    }
    std::string page;
    auto line = [&](const std::string& text) { page += text + kEol; };
    line("<!DOCTYPE html>");
    line("<html lang=\"" + EscapeHtmlText(head.language) + "\"" + (rightToLeft ? " dir=\"rtl\"" : "") + ">");
    line("<head>");
    line("<meta charset=\"utf-8\">");
    line("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
    line("<title>" + EscapeHtmlText(head.title) + "</title>");
    if (!head.description.empty())
        line("<meta name=\"description\" content=\"" + EscapeHtmlText(head.description) + "\">");
    page += InlineIconLink();
    line("<style>");
    for (const PublishedListing& listing : listings)
        AppendBlock(page, listing.css);
    if (rightToLeft)
        for (const PublishedListing& listing : listings)
            page += MirroredRules(listing.css);

    // Indexes are sorted rather than the breakpoints, because breakpointCss follows the page's
    // order. Widths 480, 1024, 768 give 1, 2, 0: a 600px window matches the 1024 and 768 blocks,
    // and the 768 one, written later, wins. Equal widths keep the page's order.
    std::vector<size_t> widestFirst(breakpoints.size());
    std::iota(widestFirst.begin(), widestFirst.end(), 0);
    std::stable_sort(widestFirst.begin(), widestFirst.end(),
                     [&](size_t a, size_t b) { return breakpoints[a].maxWidth > breakpoints[b].maxWidth; });
    for (size_t at : widestFirst)
    {
        line("@media (max-width: " + std::to_string(breakpoints[at].maxWidth) + "px)");
        line("{");
        for (const PublishedListing& listing : listings)
            AppendBlock(page, listing.breakpointCss[at]);
        if (rightToLeft)
            for (const PublishedListing& listing : listings)
                page += MirroredRules(listing.breakpointCss[at]);
        line("}");
    }
    // A media query adds no specificity, so from here the layout rules also win over equally
    // specific listing rules in the breakpoint blocks.
    AppendBlock(page, layoutCss);
    page += PageStyleRules();
    page += VisitorStyleRules(ids);
    line("</style>");
    page += NoScriptOpenLists(ids);
    for (const PublishedListing& listing : listings)
        AppendBlock(page, listing.header);
    page += DisclosureScript(ids, WordsFor(head.language));
    line("</head>");
    line("<body>");
    line("<main>");
    line("<h1 class=\"tq-hidden\">" + EscapeHtmlText(head.title) + "</h1>");
    line(std::string("<div class=\"") + kPageAreaClass + "\">");
    for (const PublishedListing& listing : listings)
    {
        line("<section id=\"tq_" + listing.id + "\" aria-label=\"" + EscapeHtmlText(listing.label) + "\">");
        if (cached)
            page += CachedListingText({listing.id, listing.folder, listing.html});
        else
            AppendBlock(page, listing.html);
        line("</section>");
    }
    line("</div>");
    line("</main>");
    line("</body>");
    line("</html>");
    if (!cached)
        return std::string(kPublishedPageMark) + CompressionPrologue() + page;
    // The version covers the store's own code too, so a page published by another brindle never
    // takes entries written in another form.
    page += PageCacheEpilogue();
    // The version cannot be part of the text it is hashed from, so the prologue is built twice:
    // first without a version, for the hash, then with the result.
    return std::string(kPublishedPageMark) +
           PageCachePrologue(TextHash(PageCachePrologue("", stored) + page), stored) + page;
}
