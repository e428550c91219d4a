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

void RememberSiteFolder(const std::string& documentPath, const std::string& folder)
{
    try
    {
        std::string stored = StoredSiteFolder(documentPath, folder);
        if (stored == LoadPageDocument(documentPath).site)
            return;
        LockedPageDocument locked(documentPath);
        locked.document.site = stored;
        locked.Save();
    }
    catch (const HostError& fault)
    {
        std::fprintf(stderr, "brindle: warning: %s; %s is not remembered as the page's site folder\n",
                     fault.what(), folder.c_str());
    }
}
