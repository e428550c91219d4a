// The site folder a document remembers: set by new --site and publish --out, used by publish
// without --out unless it is no folder to publish into on a document's word; documents that never
// had one stay as they are.
#include "HostFixture.h"

#include "host/document/DocumentFile.h"
#include "host/publish/SiteFolder.h"

#include <filesystem>
#include <iterator>

TEST_F(HostTest, PublishUsesTheDocumentsSiteFolderAndPublishOutRemembersIt)
{
    // Without a site line the page goes beside its document, and the document is left alone.
    const std::string page = NewPage();
    const std::string written = Read(page);
    ProgramRun run = RunBrindle({"publish", page});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
              "Published " + std::filesystem::path(page).parent_path().string() +
                  "/index.php and 1 file it needs: fontawesome-webfont.ttf");
    EXPECT_TRUE(Exists(Path("index.php")));
    EXPECT_EQ(Read(page), written);

    // Publishing elsewhere makes that folder the site, stored relative to the document.
    ASSERT_EQ(RunBrindle({"publish", page, "--out", Path("site")}).exitStatus, 0);
    EXPECT_EQ(Read(page), "brindle-page 1\nsite site\n" + written.substr(written.find('\n') + 1));
    std::filesystem::remove(Path("site/index.php"));
    run = RunBrindle({"publish", page});
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
              "Published " + Path("site") + "/index.php and 1 file it needs: fontawesome-webfont.ttf");
    EXPECT_TRUE(Exists(Path("site/index.php")));

    // Back to the document's own folder: the line goes, and the document is as it was written.
    ASSERT_EQ(RunBrindle({"publish", page, "--out", Path("")}).exitStatus, 0);
    EXPECT_EQ(Read(page), written);
}

TEST_F(HostTest, NewSiteStoresTheFolderRelativeToTheDocumentUnlessAbsoluteOutsideIt)
{
    std::filesystem::create_directories(Path("docs"));
    const struct
    {
        std::string site, stored;
    } cases[] = {
        {"public", "../public"},
        {"docs/public", "public"},
        {Path("docs/public"), "public"},
        {"/srv/www", "/srv/www"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.site);
        std::filesystem::remove(Path("docs/page.brindle"));
        ProgramRun run =
            RunBrindle({"new", "docs/page.brindle", "--site", c.site}, {.workingFolder = Path("")});
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        const std::string text = Read(Path("docs/page.brindle"));
        EXPECT_EQ(text.substr(0, text.find("\nbreakpoint")), "brindle-page 1\nsite " + c.stored);
    }

    ProgramRun run = RunBrindle({"new", Path("other.brindle"), "--site", "line\nbreak"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "brindle: the site folder 'line\\x0Abreak' holds a line break, which a page document "
                       "cannot store\n");
    EXPECT_FALSE(Exists(Path("other.brindle")));
}

// publish --out says when it records a new site folder, and only then; the site folder given
// another way (absolute for a stored relative one, with a trailing slash) leaves the document alone.
TEST_F(HostTest, PublishOutSaysWhenTheSiteFolderChanges)
{
    std::filesystem::create_directories(Path("docs"));
    ASSERT_EQ(
        RunBrindle({"new", "docs/page.brindle", "--site", "site"}, {.workingFolder = Path("")}).exitStatus,
        0);
    const std::string page = Path("docs/page.brindle");
    const struct
    {
        std::string out;
        std::string said; // empty: nothing
        std::string stored;
    } cases[] = {
        {"site", "", "../site"},
        {Path("site"), "", "../site"},
        {"site/", "", "../site"},
        {"docs/../site", "", "../site"},
        {"public", "site folder of docs/page.brindle is now public", "../public"},
        {"public", "", "../public"},
        {Path("docs"), "site folder of docs/page.brindle is now " + Path("docs"), ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.out);
        ProgramRun run =
            RunBrindle({"publish", "docs/page.brindle", "--out", c.out}, {.workingFolder = Path("")});
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        const size_t said = run.out.find("site folder of");
        EXPECT_EQ(said == std::string::npos ? "" : run.out.substr(said, run.out.find('\n', said) - said),
                  c.said);
        const std::string text = Read(page);
        EXPECT_EQ(text.substr(0, text.find("\nbreakpoint")),
                  c.stored.empty() ? "brindle-page 1" : "brindle-page 1\nsite " + c.stored);
    }
    EXPECT_EQ(RunBrindle({"publish", page}).out.find("site folder of"), std::string::npos);
}

// A site folder a document names is only a suggestion: a document from elsewhere naming the root
// folder, the home folder, a system folder or a hidden folder (also through a link, or by lying in
// one) makes neither publish nor serve write or serve there. The folder given with --out is the
// user's own choice.
TEST_F(HostTest, ADocumentsSiteFolderIsRefusedWhereNoDocumentShouldAimAndOutTakesItDeliberately)
{
    WriteFile(Path(".keys/id_rsa"), "the private key");
    WriteFile(Path("home/notes.txt"), "notes");
    std::filesystem::create_directory_symlink(".keys", Path("keys"));
    const struct
    {
        std::string document, site, refusal;
    } cases[] = {
        {"downloads/page.brindle", "../.keys", "the hidden folder " + Path(".keys")},
        {"downloads/page.brindle", "../keys/", "the hidden folder " + Path(".keys")},
        {"downloads/page.brindle", "/", "the root folder"},
        {"downloads/page.brindle", "/etc", "the system folder /etc"},
        {"downloads/page.brindle", "/usr/share/doc", "the system folder /usr"},
        {"downloads/page.brindle", "/var", "the system folder /var"},
        {"downloads/page.brindle", "../home", "your home folder"},
        {".cache/mail/page.brindle", "", "inside the hidden folder " + Path(".cache")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.document + " site " + c.site);
        const std::string page = Path(c.document);
        std::filesystem::remove_all(std::filesystem::path(page).parent_path());
        std::filesystem::create_directories(std::filesystem::path(page).parent_path());
        ASSERT_EQ(RunBrindle({"new", page}).exitStatus, 0);
        if (!c.site.empty())
            Write(page, "brindle-page 1\nsite " + c.site + "\n" + Read(page).substr(15));
        const std::string folder = SiteFolderOf(page, LoadPageDocument(page));
        for (const std::string command : {"publish", "serve"})
        {
            ProgramRun run = RunProgram("env", {"HOME=" + Path("home"), BrindlePath(), command, page});
            EXPECT_EQ(run.exitStatus, 1);
            const std::string named = c.site.empty() ? "lies in " + folder + ", its site folder by default,"
                                                     : "names " + folder + " as its site folder,";
            EXPECT_EQ(run.err, "brindle: " + page + " " + named + " which is " + c.refusal +
                                   "; brindle does not " + command + " there on a document's word. To " +
                                   command + " there deliberately, give the folder yourself: brindle " +
                                   command + " " + page + " --out " + folder +
                                   (command == "serve" ? " (which publishes the page there first)" : "") +
                                   "\n");
            EXPECT_EQ(run.out, "");
        }
    }
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{".cache", ".keys", "downloads", "home", "keys"}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path(".keys")), {}), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("home")), {}), 1);

    // Given by the user, the same folder is taken.
    const std::string page = Path("downloads/page.brindle");
    ProgramRun run = RunBrindle({"publish", page, "--out", Path(".keys")});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(Exists(Path(".keys/index.php")));
}
