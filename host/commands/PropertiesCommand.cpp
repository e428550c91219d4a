// brindle properties: the listing's own property sheet, as the editor opens it.
#include "Commands.h"
#include "DrawingCommands.h"
#include "host/base/HostError.h"
#include "host/listing/Host.h"
#include "host/listing/HostedListing.h"

void RunProperties(const CommandLine& line)
{
    // Opened here, so that a display that cannot be opened fails the command instead of leaving
    // the sheet unshown. The module's sheet shows its windows on this backend.
    const std::unique_ptr<CWindowBackend> toolkit = OpenToolkitBackend();
    if (!toolkit)
        throw HostError("cannot open the display (is DISPLAY set?)");
    // The host has no window of its own to give: the sheet is a window of its own. The icon pickers
    // draw with the icon fonts, so their files are made drawable first.
    EditListing(line,
                [](const Host& host, HostedListing& listing)
                {
                    AddIconFontFiles(listing.Object(), host.Members());
                    listing.Object().Properties(nullptr);
                });
}
