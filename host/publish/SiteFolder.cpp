#include "SiteFolder.h"

#include "host/base/HostError.h"
#include "host/document/DocumentFile.h"
#include "host/listing/SettingValues.h"

#include <cstdio>
#include <filesystem>

namespace
{
std::filesystem::path DocumentFolder(const std::string& documentPath)
{
    std::filesystem::path folder = std::filesystem::path(documentPath).parent_path();
    return folder.empty() ? "." : folder;
}

// Absolute and without "." or ".." names or a trailing "/".
std::filesystem::path Normal(const std::filesystem::path& path)
{
    std::filesystem::path normal = std::filesystem::absolute(path).lexically_normal();
    return normal.has_filename() || normal == normal.root_path() ? normal : normal.parent_path();
}
} // namespace

std::string SiteFolderOf(const std::string& documentPath, const PageDocument& document)
{
    std::filesystem::path folder = DocumentFolder(documentPath);
    if (document.site.empty())
        return folder.string();
    return (folder / document.site).lexically_normal().string();
}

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
    return Normal(site) == Normal(given) || std::filesystem::equivalent(site, given, error);
}

bool RememberSiteFolder(const std::string& documentPath, const std::string& folder)
{
    try
    {
        if (IsSiteFolder(documentPath, LoadPageDocument(documentPath), folder))
            return false;
        std::string stored = StoredSiteFolder(documentPath, folder);
        LockedPageDocument locked(documentPath);
        if (IsSiteFolder(documentPath, locked.document, folder))
            return false;
        locked.document.site = stored;
        locked.Save();
        return true;
    }
    catch (const HostError& fault)
    {
        std::fprintf(stderr, "brindle: warning: %s; %s is not remembered as the page's site folder\n",
                     fault.what(), EscapeControlCharacters(folder).c_str());
        return false;
    }
}

std::string DescribeNewSiteFolder(const std::string& documentPath, const std::string& folder)
{
    return "site folder of " + EscapeControlCharacters(documentPath) + " is now " +
           EscapeControlCharacters(folder);
}
