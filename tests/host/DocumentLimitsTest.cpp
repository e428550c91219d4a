// Page documents as hands and other systems leave them: identifiers too long for a page, Windows
// line ends, a document put where the web server serves it.
#include "HostFixture.h"

#include <filesystem>

TEST_F(HostTest, ListingIdentifiersLongerThanAPageTakesAreRefusedWhereverTheyComeFrom)
{
    std::string page = NewPage();
    // Taken while the page holds one listing. It serves both as the proof that refusals change
    // nothing and as the text that is edited further down.
    const std::string before = Read(page);
    Write(Path("rec"), std::string(reinterpret_cast<const char*>(StoredSettings().Record().data()),
                                   StoredSettings().Record().size()));
    // One more than the limit of 64, so an off-by-one in the check would show.
    const std::string tooLong(65, 'a');
    struct Case
    {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"new", Path("new.brindle"), "--id", tooLong},
         "a listing identifier has at most 64 characters; this one has 65"},
        {{"new", Path("new.brindle"), "--id", std::string(100000, 'b')},
         "a listing identifier has at most 64 characters; this one has 100000"},
        {{"add", page, "--id", tooLong}, "a listing identifier has at most 64 characters; this one has 65"},
        {{"import", Path("new.brindle"), Path("rec"), "--id", tooLong},
         "a listing identifier has at most 64 characters; this one has 65"},
    };
    for (const Case& c : cases)
    {
        // Names the case by its command and the identifier's length; the identifier itself could
        // be 100000 characters long.
        SCOPED_TRACE(c.arguments[0] + " " + std::to_string(c.arguments.back().size()));
        ProgramRun run = RunBrindle(c.arguments);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.err, "brindle: " + c.message + "\n");
        EXPECT_FALSE(Exists(Path("new.brindle")));
        EXPECT_EQ(Read(page), before);
    }
    // The longest identifier allowed is accepted, which fixes the limit from the other side.
    ASSERT_EQ(RunBrindle({"add", page, "--id", std::string(64, 'c')}).exitStatus, 0);

    // A hand-edited document: refused as malformed at its line, and nothing is published.
    std::string edited = before;
    edited.replace(edited.find("listing1"), 8, std::string(5000000, 'd'));
    Write(page, edited);
    for (std::vector<std::string> arguments :
         {std::vector<std::string>{"show", page}, {"publish", page, "--out", Path("site")}})
    {
        ProgramRun run = RunBrindle(arguments);
        EXPECT_EQ(run.exitStatus, 1) << arguments[0];
        EXPECT_EQ(run.err, "brindle: " + page +
                               ":4: a listing identifier has at most 64 characters; this one has 5000000\n")
            << arguments[0];
    }
    EXPECT_FALSE(Exists(Path("site")));
}

TEST_F(HostTest, ADocumentSavedWithWindowsLineEndsOpensAsWithLinuxOnes)
{
    std::string page = NewPage();
    ASSERT_EQ(RunBrindle({"set", page, "font-size=12"}).exitStatus, 0);
    ASSERT_EQ(RunBrindle({"add", page, "--id", "second"}).exitStatus, 0);
    // Turns each `\n` into `\r\n`, as an editor on Windows would save the file.
    std::string windows;
    for (char ch : Read(page))
        windows += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    Write(Path("windows.brindle"), windows);

    ProgramRun run = RunBrindle({"show", Path("windows.brindle")});
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, RunBrindle({"show", page}).out);
    // Saved again, it has Linux line ends.
    for (const std::string& document : {page, Path("windows.brindle")})
        ASSERT_EQ(RunBrindle({"set", document, "--listing", "second", "font-size=9"}).exitStatus, 0);
    EXPECT_EQ(Read(Path("windows.brindle")), Read(page));
}

TEST_F(HostTest, PublishWarnsWhenTheDocumentLiesWhereTheSiteIsServed)
{
    namespace fs = std::filesystem;
    std::string page = NewPage();
    // Colours that pass, so publish warns of nothing else.
    ASSERT_EQ(RunBrindle({"set", page, "folder=./", "folder-color=#767676", "file-color=#767676"}).exitStatus,
              0);
    const std::string text = Read(page);
    const std::string site = Path("site");
    fs::create_directories(site + "/sub");
    fs::create_directories(Path("site2"));
    for (std::string name : {"site/page.brindle", "site/sub/page.brindle", "site2/page.brindle"})
        Write(Path(name), text);
    // The two links cover both directions: one lies in the site and leads to a document outside,
    // the other lies outside and leads to a document in the site. Either way the site folder gives
    // access to the document, so both must be warned about.
    fs::create_symlink("../page.brindle", site + "/link.brindle");
    fs::create_symlink("site/page.brindle", Path("into-site.brindle"));
    // `site2` begins with the same letters as `site` but is a different folder, so comparing paths
    // as plain text would warn wrongly. `site/sub/../` is the site itself and must be resolved
    // before comparing. The last case has relative names on both sides.
    struct Case
    {
        std::string document;
        std::string folder;
        bool warned;
    } cases[] = {
        {Path("page.brindle"), site, false},
        {Path("site2/page.brindle"), site, false},
        {Path("site/page.brindle"), site, true},
        {Path("site/sub/page.brindle"), site, true},
        {Path("site/link.brindle"), site, true},
        {Path("into-site.brindle"), site, true},
        {Path("site/sub/page.brindle"), site + "/sub/../", true},
        {"page.brindle", ".", true},
    };
    RunOptions inScratch;
    // The relative names `page.brindle` and `.` of the last case are resolved from this folder.
    inScratch.workingFolder = Path("");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.document + " into " + c.folder);
        ProgramRun run = RunBrindle({"publish", c.document, "--out", c.folder}, inScratch);
        // The warning does not stop publishing; the status stays 0.
        EXPECT_EQ(run.exitStatus, 0);
        // The message repeats both paths as they were typed, not as resolved: `site/sub/../`
        // appears just so.
        EXPECT_EQ(run.err, c.warned ? "brindle: warning: the page document " + c.document + " lies inside " +
                                          c.folder +
                                          ": a web server serving that folder may hand it out to visitors; "
                                          "keep it outside\n"
                                    : "");
    }
}
