// brindle properties: the listing's own property sheet, as the editor opens it.
#include "Commands.h"
#include "HostError.h"
#include "HostedListing.h"
#include "IconFontFiles.h"
#include "PageHost.h"

#include <cstdlib>

void RunProperties(const CommandLine& line)
{
    auto isSet = [](const char* name)
    {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
        throw HostError("'properties' needs a display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // The host has no window of its own to give: the sheet is a window of its own. The icon pickers
    // draw with the icon fonts, so their files are made drawable first.
    EditListing(line,
                [](const Host& host, HostedListing& listing)
                {
                    AddIconFontFiles(listing.Object(), host.Members());
                    listing.Object().Properties(nullptr);
                });
}
