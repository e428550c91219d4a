/*
 * Works out which folder a document's page is published into, whether that folder may be used on
 * the document's word, and how a new choice is written back. Reading and storing mirror each
 * other: SiteFolderOf joins the stored path to the document's folder, and StoredSiteFolder finds
 * the path that leads back to the same place. Refusals are judged on the real path with links
 * resolved, while storing works on the path as written. Remembering a target compares first, so a
 * publish to the usual place leaves the document untouched.
 */
#include "SiteFolder.h"

#include "host/base/HostError.h"
#include "host/document/DocumentFile.h"
#include "host/listing/SettingValues.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace
{
// A bare file name has an empty parent path, which stands for the working folder and becomes "."
// so that later joins and comparisons have a folder to work on.
std::filesystem::path DocumentFolder(const std::string& documentPath)
{
    std::filesystem::path folder = std::filesystem::path(documentPath).parent_path();
    return folder.empty() ? "." : folder;
}

// Absolute and without "." or ".." names or a trailing "/".
std::filesystem::path Normal(const std::filesystem::path& path)
{
    std::filesystem::path normal = std::filesystem::absolute(path).lexically_normal();
    // A trailing slash shows as a missing file name: /w/site/ becomes /w/site, so both spellings
    // compare equal. The root has no file name either and must stay as it is.
    return normal.has_filename() || normal == normal.root_path() ? normal : normal.parent_path();
}

// Folders whose whole tree belongs to the system: programs, settings, devices, the kernel's views,
// the administrator's home, and the parts of /var that hold the system's own data.
constexpr std::array<std::string_view, 21> kSystemTrees = {
    "/bin",     "/boot",    "/dev",       "/etc",       "/lib",      "/lib32",       "/lib64",
    "/libx32",  "/proc",    "/root",      "/run",       "/sbin",     "/sys",         "/usr",
    "/var/lib", "/var/log", "/var/cache", "/var/spool", "/var/mail", "/var/backups", "/var/run"};
// Folders that hold others' folders: a site may lie inside them (/var/www, /srv/site), never be them.
constexpr std::array<std::string_view, 6> kSystemFolders = {"/home", "/var", "/srv",
                                                            "/opt",  "/mnt", "/media"};

// Resolves links in the part of the path that exists and keeps the rest by name, so a folder not
// yet created can be judged too. If resolving fails, the absolute path is used.
std::filesystem::path RealPath(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    std::filesystem::path real = std::filesystem::weakly_canonical(absolute, error);
    return Normal(error ? absolute : real);
}

// folder must already have gone through RealPath, as the homes are compared in that form. Just the
// home folder itself matches, not the folders inside it.
bool IsHomeFolder(const std::filesystem::path& folder)
{
    std::vector<std::string> homes;
    if (const char* home = std::getenv("HOME"); home && *home)
        homes.emplace_back(home);
    // HOME may be unset or point elsewhere, so the home in the user database counts as well.
    if (const passwd* user = getpwuid(geteuid()); user && user->pw_dir)
        homes.emplace_back(user->pw_dir);
    for (const std::string& home : homes)
        if (RealPath(home) == folder)
            return true;
    return false;
}
} // namespace

std::string SiteFolderRefusal(const std::string& folder)
{
    // An empty folder means the working folder.
    const std::filesystem::path real = RealPath(folder.empty() ? "." : folder);
    const std::string text = real.string();
    if (real == real.root_path())
        return "the root folder";
    // Asked before the system trees, so an administrator whose home is /root is told of the home
    // folder.
    if (IsHomeFolder(real))
        return "your home folder";
    // The slash test stops a match in the middle of a name: /etc/nginx is refused as /etc, but
    // /etcetera is not.
    for (std::string_view tree : kSystemTrees)
        if (text == tree || (text.starts_with(tree) && text[tree.size()] == '/'))
            return "the system folder " + std::string(tree);
    // Compared whole, so /var is refused here while /var/www passes.
    for (std::string_view system : kSystemFolders)
        if (text == system)
            return "the system folder " + text;
    // Walks down from the root and stops at the outermost name with a leading dot.
    // /home/u/.ssh/keys gives "inside the hidden folder /home/u/.ssh", and /home/u/.ssh itself
    // "the hidden folder /home/u/.ssh". Names "." and ".." cannot turn up, as RealPath has removed
    // them.
    std::filesystem::path reached = real.root_path();
    for (const std::filesystem::path& name : real.relative_path())
    {
        reached /= name;
        if (name.string().starts_with('.'))
            return (reached == real ? "the hidden folder " : "inside the hidden folder ") + reached.string();
    }
    return {};
}

