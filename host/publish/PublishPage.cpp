#include "PublishPage.h"

#include "FolderWriter.h"
#include "OwnFiles.h"
#include "PageComposition.h"
#include "PageLayoutCss.h"
#include "PublishReport.h"
#include "host/base/HostError.h"
#include "host/document/DocumentFile.h"
#include "host/listing/Host.h"
#include "host/listing/IconFontList.h"
#include "host/listing/SettingRules.h"

#include <filesystem>
#include <set>

namespace
{
// Resource names are plain file names looked up in the host's font folders; anything with a
// path in it could reach outside those folders or outside the published folder, so it is not
// published, nor a name with a line break, which the list of publish's files cannot hold. The
// files to copy.
std::vector<ResourceCopy> FindResources(const CStringArray& resources, const HostEnvironment& environment,
                                        const PublishWarnings& warn)
{
    std::vector<ResourceCopy> found;
    for (const CString& resource : resources)
    {
        std::string name = resource.ToUtf8();
        if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\\r\n") != std::string::npos)
        {
            warn("resource '" + name + "' is not a file name; not published");
            continue;
        }
        std::string source;
        for (const std::string& candidate : {environment.fontAwesomeFolder, environment.fontLibraryFolder})
        {
            std::error_code error;
            if (std::filesystem::is_regular_file(candidate + name, error))
            {
                source = candidate + name;
                break;
            }
        }
        if (source.empty())
        {
            warn("resource '" + name + "' is in neither " + environment.fontAwesomeFolder + " nor " +
                 environment.fontLibraryFolder + "; not published");
            continue;
        }
        found.push_back({name, ReadFileBytes(source, kResourceFile)});
    }
    return found;
}
} // namespace

std::vector<std::string> PublishPage(Host& host, const std::string& path, PageDocument& document,
                                     const std::string& folder, const PublishWarnings& warn,
                                     const std::string& servedFrom)
{
    // Documents written before such pairs were refused may still hold one.
    if (auto [first, second] = FindIdentifiersDifferingInCase(document); first)
        throw HostError(path + ": the listings '" + first->id + "' and '" + second->id +
                        "' differ only in case; PHP function names ignore case, so the published page "
                        "would fail (remove one with 'brindle remove " +
                        path + " --listing " + second->id + "')");
    // Checked before any work and its warnings, and again once the folder is locked.
    const std::string pageName = PageFileNameOf(document);
    RequireOwnPageOrNone(folder, pageName, path);
    OpenedListings listings = OpenListings(host, path, document, std::nullopt);

    std::vector<SIZE> minimumSizes;
    for (auto& [stored, hosted] : listings)
    {
        minimumSizes.emplace_back();
        hosted->Object().GetMinimumSize(minimumSizes.back().cx, minimumSizes.back().cy);
    }
    std::vector<PublishedLayout> layouts = PublishedLayouts(document, minimumSizes);

    // The files to copy beside the page, checked before the warnings about the listings as well.
    CStringArray resources;
    for (auto& [stored, hosted] : listings)
        hosted->Object().IncludeResource(resources);
    const std::vector<ResourceCopy> copies = FindResources(resources, host.Environment(), warn);
    PlanResourceWrites(folder, copies);

    std::vector<PublishedListing> published;
    std::set<CString> iconFonts;
    for (size_t index = 0; index < listings.size(); ++index)
    {
        HostedListing* hosted = listings[index].second.get();
        CTesseraExtension& object = hosted->Object();
        if (iconFonts.insert(object.m_strIconFont).second)
            WarnAboutUnreadableIconFontFiles(object, host.Members(), object.m_strIconFont, warn);
        const ListingPlace& place = layouts.front().places[index].second;
        hosted->Move({place.left, place.top, place.right, place.bottom});
        const std::string& label = document.listings[index].label;
        PublishedListing texts{hosted->Id(),
                               label.empty() ? hosted->Id() : label,
                               hosted->Published(object.GetHtml(u"")),
                               hosted->Published(object.GetCSS()),
                               {},
                               {},
                               {}};
        // GetHtml has turned the folder's backslashes into slashes; the walker lists it without its
        // trailing ones.
        texts.folder = object.m_strFolder.ToUtf8();
        texts.folder.erase(texts.folder.find_last_not_of('/') + 1);
        for (const PageBreakpoint& breakpoint : document.breakpoints)
            texts.breakpointCss.push_back(
                hosted->Published(object.GetBreakPointCSS(0, 0, breakpoint.index, 0)));
        texts.header = hosted->Published(object.GetHeaderHtml());
        published.push_back(std::move(texts));
        WarnAboutListingFolder(hosted->Id(), object.m_strFolder.ToUtf8(),
                               servedFrom.empty() ? folder : servedFrom, warn);
        // Such values are refused when set, but a document may hold them from before.
        for (const std::string& fault : FindHeldFaults(object, host.Members()))
            warn("listing '" + hosted->Id() + "': " + fault);
        WarnAboutReadability(hosted->Id(), object, document.breakpoints, warn);
    }

    std::vector<std::string> written = {pageName};
    for (const ResourceCopy& copy : copies)
        written.push_back(copy.name);
    FolderWriter target(folder);
    RequireOwnPageOrNone(folder, pageName, path);
    const ResourceWrites writes = PlanResourceWrites(folder, copies);
    const PageHead head{document.title.empty() ? std::filesystem::path(path).stem().string() : document.title,
                        document.description, document.language};
    target.Write(pageName, ComposePublishedPage(head, document.breakpoints, published,
                                                ComposeLayoutCss(layouts), document.cache));
    for (const ResourceCopy* copy : writes.copies)
        target.Write(copy->name, copy->bytes);
    // Last, so that a publish stopped midway leaves copies that either hold the bytes to publish or
    // are still listed with the bytes they hold.
    if (!writes.ownFilesList.empty())
        target.Write(kOwnFilesListName, writes.ownFilesList);
    return written;
}
