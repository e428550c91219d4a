// brindle properties: the listing's own property sheet, as the editor opens it.
#include "Commands.h"
#include "DrawingCommands.h"
#include "host/core/DisplayFault.h"
#include "host/core/DocumentFile.h"
#include "host/core/HostedListing.h"
#include "host/core/PageHost.h"

void RunProperties(const CommandLine& line)
{
    // The document, the listing and the breakpoint are checked first, so that a fault in them is
    // reported as such, also where no display can be opened.
    const std::string& path = line.operands[0];
    PageDocument document = LoadPageDocument(path);
    FindListing(document, path, line);
    RequireBreakpoint(document, path, ParseBreakpoint(line));
    // Opened here, so that a display that cannot be opened fails the command instead of leaving
    // the sheet unshown. The module's sheet shows its windows on this backend.
    const std::unique_ptr<CWindowBackend> toolkit = OpenToolkitBackend();
    if (!toolkit)
        throw DisplayFault();
    // The host has no window of its own to give: the sheet is a window of its own. The icon pickers
    // draw with the icon fonts, so their files are made drawable first.
    EditListing(line,
                [](const Host& host, HostedListing& listing)
                {
                    AddIconFontFiles(listing.Object(), host.Members());
                    listing.Object().Properties(nullptr);
                });
}
