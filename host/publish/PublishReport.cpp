/*
 * Words the report of a finished publish and looks for settings that would leave the page listing
 * nothing, linking to files out of reach or exposing its document. The two folder checks make
 * their paths absolute, resolve links and compare them name by name. Findings go to the caller's
 * warn callback and no result is returned. The filesystem queries report through an error_code, so
 * a path that cannot be examined raises no filesystem exception there.
 */
#include "PublishReport.h"

#include "ReadabilityWarnings.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

// written must hold at least the page, as its first entry is read unchecked. With {index.php,
// a.woff, b.ttf} and folder out this gives "Published out/index.php and 2 files it needs: a.woff,
// b.ttf".
std::string DescribePublished(const std::string& folder, const std::vector<std::string>& written)
{
    std::string text = "Published " + folder + "/" + written.front();
    if (written.size() > 1)
    {
        text += " and " + std::to_string(written.size() - 1) + (written.size() == 2 ? " file" : " files") +
                " it needs:";
        for (size_t i = 1; i < written.size(); ++i)
            text += (i == 1 ? " " : ", ") + written[i];
    }
    return text + "\n";
}

namespace
{
// Whether path lies under root; both absolute, links resolved, "." and ".." removed.
bool LiesUnder(const std::filesystem::path& path, const std::filesystem::path& root)
{
    // Whole names are compared, so /srv/site2 does not count as under /srv/site. The second test
    // makes root itself not count either.
    auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end() && pathAt != path.end();
}
} // namespace

void WarnAboutListingFolder(const std::string& id, const std::string& listingFolder,
                            const std::string& publishFolder, const PublishWarnings& warn)
{
    namespace fs = std::filesystem;
    // The page's script reads the folder with slashes for backslashes.
    std::string folder = listingFolder;
    std::replace(folder.begin(), folder.end(), '\\', '/');
    std::error_code error;
    fs::path root = fs::weakly_canonical(fs::absolute(publishFolder, error), error);
    // An absolute folder replaces root in this join, and ".." names and links are resolved, so
    // target is where the folder really leads.
    fs::path target = fs::weakly_canonical(root / folder, error);
    auto [rootEnd, targetAt] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    std::string problem;
    // An absolute folder is reported even when it lies inside the published one, because its link
    // would start at the root of the web site instead of beside the page.
    if (folder.starts_with('/') || rootEnd != root.end())
    {
        // The page's links are the folder's path and the file's name, as URL paths under the page.
        std::string link = folder;
        while (link.ends_with('/'))
            link.pop_back();
        // For ../pics/ the link is ../pics and the suggested setting folder=./pics/. A folder such
        // as / or .. leaves no usable name, hence the stand-by below.
        std::string name = fs::path(link).filename().string();
        if (name.empty() || name == "." || name == "..")
            name = "files";
        problem = "lies outside " + publishFolder +
                  ": the page lists its files, but a visitor's click on one " +
                  "gets 404 Not Found, as its link (" + link +
                  "/FILE) leads out of this site; put the files " + "in a folder inside " + publishFolder +
                  " and set folder to its path from there, such as " + "folder=./" + name + "/";
    }
    else if (!fs::is_directory(target, error))
        problem = "is not a folder in " + publishFolder + " yet: the page lists nothing until it is";
    if (!problem.empty())
        warn("listing '" + id + "': folder '" + listingFolder + "' " + problem);
}

void WarnAboutDocumentInFolder(const std::string& documentPath, const std::string& publishFolder,
                               const PublishWarnings& warn)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path root = fs::weakly_canonical(fs::absolute(publishFolder, error), error);
    fs::path document = fs::absolute(documentPath, error);
    // Where its name lies, and where the file lies when the name is a link.
    fs::path place = fs::weakly_canonical(document.parent_path(), error) / document.filename();
    // Both places matter: a link inside the published folder to a document elsewhere is caught by
    // place, and a link elsewhere to a document inside it by file.
    fs::path file = fs::weakly_canonical(document, error);
    if (LiesUnder(place, root) || LiesUnder(file, root))
        warn("the page document " + documentPath + " lies inside " + publishFolder +
             ": a web server serving that folder may hand it out to visitors; keep it outside");
}

void WarnAboutReadability(const std::string& id, CTesseraExtension& object,
                          const std::vector<PageBreakpoint>& breakpoints, const PublishWarnings& warn)
{
    // The messages already name the listing, so they are passed on unchanged. The object is not
    // const because the check loads breakpoints into it for a while.
    for (const std::string& warning : ReadabilityWarnings(id, object, breakpoints))
        warn(warning);
}
