#include "PublishPage.h"

#include "FolderWriter.h"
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
// published. The files to copy, by name.
std::vector<std::pair<std::string, std::string>>
FindResources(const CStringArray& resources, const HostEnvironment& environment, const PublishWarnings& warn)
{
    std::vector<std::pair<std::string, std::string>> found;
    for (const CString& resource : resources)
    {
        std::string name = resource.ToUtf8();
        if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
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
        found.emplace_back(name, source);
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
    OpenedListings listings = OpenListings(host, path, document, std::nullopt);

    std::vector<SIZE> minimumSizes;
    for (auto& [stored, hosted] : listings)
    {
        minimumSizes.emplace_back();
        hosted->Object().GetMinimumSize(minimumSizes.back().cx, minimumSizes.back().cy);
    }
    std::vector<PublishedLayout> layouts = PublishedLayouts(document, minimumSizes);

    std::vector<PublishedListing> published;
    CStringArray resources;
    std::set<CString> iconFonts;
    for (size_t index = 0; index < listings.size(); ++index)
    {
        HostedListing* hosted = listings[index].second.get();
        CTesseraExtension& object = hosted->Object();
        if (iconFonts.insert(object.m_strIconFont).second)
            WarnAboutUnreadableIconFontFiles(object, host.Members(), object.m_strIconFont, warn);
        const ListingPlace& place = layouts.front().places[index].second;
        hosted->Move({place.left, place.top, place.right, place.bottom});
        PublishedListing texts{
            hosted->Id(), hosted->Published(object.GetHtml(u"")), hosted->Published(object.GetCSS()), {}, {}};
        for (const PageBreakpoint& breakpoint : document.breakpoints)
            texts.breakpointCss.push_back(
                hosted->Published(object.GetBreakPointCSS(0, 0, breakpoint.index, 0)));
        texts.header = hosted->Published(object.GetHeaderHtml());
        object.IncludeResource(resources);
        published.push_back(std::move(texts));
        WarnAboutListingFolder(hosted->Id(), object.m_strFolder.ToUtf8(),
                               servedFrom.empty() ? folder : servedFrom, warn);
        // Such values are refused when set, but a document may hold them from before.
        for (const std::string& fault : CheckSettings(object, host.Members(), nullptr).refused)
            warn("listing '" + hosted->Id() + "': " + fault);
        WarnAboutReadability(hosted->Id(), object, document.breakpoints, warn);
    }

    std::vector<std::pair<std::string, std::string>> copies =
        FindResources(resources, host.Environment(), warn);
    std::vector<std::string> written = {"index.php"};
    for (const auto& [name, source] : copies)
        written.push_back(name);
    FolderWriter target(folder);
    std::string title = std::filesystem::path(path).stem().string();
    target.Write("index.php", ComposePublishedPage(title, document.language, document.breakpoints, published,
                                                   ComposeLayoutCss(layouts)));
    for (const auto& [name, source] : copies)
        target.Write(name, ReadFileBytes(source, kResourceFile));
    return written;
}
