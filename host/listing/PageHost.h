// The module and environment a command gives its objects, and the listings of a page opened as
// objects from their records.
#pragma once

#include "HostedListing.h"
#include "host/base/HostError.h"
#include "host/commands/CommandLine.h"
#include "host/document/PageDocument.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The module and the environment each object is given, from the command line's options.
class Host
{
public:
    explicit Host(const CommandLine& line);

    std::unique_ptr<HostedListing> Open(const std::string& id, const std::vector<BYTE>* record,
                                        const std::string& source)
    {
        return std::make_unique<HostedListing>(m_module, m_environment, id, record, source);
    }
    const HostEnvironment& Environment() const { return m_environment; }
    const ExportedMembers& Members() const { return m_module.members; }
    // The module's own texts and toolbar picture, for the studio's toolbar.
    ExtensionModule& Module() { return m_module; }

private:
    ExtensionModule m_module;
    HostEnvironment m_environment;
};

using OpenedListings = std::vector<std::pair<PageListing*, std::unique_ptr<HostedListing>>>;

// The faults of naming what a page does not hold; each lists what the page holds instead.
HostError NoSuchListing(const PageDocument& document, const std::string& path, const std::string& id);
HostError NoSuchBreakpoint(const PageDocument& document, const std::string& path, int index);

// The listing --listing names, or the page's first; throws NoSuchListing.
PageListing& FindListing(PageDocument& document, const std::string& path, const CommandLine& line);

// Every listing of the document, or only the one --listing names when oneListing is given.
OpenedListings OpenListings(Host& host, const std::string& path, PageDocument& document,
                            const CommandLine* oneListing);

// Stores every opened object into the document; true when a record differs from the one it was
// loaded from. Only commands that change settings save: the others leave the document as it is,
// even where the object changed its own copy (GetHtml turns the folder's backslashes into
// slashes, and does so again at every call).
bool StoreListings(OpenedListings& listings);
