/*
 * Words the summary of a finished publish and warns on standard error about a listing folder the
 * published page could not use. The warning only prints; file system errors go into an error code.
 */
#include "PublishReport.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

std::string DescribePublished(const std::string& folder, const std::vector<std::string>& written)
{
    // The list must hold at least one name. "index.php", "a.css" and "b.js" in "out" give
    // "Published out/index.php and 2 files it needs: a.css, b.js".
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

void WarnAboutListingFolder(const std::string& id, const std::string& listingFolder,
                            const std::string& publishFolder)
{
    namespace fs = std::filesystem;
    // The page's script reads the folder with slashes for backslashes.
    std::string folder = listingFolder;
    std::replace(folder.begin(), folder.end(), '\\', '/');
    std::error_code error;
    // weakly_canonical resolves links and ".." as far as the path exists, so a folder not made yet
    // can still be compared.
    fs::path root = fs::weakly_canonical(fs::absolute(publishFolder, error), error);
    fs::path target = fs::weakly_canonical(root / folder, error);
    // Compares whole path components: "/srv/www2" does not count as inside "/srv/www".
    auto [rootEnd, targetAt] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    std::string problem;
    if (folder.starts_with('/') || rootEnd != root.end())
        problem = "lies outside " + publishFolder +
                  ": the web server does not serve its files, so the page's links to them would fail";
    else if (!fs::is_directory(target, error))
        problem = "is not a folder in " + publishFolder + " yet: the page lists nothing until it is";
    if (!problem.empty())
        std::fputs(
            ("brindle: warning: listing '" + id + "': folder '" + listingFolder + "' " + problem + "\n")
                .c_str(),
            stderr);
}
