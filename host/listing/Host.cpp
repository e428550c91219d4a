/*
 * Opens the listings of a page as hosted objects and writes their state back into the document.
 * OpenedPage ties the steps together: Host loads the module, the document is read, and
 * OpenListings pairs each chosen listing with its object. StoreListings later goes through the
 * same pairs, so their pointers into the document must still hold.
 */
#include "Host.h"

#include "host/base/InstallFolders.h"
#include "host/document/DocumentFile.h"

namespace
{
std::string WithTrailingSlash(const std::string& folder)
{
    return folder.ends_with('/') ? folder : folder + "/";
}

std::string ListingSource(const std::string& path, const std::string& id)
{
    return path + ": listing '" + id + "'";
}
} // namespace

Host::Host(const HostOptions& options)
    : m_module(options.module.value_or(ExtensionModule::DefaultPath())),
      m_environment{WithTrailingSlash(options.fontLibrary.value_or(ModuleFolder() + "/fontlibrary")),
                    WithTrailingSlash(options.fontAwesome.value_or(ModuleFolder() + "/fontawesome"))}
{
}

// The error is returned, not thrown, so that the caller decides where to throw it.
HostError NoSuchListing(const PageDocument& document, const std::string& path, const std::string& id)
{
    std::string ids;
    for (const PageListing& listing : document.listings)
        ids += (ids.empty() ? "" : ", ") + listing.id;
    return HostError(path + " has no listing '" + id + "'; its listings are: " + ids);
}

HostError NoSuchBreakpoint(const PageDocument& document, const std::string& path, int index)
{
    std::string indices = std::to_string(kBaseLayout) + " (the base layout)";
    for (const PageBreakpoint& breakpoint : document.breakpoints)
        indices += ", " + std::to_string(breakpoint.index) + " (max-width " +
                   std::to_string(breakpoint.maxWidth) + "px)";
    return HostError(path + " has no breakpoint " + std::to_string(index) +
                     "; its breakpoints are: " + indices);
}

// The reference leads into the document's own listing, so changes made through it reach the
// document.
PageListing& FindListing(PageDocument& document, const std::string& path, const std::string& id)
{
    if (PageListing* listing = document.FindListing(id))
        return *listing;
    throw NoSuchListing(document, path, id);
}

std::unique_ptr<HostedListing> OpenListing(Host& host, const std::string& path, const PageListing& listing)
{
    return host.Open(listing.id, &listing.record, ListingSource(path, listing.id));
}

OpenedListings OpenListings(Host& host, const std::string& path, PageDocument& document,
                            const std::optional<std::string>& oneListing)
{
    OpenedListings listings;
    if (oneListing)
    {
        PageListing& listing = FindListing(document, path, *oneListing);
        listings.emplace_back(&listing, OpenListing(host, path, listing));
        return listings;
    }
    // The loop variable is a reference because its address is kept; adding or removing listings
    // afterwards could leave these pointers dangling.
    for (PageListing& listing : document.listings)
        listings.emplace_back(&listing, OpenListing(host, path, listing));
    return listings;
}

// Members are initialised in the order the struct declares them, and each needs the ones before
// it. Destruction runs backwards, so the hosted objects go before the document and the module they
// came from.
OpenedPage::OpenedPage(const HostOptions& options, const std::string& path,
                       const std::optional<std::string>& listing)
    : host(options), document(LoadPageDocument(path)), listings(OpenListings(host, path, document, listing))
{
}

bool StoreListings(OpenedListings& listings)
{
    bool changed = false;
    for (auto& [listing, hosted] : listings)
    {
        // Store stands on its own line so that it runs for every listing, even after a change has
        // been found. The comparison has to come before the move, which replaces the old record.
        std::vector<BYTE> record = hosted->Store();
        changed = changed || record != listing->record;
        listing->record = std::move(record);
    }
    return changed;
}
