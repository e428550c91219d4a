// Documents edited by several commands at once, reached through links, with long names, and
// files that are not what they seem.
#include "HostFixture.h"

#include "support/ChildProcess.h"

#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Starts every command at once, then waits for all of them; their exit codes in order.
std::vector<int> RunAtOnce(const std::vector<std::vector<std::string>>& commands)
{
    std::vector<std::unique_ptr<ChildProcess>> children;
    for (const std::vector<std::string>& arguments : commands)
    {
        ChildProcess::Options options;
        options.arguments = {BrindlePath()};
        options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
        children.push_back(std::make_unique<ChildProcess>(options));
    }
    // Waiting starts only after the last child exists; a wait in the loop above would run the
    // commands one after another and no two would ever compete for the document.
    std::vector<int> codes;
    for (auto& child : children)
        codes.push_back(child->Wait());
    return codes;
}

// Counts the lines of text that begin with start. For "listing a\nlisting b\n" the position goes
// 0, 10, 20 and stops at the size, giving 2.
size_t CountLines(const std::string& text, const std::string& start)
{
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1)
    {
        count += text.compare(at, start.size(), start) == 0;
        // After a last line without a newline, find would give npos, and npos + 1 wraps to 0: the
        // loop would start over and never end.
        if (text.find('\n', at) == std::string::npos)
            break;
    }
    return count;
}
} // namespace

TEST_F(HostTest, CommandsChangingOneDocumentAtOnceLoseNoChange)
{
    std::string page = NewPage();
    // Each command sets a different key, so a save built on an outdated copy of the document shows
    // up as a key that is missing from the final listing of settings.
    const std::vector<std::string> settings = {
        "folder=./a/",
        "file-types=png",
        "target=_self",
        "expand-tree=0",
        "font-family=Verdana",
        "font-size=12",
        "folder-color=#010101",
        "background-color=#020202",
        "file-color=#030303",
        "folder-icon-color=#040404",
        "file-icon-color=#050505",
        "line-color=#060606",
        "border-color=#070707",
        "border-width=3",
        "folder-style=italic",
        "file-style=bold",
        "overflow=hidden",
        "folder-icon=folder-o",
        "file-icon=file-o",
    };
    std::vector<std::vector<std::string>> sets;
    for (const std::string& setting : settings)
        sets.push_back({"set", page, setting});
    EXPECT_EQ(RunAtOnce(sets), std::vector<int>(settings.size(), 0));
    std::string shown = RunBrindle({"show", page}).out;
    // The newline ties the match to the end of the value, so "font-size=12" is not found in
    // "font-size=120".
    for (const std::string& setting : settings)
        EXPECT_NE(shown.find(setting + "\n"), std::string::npos) << setting;

    std::vector<std::vector<std::string>> adds;
    for (int i = 1; i <= 20; ++i)
        adds.push_back({"add", page, "--id", "added" + std::to_string(i)});
    EXPECT_EQ(RunAtOnce(adds), std::vector<int>(20, 0));
    std::string document = Read(page);
    // The 20 added listings and the one the new page starts with.
    EXPECT_EQ(CountLines(document, "listing "), 21u);
    // The space after the number keeps "added1" from matching "added10" to "added19".
    for (int i = 1; i <= 20; ++i)
        EXPECT_NE(document.find("listing added" + std::to_string(i) + " "), std::string::npos) << i;
    // Neither the saves nor whatever keeps them apart may leave a further file in the document's
    // folder.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"page.brindle"});
}

TEST_F(HostTest, SavingThroughASymbolicLinkChangesTheDocumentItLeadsTo)
{
    std::string page = NewPage();
    std::filesystem::create_directory(Path("links"));
    // A relative target counts from the link's own folder, not from the working directory, so this
    // leads from links/ up to the page.
    std::filesystem::create_symlink("../page.brindle", Path("links/relative.brindle"));
    // This link leads to the other link, so a save through it has to follow two steps to reach the
    // page.
    std::filesystem::create_symlink(Path("links/relative.brindle"), Path("chained.brindle"));

    int fontSize = 11;
    for (const std::string& link : {Path("links/relative.brindle"), Path("chained.brindle")})
    {
        SCOPED_TRACE(link);
        std::string before = Read(page);
        // The size goes to 12 and then 13, so each save changes the document and the comparison
        // with the text before it means something.
        ProgramRun run = RunBrindle({"set", link, "font-size=" + std::to_string(++fontSize)});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_NE(Read(page), before);
        // Renaming a new file onto the link's own path would put a regular file in the link's
        // place and leave the page as it was.
        EXPECT_TRUE(std::filesystem::is_symlink(link));
    }
    // Checked again after the save through the chain, which must not have replaced the link in its
    // middle either.
    EXPECT_TRUE(std::filesystem::is_symlink(Path("links/relative.brindle")));
    EXPECT_EQ(RunBrindle({"show", Path("chained.brindle")}).out, RunBrindle({"show", page}).out);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"chained.brindle", "links", "page.brindle"}));

    // A link to a document that is not there yet is not created through.
    std::filesystem::create_symlink(Path("missing.brindle"), Path("dangling.brindle"));
    ProgramRun run = RunBrindle({"new", Path("dangling.brindle")});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "brindle: " + Path("dangling.brindle") + " already exists\n");
}

