#include "PublishPage.h"

#include "FolderWriter.h"
#include "PageComposition.h"
#include "PageLayoutCss.h"
#include "PublishReport.h"
#include "host/base/FileDescriptor.h"
#include "host/base/HostError.h"
#include "host/document/DocumentFile.h"
#include "host/listing/Host.h"
#include "host/listing/IconFontList.h"
#include "host/listing/SettingRules.h"
#include "host/listing/SettingValues.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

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
// What lies at path, a regular file, when it is not a page publish wrote: "a file brindle did not
// write (it begins "<html>")"; empty for one of publish's own pages.
std::string ForeignFile(const std::string& path)
{
    FileDescriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Fd() < 0)
        throw HostError("cannot read " + path + ": " + std::strerror(errno));
    constexpr size_t kShown = 60;
    std::string start(std::max(kPublishedPageMark.size(), kShown), '\0');
    ssize_t got = pread(file.Fd(), start.data(), start.size(), 0);
    if (got < 0)
        throw HostError("cannot read " + path + ": " + std::strerror(errno));
    start.resize(static_cast<size_t>(got));
    if (start.starts_with(kPublishedPageMark))
        return {};
    if (start.empty())
        return "an empty file brindle did not write";
    std::string firstLine = start.substr(0, std::min(start.find_first_of("\r\n"), kShown));
    return "a file brindle did not write (it begins \"" + EscapeControlCharacters(firstLine) + "\")";
}

// Throws HostError unless folder/name is missing or a page publish wrote: the site's own page,
// the page document itself, a link or anything else a user put there is never replaced.
void RequireOwnPageOrNone(const std::string& folder, const std::string& name, const std::string& documentPath)
{
    const std::string path = folder + "/" + name;
    struct stat named = {}, target = {}, document = {};
    if (lstat(path.c_str(), &named) != 0)
    {
        if (errno == ENOENT)
            return;
        throw HostError("cannot publish " + path + ": " + std::strerror(errno));
    }
    std::string there;
    // Moving the document away would not help it: it is published elsewhere instead.
    std::string otherwise = "move " + name + " away";
    if (stat(path.c_str(), &target) == 0 && stat(documentPath.c_str(), &document) == 0 &&
        target.st_dev == document.st_dev && target.st_ino == document.st_ino)
    {
        there = "the page document " + documentPath + " itself";
        otherwise = "into another folder with --out DIR";
    }
    else if (S_ISLNK(named.st_mode))
        there = "a symbolic link brindle did not make";
    else if (S_ISDIR(named.st_mode))
        there = "a folder";
    else if (!S_ISREG(named.st_mode))
        there = "neither a file nor a folder";
    else if ((there = ForeignFile(path)).empty())
        return;
    throw HostError("cannot publish into " + folder + ": " + path + " is " + there +
                    ", which publish never replaces; nothing was changed. To go on, publish the page as "
                    "another file with --page NAME (such as 'brindle publish " +
                    documentPath + " --page files.php'), or " + otherwise);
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
    std::vector<std::string> written = {pageName};
    for (const auto& [name, source] : copies)
        written.push_back(name);
    FolderWriter target(folder);
    RequireOwnPageOrNone(folder, pageName, path);
    std::string title = std::filesystem::path(path).stem().string();
    target.Write(pageName, ComposePublishedPage(title, document.language, document.breakpoints, published,
                                                ComposeLayoutCss(layouts)));
    for (const auto& [name, source] : copies)
        target.Write(name, ReadFileBytes(source, kResourceFile));
    return written;
}
