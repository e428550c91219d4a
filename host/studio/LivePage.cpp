#include "LivePage.h"

#include "host/base/HostError.h"
#include "host/publish/PublishReport.h"
#include "host/serve/ServedSite.h"

#include <cstdio>

namespace
{
// A JavaScript string literal that holds the text whatever it is: all but letters, digits and a
// few safe marks as \uXXXX escapes (identifiers are UTF-8; bytes above 0x7F pass as they are,
// since a script's text is UTF-8 too).
std::string JsString(const std::string& text)
{
    std::string literal = "\"";
    for (unsigned char ch : text)
    {
        if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_' ||
            ch == '-' || ch >= 0x80)
            literal += static_cast<char>(ch);
        else
        {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", ch);
            literal += escaped;
        }
    }
    return literal + "\"";
}

PageDocument WithoutPlaces(PageDocument document)
{
    for (PageListing& listing : document.listings)
    {
        listing.place.reset();
        listing.breakpointPlaces.clear();
    }
    return document;
}
} // namespace

std::optional<std::string> WhyNotLive(StudioPage& page)
{
    // The folder the page would be served over, as Open in browser serves it.
    std::string site;
    try
    {
        site = AbsoluteSiteFolder(page.TrustedSiteFolder());
    }
    catch (const HostError& refused)
    {
        return std::string(refused.what());
    }
    for (size_t index = 0; index < page.ListingCount(); ++index)
    {
        HostedListing& listing = page.Listing(index);
        std::optional<std::string> problem;
        WarnAboutListingFolder(listing.Id(), listing.Object().m_strFolder.ToUtf8(), site,
                               [&](const std::string& warning) { problem = warning; });
        if (problem)
            return problem;
    }
    return std::nullopt;
}

bool DifferInPlacesOnly(const PageDocument& a, const PageDocument& b)
{
    return WithoutPlaces(a) == WithoutPlaces(b);
}

std::string PlaceWrapperScript(const std::string& id, const RECT& place)
{
    auto px = [](long value) { return JsString(std::to_string(value) + "px"); };
    return "(function () { var box = document.getElementById(" + JsString("tq_" + id) +
           "); if (!box) return; box.style.left = " + px(place.left) + "; box.style.top = " + px(place.top) +
           "; box.style.width = " + px(place.right - place.left) +
           "; box.style.height = " + px(place.bottom - place.top) + "; })();";
}

// Per wrapper, one digit per list in the order of the page: 1 open, 0 closed. A listing whose tree
// changed meanwhile (another number of lists) opens as the page opens it.
const char kFolderStatesScript[] = R"JS(JSON.stringify(Object.fromEntries(
    [...document.querySelectorAll('.tq-page > *')].map(box => [box.id,
        [...box.querySelectorAll('li > ul')].map(list => list.classList.contains('open') ? '1' : '0').join('')]))))JS";

std::string RestoreFoldersScript(const std::string& states)
{
    return "(function () { var states = JSON.parse(" + JsString(states) +
           "); Object.keys(states).forEach(function (id) { var box = document.getElementById(id); "
           "if (!box) return; var lists = box.querySelectorAll('li > ul'); "
           "if (lists.length !== states[id].length) return; "
           "lists.forEach(function (list, i) { list.classList.toggle('open', states[id][i] === '1'); }); "
           "}); })();";
}

bool ScrollsInPage(const CTesseraExtension& object)
{
    constexpr int kScroll = 2, kAuto = 3;
    return object.m_nOverflow == kScroll || object.m_nOverflow == kAuto;
}

std::string ScrollBoxScript(POINT point, int dx, int dy)
{
    return "(function () { var at = document.elementFromPoint(" + std::to_string(point.x) +
           " - window.scrollX, " + std::to_string(point.y) +
           " - window.scrollY); var box = at && at.closest('.tq-page > *'); if (box) box.scrollBy(" +
           std::to_string(dx) + ", " + std::to_string(dy) + "); })();";
}

std::string ClickFolderScript(POINT point)
{
    // A folder's link is followed by its list (the page's own script toggles the list on the link's
    // click); a press beside the link on the folder's row counts too.
    return "(function () { var at = document.elementFromPoint(" + std::to_string(point.x) +
           " - window.scrollX, " + std::to_string(point.y) +
           " - window.scrollY); if (!at) return; "
           "var link = at.closest('a'); "
           "if (!link && at.matches('li.folder')) link = at.querySelector(':scope > a'); "
           "if (link && link.nextElementSibling && link.nextElementSibling.tagName === 'UL') link.click(); "
           "})();";
}