// Returns the folder as SiteFolderOf spells it; the resolved path serves just for the judgement.
// verb goes into the message twice, so it must be a bare verb such as publish.
std::string TrustedSiteFolderOf(const std::string& documentPath, const PageDocument& document,
                                const std::string& verb, const std::string& deliberately)
{
    std::string folder = SiteFolderOf(documentPath, document);
    std::string refusal = SiteFolderRefusal(folder);
    if (refusal.empty())
        return folder;
    std::string named = document.site.empty() ? "lies in " + folder + ", its site folder by default,"
                                              : "names " + folder + " as its site folder,";
    throw HostError(documentPath + " " + named + " which is " + refusal + "; brindle does not " + verb +
                    " there on a document's word. To " + verb + " there deliberately, " + deliberately);
}

std::string SiteFolderOf(const std::string& documentPath, const PageDocument& document)
{
    std::filesystem::path folder = DocumentFolder(documentPath);
    if (document.site.empty())
        return folder.string();
    // Joining with an absolute site drops the document's folder. Otherwise docs and ../site give
    // site, which is still relative to the working folder if the document's path was.
    return (folder / document.site).lexically_normal().string();
}

// With /w as working folder and the document in /w/docs, site is stored as ../site, /w/docs/out as
// out, and /srv/x as it stands. The document's own folder is stored as an empty string, which
// SiteFolderOf reads back as that folder.
std::string StoredSiteFolder(const std::string& documentPath, const std::string& folder)
{
    if (folder.find_first_of("\r\n") != std::string::npos)
        throw HostError("the site folder '" + EscapeControlCharacters(folder) +
                        "' holds a line break, which a page document cannot store");
    std::filesystem::path site = Normal(folder.empty() ? "." : folder);
    std::filesystem::path documentFolder = Normal(DocumentFolder(documentPath));
    if (site == documentFolder)
        return "";
    std::filesystem::path relative = site.lexically_relative(documentFolder);
    // A relative path that starts with ".." climbs out of the document's folder; any other stays
    // within it.
    bool inside = !relative.empty() && *relative.begin() != "..";
    if (std::filesystem::path(folder).is_relative() || inside)
        return relative.string();
    return site.string();
}

bool IsSiteFolder(const std::string& documentPath, const PageDocument& document, const std::string& folder)
{
    const std::filesystem::path site = SiteFolderOf(documentPath, document);
    const std::filesystem::path given = folder.empty() ? "." : folder;
    std::error_code error;
    // The comparison by name also works for folders that do not exist yet; equivalent sees through
    // links but needs both to exist, and a failure counts as different.
    return Normal(site) == Normal(given) || std::filesystem::equivalent(site, given, error);
}

bool RememberPublishTarget(const std::string& documentPath, const std::optional<std::string>& folder,
                           const std::optional<std::string>& page)
{
    try
    {
        // The default name is stored as none, so documents stay as older versions wrote them.
        std::optional<std::string> name;
        // No value means that no page was given and the stored name stays; an empty string means
        // the default name was chosen.
        if (page)
            name = *page == kDefaultPageFileName ? std::string() : *page;
        // The site folder however written is no change: a relative one stays relative.
        auto newSite = [&](const PageDocument& document)
        { return folder && !IsSiteFolder(documentPath, document, *folder); };
        // A first look without the lock, so that nothing is written when neither value changes.
        PageDocument stored = LoadPageDocument(documentPath);
        if (!newSite(stored) && (!name || *name == stored.page))
            return false;
        std::optional<std::string> site;
        // Worked out before locking, so a folder that cannot be stored throws before the document
        // is opened for change.
        if (folder)
            site = StoredSiteFolder(documentPath, *folder);
        LockedPageDocument locked(documentPath);
        // Asked again of the locked document, as another process may have changed it since the
        // first look. site has a value whenever this is true, because newSite requires folder.
        const bool siteChanged = newSite(locked.document);
        if (siteChanged)
            locked.document.site = *site;
        locked.document.page = name.value_or(locked.document.page);
        locked.Save();
        // A changed page name alone is saved too but gives false, since callers announce just a
        // new site folder.
        return siteChanged;
    }
    catch (const HostError& fault)
    {
        // HostError ends here as a warning; other exceptions pass on to the caller.
        std::string what = folder && page ? *folder + " and " + *page +
                                                " are not remembered as the page's site folder and file name"
                           : folder ? *folder + " is not remembered as the page's site folder"
                                    : page.value_or("") + " is not remembered as the page's file name";
        std::fprintf(stderr, "brindle: warning: %s; %s\n", fault.what(),
                     EscapeControlCharacters(what).c_str());
        return false;
    }
}

std::string DescribeNewSiteFolder(const std::string& documentPath, const std::string& folder)
{
    return "site folder of " + EscapeControlCharacters(documentPath) + " is now " +
           EscapeControlCharacters(folder);
}
