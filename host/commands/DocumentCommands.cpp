// brindle new, add and import: a page document made, or a listing added to one.
#include "Commands.h"

#include "host/base/HostError.h"
#include "host/base/Numbers.h"
#include "host/document/DocumentFile.h"
#include "host/listing/HostedListing.h"
#include "host/listing/SettingNames.h"
#include "host/listing/SettingRules.h"
#include "host/publish/ReadabilityWarnings.h"
#include "host/publish/SiteFolder.h"

#include <memory>
#include <sys/stat.h>

namespace
{
// The fallback passes through the same identifier check as a value from --id. It runs before the
// callers open a host or touch the document, so a bad identifier costs nothing.
std::string NewListingId(const CommandLine& line, const char* fallback)
{
    std::string id = line.Value("id").value_or(fallback);
    if (std::string fault = ListingIdentifierFault(id); !fault.empty())
        throw HostError(fault);
    return id;
}

// lstat looks at the path itself and doesn't follow a symbolic link, so a link whose target is
// gone still counts as an existing file and is refused.
void RequireNoFile(const std::string& path)
{
    struct stat file = {};
    if (lstat(path.c_str(), &file) == 0)
        throw HostError(path + " already exists");
}

// Adds a listing after the page's others, refusing an identifier the page holds already, also
// one that differs only in case: the published page defines a PHP function per listing, and PHP
// function names ignore case.
void AddListing(PageDocument& document, const std::string& path, const std::string& id,
                std::vector<BYTE> record)
{
    if (document.FindListing(id))
        throw HostError(path + " already has a listing '" + id + "'");
    // An exact match has already thrown, so a hit here differs in case alone: 'Listing1' is
    // refused on a page that holds 'listing1'.
    if (const PageListing* other = document.FindListingIgnoringCase(id))
        throw HostError(path + " already has a listing '" + other->id + "'; '" + id +
                        "' differs from it only in case, and PHP function names ignore case, so the "
                        "published page could not hold both");
    // RunNew and RunAdd set the label through listings.back() right after this call, so the new
    // listing has to go last.
    document.listings.push_back({id, std::move(record)});
}

// A listing with the module's default settings, but for text colours that pass the contrast check.
std::vector<BYTE> NewListingRecord(Host& host, const std::string& id, const std::string& path)
{
    // With no record to read, the listing opens on its defaults. The colours are changed on the
    // live object first, so that Store writes them into the record.
    std::unique_ptr<HostedListing> listing = host.Open(id, nullptr, path);
    GiveReadableColours(listing->Object());
    return listing->Store();
}

// Widths in pixels above 0, each narrower than the one before, so breakpoint 0 is the widest.
std::vector<int> ParseBreakpointWidths(const std::string& list)
{
    // "1200,800" gives the fields "1200" and "800" and returns {1200, 800}. After a trailing
    // comma, start equals the list's length, which substr accepts, so the empty last field is
    // checked like the others.
    std::vector<int> widths;
    size_t start = 0;
    for (;;)
    {
        size_t comma = list.find(',', start);
        std::string field =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::optional<int> width = ParseInt32(field);
        if (!width || *width <= 0)
            throw UsageError("--breakpoints: '" + field + "' is not a width in pixels above 0");
        // Equal widths are refused too: "800,800" fails at the second field.
        if (!widths.empty() && *width >= widths.back())
            throw UsageError("--breakpoints: the widths go from the widest to the narrowest, each narrower "
                             "than the one before");
        widths.push_back(*width);
        if (comma == std::string::npos)
            return widths;
        start = comma + 1;
    }
}
} // namespace

// Options are parsed and the path checked before the host is made, and saving comes last, so an
// error in any earlier step leaves no new document behind.
void RunNew(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    std::string id = NewListingId(line, kDefaultListingId);
    std::optional<std::string> widths = line.Value("breakpoints");
    PageDocument document = widths ? PageDocument::New(ParseBreakpointWidths(*widths)) : PageDocument::New();
    if (std::optional<std::string> site = line.Value("site"))
        document.site = StoredSiteFolder(path, *site);
    TakePageTexts(line, document);
    std::string label = PageTextOption(line, "label").value_or("");
    RequireNoFile(path);
    Host host(HostOptionsOf(line));
    AddListing(document, path, id, NewListingRecord(host, id, path));
    document.listings.back().label = label;
    SaveNewPageDocument(path, document);
}

void RunAdd(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    if (!line.Has("id"))
        throw UsageError("'add' needs --id ID");
    std::string id = NewListingId(line, "");
    std::string label = PageTextOption(line, "label").value_or("");
    Host host(HostOptionsOf(line));
    LockedPageDocument locked(path);
    // The record is built before AddListing looks for a duplicate. A refused identifier throws
    // past Save, so the addition is not saved.
    AddListing(locked.document, path, id, NewListingRecord(host, id, path));
    locked.document.listings.back().label = label;
    locked.Save();
}

// The record file is opened as a listing and checked, and the page gets what Store writes from
// that listing, not the bytes as read. The page itself starts from the defaults, with no label
// set.
void RunImport(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    const std::string& recordPath = line.operands[1];
    std::string id = NewListingId(line, kDefaultListingId);
    RequireNoFile(path);
    std::string bytes = ReadFileBytes(recordPath, kSettingsRecordFile);
    std::vector<BYTE> record(bytes.begin(), bytes.end());
    Host host(HostOptionsOf(line));
    PageDocument document = PageDocument::New();
    std::unique_ptr<HostedListing> listing = host.Open(id, &record, recordPath);
    RequirePlainFontFamily(listing->Object().m_strFontFamily, recordPath);
    // Range faults are gathered so that one run reports them all, each on its own line behind the
    // record's path, with no line break after the last.
    std::string faults;
    for (const std::string& fault : FindRangeFaults(listing->Object(), host.Members()))
        faults += (faults.empty() ? "" : "\n") + recordPath + ": " + fault;
    if (!faults.empty())
        throw HostError(faults);
    AddListing(document, path, id, listing->Store());
    SaveNewPageDocument(path, document);
}
