// The module and environment the host gives its objects, and the listings of a page opened as
// objects from their records.
#pragma once

#include "HostedListing.h"
#include "host/base/HostError.h"
#include "host/document/PageDocument.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Where the host finds the module and the fonts; each one left out is the one beside the command.
struct HostOptions
{
    std::optional<std::string> module;      // the module file
    std::optional<std::string> fontLibrary; // the font library folder
    std::optional<std::string> fontAwesome; // the Font Awesome folder
};

// The module and the environment each object is given.
class Host
{
public:
    explicit Host(const HostOptions& options);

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

// The listing with the identifier id, or the page's first when id is empty; throws NoSuchListing.
PageListing& FindListing(PageDocument& document, const std::string& path, const std::string& id);

// The stored listing opened as an object, named in messages as "PATH: listing 'ID'".
std::unique_ptr<HostedListing> OpenListing(Host& host, const std::string& path, const PageListing& listing);

// Every listing of the document, or only the one FindListing gives for oneListing when it is given.
OpenedListings OpenListings(Host& host, const std::string& path, PageDocument& document,
                            const std::optional<std::string>& oneListing);

// A page document read and its listings opened, the steps every command that reads a page takes:
// the host first, so that a module that cannot be loaded is told before the document.
struct OpenedPage
{
    // Reads the document at path; listing as OpenListings takes it. Throws HostError.
    OpenedPage(const HostOptions& options, const std::string& path,
               const std::optional<std::string>& listing);
    OpenedPage(const OpenedPage&) = delete;
    OpenedPage& operator=(const OpenedPage&) = delete;

    Host host;
    PageDocument document;
    // Hosted by host and pointing into document, so the page is never copied nor moved.
    OpenedListings listings;
};

// Stores every opened object into the document; true when a record differs from the one it was
// loaded from. Only commands that change settings save: the others leave the document as it is,
// even where the object changed its own copy (GetHtml turns the folder's backslashes into
// slashes, and does so again at every call).
bool StoreListings(OpenedListings& listings);