TEST_F(HostTest, ADocumentNamedAtTheNameLimitIsSaved)
{
    // The ending ".brindle" takes 8 bytes, so 247 letters make a name of exactly 255, the longest
    // most Linux file systems allow. A temporary name made by lengthening the document's name
    // would not fit.
    std::string page = Path(std::string(255 - 8, 'p') + ".brindle");
    ProgramRun run = RunBrindle({"new", page});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    run = RunBrindle({"set", page, "font-size=14"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(RunBrindle({"show", page}).out.find("\nfont-size=14\n"), std::string::npos);
    EXPECT_EQ(FolderEntries().size(), 1u);
}

TEST_F(HostTest, ListingIdentifiersThatDifferOnlyInCaseAreRefused)
{
    std::string page = NewPage();
    ASSERT_EQ(RunBrindle({"add", page, "--id", "Docs"}).exitStatus, 0);
    std::string before = Read(page);
    // The first two clash with the "Docs" added above, the last with the "listing1" that a new
    // page holds.
    for (std::string id : {"docs", "DOCS", "LISTING1"})
    {
        ProgramRun run = RunBrindle({"add", page, "--id", id});
        std::string existing = id == "LISTING1" ? "listing1" : "Docs";
        EXPECT_EQ(run.exitStatus, 1) << id;
        EXPECT_EQ(run.err, "brindle: " + page + " already has a listing '" + existing + "'; '" + id +
                               "' differs from it only in case, and PHP function names ignore case, so the "
                               "published page could not hold both\n");
    }
    // A refused add leaves the document the same byte for byte.
    EXPECT_EQ(Read(page), before);

    // A document written before the rule still opens, but is not published.
    std::string old = Path("old.brindle");
    // Written directly, since the add command would refuse the second identifier.
    Write(old, PageText({{"A", StoredSettings().Record()}, {"a", StoredSettings().Record()}}));
    // Selecting a listing goes by exact case, which is what lets the remove command named in the
    // message below pick one of the two.
    EXPECT_EQ(RunBrindle({"show", old, "--listing", "a"}).exitStatus, 0);
    ProgramRun run = RunBrindle({"publish", old, "--out", Path("site")});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err,
              "brindle: " + old +
                  ": the listings 'A' and 'a' differ only in case; PHP function names ignore case, so "
                  "the published page would fail (remove one with 'brindle remove " +
                  old + " --listing a')\n");
    // The refusal comes before the output folder is created.
    EXPECT_FALSE(Exists(Path("site")));
}

TEST_F(HostTest, OnlyRegularFilesOfTheirKindsSizeAreRead)
{
    std::string page = NewPage();
    // Opening a pipe that has no writer normally blocks, so a command that opened it like a file
    // could hang here instead of reporting an error.
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0644), 0);
    // 16 MiB is 16777216 bytes; one more is the smallest size over the limit.
    Write(Path("big.record"), std::string((16u << 20) + 1, '\0'));
    struct Case
    {
        std::vector<std::string> command;
        // Without the "brindle: " in front and the newline at the end, which the loop adds.
        std::string message;
    } cases[] = {
        {{"import", Path("new.brindle"), Path("fifo")},
         "cannot read " + Path("fifo") + ": not a regular file"},
        {{"import", Path("new.brindle"), "/dev/zero"}, "cannot read /dev/zero: not a regular file"},
        {{"import", Path("new.brindle"), Path("big.record")},
         "cannot read " + Path("big.record") + ": larger than 16 MiB, the most a settings record may hold"},
        {{"show", Path("fifo")}, "cannot read " + Path("fifo") + ": not a regular file"},
        {{"set", Path("fifo"), "font-size=1"}, "cannot read " + Path("fifo") + ": not a regular file"},
        {{"show", "/dev/zero"}, "cannot read /dev/zero: not a regular file"},
    };
    for (const Case& c : cases)
    {
        ProgramRun run = RunBrindle(c.command);
        EXPECT_EQ(run.exitStatus, 1) << c.command[0];
        EXPECT_EQ(run.err, "brindle: " + c.message + "\n");
    }
    // None of the failed imports may leave a document behind.
    EXPECT_FALSE(Exists(Path("new.brindle")));
}
