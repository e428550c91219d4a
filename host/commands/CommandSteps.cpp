// What the commands share: the host's options and the listing and layout they name, the edit of one
// listing, and the run of a command. Each command drives the page objects as the host does:
// create, give the environment, load the record, act, store, delete.
#include "Commands.h"

#include "host/base/HostError.h"
#include "host/base/Numbers.h"
#include "host/document/DocumentFile.h"
#include "host/listing/HostedListing.h"
#include "host/listing/SettingRules.h"

#include <cstdio>

void WriteOut(std::string_view bytes)
{
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

HostOptions HostOptionsOf(const CommandLine& line)
{
    return {line.Value("module"), line.Value("font-library"), line.Value("fontawesome")};
}

std::string ChosenListing(const CommandLine& line)
{
    return line.Value("listing").value_or("");
}

int ParseBreakpoint(const CommandLine& line)
{
    std::optional<std::string> given = line.Value("breakpoint");
    if (!given)
        return kBaseLayout;
    std::optional<int> index = ParseInt32(*given);
    if (!index)
        throw HostError("--breakpoint: '" + *given + "' is not a whole number");
    return *index;
}

void RequireBreakpoint(const PageDocument& document, const std::string& path, int breakpoint)
{
    if (breakpoint != kBaseLayout && !document.HasBreakpoint(breakpoint))
        throw NoSuchBreakpoint(document, path, breakpoint);
}

void EditListing(const CommandLine& line, const std::function<void(const Host&, HostedListing&)>& edit,
                 const std::function<bool(PageDocument&)>& editPage)
{
    const std::string& path = line.operands[0];
    const int breakpoint = ParseBreakpoint(line);

    Host host(HostOptionsOf(line));
    LockedPageDocument locked(path);
    OpenedListings listings = OpenListings(host, path, locked.document, ChosenListing(line));
    RequireBreakpoint(locked.document, path, breakpoint);

    HostedListing& listing = *listings.front().second;
    CTesseraExtension& object = listing.Object();
    object.LoadBreakpointData(breakpoint, 0);
    const SettingsSnapshot before = TakeSettingsSnapshot(object);
    edit(host, listing);
    for (const std::string& warning : RefuseFaultySettings(object, host.Members(), before))
        std::fprintf(stderr, "brindle: warning: %s\n", warning.c_str());
    // The page is stored as the editor leaves it: back at the base layout.
    if (breakpoint != kBaseLayout)
        object.LoadBreakpointData(kBaseLayout, 0);
    bool pageChanged = editPage && editPage(locked.document);
    if (StoreListings(listings) || pageChanged)
        locked.Save();
}

void RunCommand(const CommandLine& line)
{
    line.command->run(line);
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw HostError("cannot write to standard output");
}
