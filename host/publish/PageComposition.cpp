#include "PageComposition.h"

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

std::string ComposePublishedPage(const std::string& title, const std::string& language,
                                 const std::vector<PageBreakpoint>& breakpoints,
                                 const std::vector<PublishedListing>& listings, const std::string& layoutCss)
{
    std::vector<std::string> ids;
    for (const PublishedListing& listing : listings)
        ids.push_back(listing.id);
    std::string page = std::string(kPublishedPageMark) + CompressionPrologue();
    auto line = [&](const std::string& text) { page += text + kEol; };
    line("<!DOCTYPE html>");
    line("<html lang=\"" + EscapeHtmlText(language) + "\">");
    line("<head>");
    line("<meta charset=\"utf-8\">");
    line("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
    line("<title>" + EscapeHtmlText(title) + "</title>");
    page += InlineIconLink();
    line("<style>");
    for (const PublishedListing& listing : listings)
        AppendBlock(page, listing.css);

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
        line("}");
    }
    AppendBlock(page, layoutCss);
    page += VisitorStyleRules(ids);
    line("</style>");
    page += NoScriptOpenLists(ids);
    for (const PublishedListing& listing : listings)
        AppendBlock(page, listing.header);
    page += DisclosureScript(ids);
    line("</head>");
    line("<body>");
    line(std::string("<div class=\"") + kPageAreaClass + "\">");
    for (const PublishedListing& listing : listings)
    {
        line("<div id=\"tq_" + listing.id + "\">");
        AppendBlock(page, listing.html);
        line("</div>");
    }
    line("</div>");
    line("</body>");
    line("</html>");
    return page;
}
