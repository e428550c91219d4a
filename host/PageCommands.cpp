// Commands on the page as a whole: its listings and breakpoints.
#include "Commands.h"

#include "DocumentFile.h"
#include "HostError.h"
#include "PageHost.h"
#include "SettingNames.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Joins the newline to the text first, so the line goes out in one call.
void WriteLine(const std::string& text)
{
    std::fputs((text + "\n").c_str(), stdout);
}
} // namespace

void RunList(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    Host host(line);
    PageDocument document = LoadPageDocument(path);
    // The result is dereferenced unchecked, so "folder" must stay a known setting name.
    const SettingInfo& folder = *FindSetting("folder");
    for (auto& [listing, hosted] : OpenListings(host, path, document, nullptr))
        WriteLine("listing " + listing->id + " folder=" + ReadSetting(hosted->Object(), folder));
    // Breakpoints are printed from the document's own records, after the listings; no object is
    // opened for them.
    for (const PageBreakpoint& breakpoint : document.breakpoints)
        WriteLine("breakpoint " + std::to_string(breakpoint.index) +
                  " max-width=" + std::to_string(breakpoint.maxWidth) + "px");
}

void RunRemove(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    std::optional<std::string> id = line.Value("listing");
    // Checked before the document is opened, so a missing option fails without touching the page.
    if (!id)
        throw UsageError("'remove' needs --listing ID");
    LockedPageDocument locked(path);
    std::vector<PageListing>& listings = locked.document.listings;
    auto found =
        std::find_if(listings.begin(), listings.end(), [&](const PageListing& l) { return l.id == *id; });
    if (found == listings.end())
        throw HostError(path + " has no listing '" + *id + "'");
    // Tested after the search, so an unknown identifier on a page with one listing is reported as
    // unknown, not as the last one.
    if (listings.size() == 1)
        throw HostError("'" + *id + "' is the only listing of " + path + "; a page holds at least one");
    listings.erase(found);
    // Reached only when both checks have passed.
    locked.Save();
}
