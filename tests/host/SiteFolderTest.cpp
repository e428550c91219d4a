/*
 * Checks the two conversions between a site folder as the user gives it and the text a page
 * document keeps for it. StoredSiteFolder turns the first into the second, and SiteFolderOf
 * resolves the stored text against the document's folder again.
 */
#include "host/publish/SiteFolder.h"
#include "host/base/HostError.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(SiteFolderTest, AFolderIsStoredRelativeToTheDocumentWhenGivenSoOrInsideItsFolder)
{
    // The last row pairs a bare document name with an absolute folder, which match only through
    // the working folder.
    const std::string cwd = std::filesystem::current_path().string();
    const struct
    {
        std::string document, folder, stored;
    } cases[] = {
        {"/p/doc/page.brindle", "/p/doc", ""},
        {"/p/doc/page.brindle", "/p/doc/", ""},
        {"/p/doc/page.brindle", "/p/doc/site", "site"},
        {"/p/doc/page.brindle", "/p/doc/./a/../site/", "site"},
        {"/p/doc/page.brindle", "/p/other", "/p/other"},
        {"/p/doc/page.brindle", "/srv/www", "/srv/www"},
        // Relative to the working folder as given, stored relative to the document.
        {"doc/page.brindle", "doc", ""},
        {"doc/page.brindle", "doc/site", "site"},
        {"doc/page.brindle", "site", "../site"},
        {"doc/page.brindle", ".", ".."},
        {"page.brindle", "", ""},
        {"page.brindle", cwd + "/public", "public"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.document + " " + c.folder);
        // With doc/page.brindle, the folder "site" lies beside doc, so it is stored as "../site";
        // an absolute folder outside the document's folder stays absolute.
        EXPECT_EQ(StoredSiteFolder(c.document, c.folder), c.stored);
    }
    // The document file keeps the site on one line, which a line break in the name would split.
    EXPECT_THROW(StoredSiteFolder("page.brindle", "site\nname"), HostError);
    EXPECT_THROW(StoredSiteFolder("page.brindle", "site\r"), HostError);
}

TEST(SiteFolderTest, TheStoredFolderIsTakenFromTheDocumentsFolder)
{
    const struct
    {
        std::string document, stored, folder;
    } cases[] = {
        {"/p/doc/page.brindle", "", "/p/doc"},
        {"/p/doc/page.brindle", "site", "/p/doc/site"},
        {"/p/doc/page.brindle", "../my site", "/p/my site"},
        {"/p/doc/page.brindle", "/srv/www", "/srv/www"},
        {"page.brindle", "", "."},
        {"page.brindle", "site", "site"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.document + " " + c.stored);
        PageDocument document;
        document.site = c.stored;
        // An empty stored folder means the document's own, given as "." when the document's path
        // names none.
        EXPECT_EQ(SiteFolderOf(c.document, document), c.folder);
    }
}
