// output and publish: the object's texts as the host hands them on.
#include "HostFixture.h"

#include "support/ChildProcess.h"
#include "support/PageServer.h"

#include <fcntl.h>
#include <stdlib.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

// The html kind hands the text on with its CRLF line ends and the $ID$ placeholder still in it;
// publish is what puts a listing's id there. The prefix length 23 is the 14 characters of the ul
// tag, CRLF, the 5 of the PHP opening and CRLF.
TEST_F(HostTest, OutputWritesTheObjectsTextsUnchanged)
{
    std::string page = NewPage();
    ProgramRun html = RunBrindle({"output", page, "html"});
    EXPECT_EQ(html.exitStatus, 0);
    EXPECT_EQ(html.out.substr(0, 23), "<ul id=\"$ID$\">\r\n<?php\r\n");
    EXPECT_TRUE(html.out.ends_with("?>\r\n</ul>\r\n")) << html.out;

    ProgramRun fonts = RunBrindle({"output", page, "fonts"});
    EXPECT_EQ(fonts.exitStatus, 0);
    EXPECT_EQ(fonts.out, "Arial\n");
    // A changed setting has to reach the next output through the document, since each RunBrindle
    // call is a separate run and shares nothing else with the one before.
    ASSERT_EQ(RunBrindle({"set", page, "font-family=Verdana"}).exitStatus, 0);
    EXPECT_EQ(RunBrindle({"output", page, "fonts"}).out, "Verdana\n");

    // For these kinds just a clean exit and a silent error stream are checked, not the text. Index
    // 0 is the first breakpoint and -1 the base layout, so a minus sign must be read as part of
    // the index, not as an option. The first element spells out its type because the braced ones
    // after it give the loop none to deduce.
    for (std::vector<std::string> kind : {std::vector<std::string>{"css"},
                                          {"head"},
                                          {"resources"},
                                          {"breakpoint", "0"},
                                          {"breakpoint", "-1"}})
    {
        std::vector<std::string> arguments = {"output", page};
        arguments.insert(arguments.end(), kind.begin(), kind.end());
        ProgramRun run = RunBrindle(arguments);
        EXPECT_EQ(run.exitStatus, 0) << kind[0];
        EXPECT_EQ(run.err, "") << kind[0];
    }
}

// Faults in the command line itself exit with 2 and add the help hint. An index that is a number
// but that the page lacks is a different fault, which exits with 1 and has no hint.
TEST_F(HostTest, OutputRefusesUnknownKindsAndMissingIndex)
{
    std::string page = NewPage();
    struct Case
    {
        std::vector<std::string> kind;
        std::string message;
    } cases[] = {
        {{"js"}, "unknown output kind 'js' (html, css, head, breakpoint N, resources, fonts, record)"},
        {{"breakpoint"}, "'output DOC breakpoint' needs the breakpoint index N"},
        {{"breakpoint", "x"}, "'x' is not a breakpoint index"},
        {{"css", "1"}, "unexpected operand '1'"},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> arguments = {"output", page};
        arguments.insert(arguments.end(), c.kind.begin(), c.kind.end());
        ProgramRun run = RunBrindle(arguments);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.err, "brindle: " + c.message + "\nTry 'brindle output --help'.\n");
        // Standard output must stay empty, so that a caller who redirects it to a file doesn't
        // take an error message for the output.
        EXPECT_EQ(run.out, "");
    }
}

// Runs the commands that only read, and publish, against a document without write permission, then
// compares its bytes and the folder's entries with what was there before.
TEST_F(HostTest, ReadingCommandsWorkOnAReadOnlyDocumentAndLeaveItAsItIs)
{
    // GetHtml turns the folder's backslashes into slashes in the object; the document keeps them.
    std::string page = NewPage();
    // Colours that pass, so publish has nothing to warn of.
    ASSERT_EQ(RunBrindle({"set", page, "folder=files\\docs\\", "folder-color=#767676", "file-color=#767676"})
                  .exitStatus,
              0);
    // Taken after the set above, so the folder and colours chosen there belong to the state that
    // must survive.
    const std::string before = Read(page);
    ASSERT_EQ(chmod(page.c_str(), 0444), 0);
    const std::string site = Path("site");
    ASSERT_TRUE(std::filesystem::create_directories(site + "/files/docs"));
    // The commands may run as another user, and publish must still be able to create its files in
    // this folder.
    std::filesystem::permissions(site, std::filesystem::perms::all);

    // Root may write a read-only file, so the commands then run as a user who cannot, from a copy
    // of the command's folder that this user may read (the build folder may lie in one it cannot),
    // laid out as in the build folder: lib/brindle leads to bin/.
    ScratchFolder commandFolder;
    // The effective user decides whether the permission bits of the document hold, so it is the
    // one asked for.
    const bool root = geteuid() == 0;
    if (root)
    {
        std::filesystem::copy(std::filesystem::path(BrindlePath()).parent_path(),
                              commandFolder.Path() / "bin", std::filesystem::copy_options::recursive);
        std::filesystem::create_directory(commandFolder.Path() / "lib");
        // A relative link target is resolved from the folder that holds the link, so ../bin seen
        // from lib is the copy's own bin and not the build folder's.
        std::filesystem::create_directory_symlink("../bin", commandFolder.Path() / "lib/brindle");
    }
    auto runAsReader = [&](std::vector<std::string> arguments)
    {
        if (!root)
            return RunBrindle(arguments);
        // The options of setpriv come first, then the program, then that program's own arguments.
        // With --regid, setpriv also demands a choice about supplementary groups; clearing them
        // keeps root's groups from granting access.
        arguments.insert(arguments.begin(), {"--reuid=nobody", "--regid=nogroup", "--clear-groups",
                                             (commandFolder.Path() / "bin/brindle").string()});
        return RunProgram("setpriv", arguments);
    };
    const std::vector<std::string> commands[] = {
        {"show", page},
        {"output", page, "html"},
        {"output", page, "record"},
        {"publish", page, "--out", site},
        {"fonts"},
        {"icons", "Font Awesome"},
    };
    for (const std::vector<std::string>& command : commands)
    {
        ProgramRun run = runAsReader(command);
        EXPECT_EQ(run.exitStatus, 0) << command[0] << ": " << run.err;
        // Publishing into another folder would make it the page's site folder, which a read-only
        // document cannot take: the page is published all the same.
        EXPECT_EQ(run.err, command[0] != "publish"
                               ? ""
                               : "brindle: warning: cannot write " + page + ": Permission denied; " + site +
                                     " is not remembered as the page's site folder\n")
            << command[0];
    }
    EXPECT_EQ(Read(page), before);
    // A lock, backup or temporary file left beside the document by one of the commands would show
    // up here as an extra entry.
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"page.brindle", "site"}));
    EXPECT_NE(Read(site + "/index.php").find("displayDirContents_listing1('files/docs');"),
              std::string::npos);
    // The 19 characters are the whole first line with its line end: 7 for the key and equals sign,
    // 11 for the value with both backslashes, 1 for the newline.
    EXPECT_EQ(RunBrindle({"show", page}).out.substr(0, 19), "folder=files\\docs\\\n");
}

// Checks the published text first, for its parts and their order, and then runs the page in PHP
// over real files to see what each of two listings shows.
TEST_F(HostTest, PublishedPageHoldsEveryListingAndRunsInPhp)
{
    std::string page = NewPage();
    ASSERT_EQ(RunBrindle({"add", page, "--id", "docs"}).exitStatus, 0);
    ASSERT_EQ(
        RunBrindle({"set", page, "--listing", "docs", "folder=./files/docs/", "file-types=txt"}).exitStatus,
        0);
    std::string site = Path("site");
    ProgramRun run = RunBrindle({"publish", page, "--out", site});
    ASSERT_EQ(run.exitStatus, 0) << run.err;

    std::string published = Read(site + "/index.php");
    // The mark by which publish knows the page as its own, then the compression prologue.
    EXPECT_TRUE(published.starts_with(
        "<?php // brindle-published-page: written by brindle publish, which replaces it ?>\r\n<?php\r\n"));
    EXPECT_NE(published.find("?>\r\n<!DOCTYPE html>\r\n<html lang=\"en\">\r\n"), std::string::npos);
    EXPECT_EQ(published.find("$ID$"), std::string::npos);
    EXPECT_NE(published.find("<title>page</title>\r\n"), std::string::npos);
    // Each listing's text stands between the lines that hand out its stored walk instead.
    EXPECT_NE(published.find("<section id=\"tq_listing1\" aria-label=\"listing1\">\r\n<?php if "
                             "($brindlePage->Begin('listing1')) { ?>\r\n<ul id=\"listing1\">\r\n"),
              std::string::npos);
    EXPECT_NE(published.find("<section id=\"tq_docs\" aria-label=\"docs\">\r\n<?php if "
                             "($brindlePage->Begin('docs')) { ?>\r\n<ul id=\"docs\">\r\n"),
              std::string::npos);
    // On a screen 400px wide both queries match, and among equal rules CSS lets the later one win,
    // so the 480px block must follow the 768px one. A block that is missing gives npos, the
    // largest value, and fails as the left side of a comparison.
    size_t wide = published.find("@media (max-width: 768px)\r\n{\r\n");
    size_t narrow = published.find("@media (max-width: 480px)\r\n{\r\n");
    EXPECT_LT(wide, narrow);
    EXPECT_LT(narrow, published.find("</style>\r\n"));
    EXPECT_LT(published.find("</head>\r\n<body>\r\n"), published.find("<section id=\"tq_listing1\""));
    EXPECT_LT(published.find("<section id=\"tq_listing1\""), published.find("<section id=\"tq_docs\""));
    EXPECT_TRUE(
        published.ends_with("</ul>\r\n<?php $brindlePage->End('docs'); } ?>\r\n</section>\r\n</div>\r\n</"
                            "main>\r\n</body>\r\n</html>\r\n<?php $brindlePage->Finish();\r\n"));

    // The files are made after publishing, so their names can reach the output only by the page
    // reading the folders when it runs.
    std::filesystem::create_directories(site + "/files/docs");
    Write(site + "/files/a.jpg", "jpg");
    Write(site + "/files/docs/b.txt", "txt");
    Write(site + "/files/docs/c.jpg", "jpg");
    RunOptions inSite;
    // Both index.php on the command line and the listings' relative folders are looked up from the
    // working folder.
    inSite.workingFolder = site;
    // PHP's temporary folder, where the page keeps its walks, inside the test's own.
    ProgramRun php = RunProgram("php",
                                {"-d", "display_errors=1", "-d", "error_reporting=-1", "-d",
                                 SharedTemporaryFolder(Path("php-tmp"), {}).front(), "index.php"},
                                inSite);
    EXPECT_EQ(php.exitStatus, 0) << php.out << php.err;
    std::string listed = php.out;
    // The counts cover both listings together. As c.jpg is found once here and not in the docs
    // section below, it must come from listing1, which therefore goes down into files/docs; b.txt
    // is found once and in the docs section, so listing1 leaves it out.
    EXPECT_EQ(Count(listed, ">a.jpg</a>"), 1u) << listed;
    EXPECT_EQ(Count(listed, ">c.jpg</a>"), 1u);
    EXPECT_EQ(Count(listed, ">b.txt</a>"), 1u);
    // The docs listing shows only its folder's text files.
    std::string docs = listed.substr(listed.find("<section id=\"tq_docs\""));
    EXPECT_NE(docs.find(">b.txt</a>"), std::string::npos);
    EXPECT_EQ(docs.find(">c.jpg</a>"), std::string::npos);
    // With display_errors on and every level reported, PHP prints its warnings into the page's own
    // output, which is why that is searched.
    EXPECT_EQ(php.out.find("Warning"), std::string::npos);
}

// Builds the expected folder contents from what the resources output names, so the test follows
// that list rather than repeating it.
TEST_F(HostTest, PublishCopiesTheResourcesTheListingsAskFor)
{
    std::string page = NewPage();
    std::string fonts = Path("fa");
    std::filesystem::create_directories(fonts);
    Write(fonts + "/fontawesome-webfont.ttf", "font bytes");
    std::string site = Path("site");
    ProgramRun run = RunBrindle({"publish", page, "--out", site, "--fontawesome", fonts});
    ASSERT_EQ(run.exitStatus, 0) << run.err;

    std::vector<std::string> expected = {"index.php", ".published-by-brindle"};
    std::string resources = RunBrindle({"output", page, "resources"}).out;
    // Takes one name per newline: for "a\nb\n" it reads 0 to 1, then 2 to 3, and the search from 4
    // finds nothing and ends the loop. Empty output gives no names, and text without a final
    // newline would be passed over.
    for (size_t start = 0, end; (end = resources.find('\n', start)) != std::string::npos; start = end + 1)
    {
        std::string name = resources.substr(start, end - start);
        EXPECT_EQ(Read(site + "/" + name), Read(fonts + "/" + name));
        expected.push_back(name);
    }
    std::vector<std::string> published;
    for (const auto& entry : std::filesystem::directory_iterator(site))
        published.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so both lists are sorted before they are compared.
    // Equality then catches surplus files as well as missing ones.
    std::sort(published.begin(), published.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(published, expected);
}

// The page has -1, 0 and 1, so 2 and -2 are the nearest indexes outside on either side. The set
// command must refuse them in the same words.
TEST_F(HostTest, OutputOfABreakpointThePageDoesNotHaveIsRefused)
{
    std::string page = NewPage();
    for (std::string index : {"2", "-2"})
    {
        ProgramRun output = RunBrindle({"output", page, "breakpoint", index});
        ProgramRun set = RunBrindle({"set", page, "--breakpoint", index, "font-size=9"});
        EXPECT_EQ(output.exitStatus, 1);
        EXPECT_EQ(output.err, "brindle: " + page + " has no breakpoint " + index +
                                  "; its breakpoints are: -1 (the base layout), 0 (max-width 768px), 1 "
                                  "(max-width 480px)\n");
        EXPECT_EQ(output.out, "");
        EXPECT_EQ(output.err, set.err);
    }
}

TEST_F(HostTest, PublishSaysWhatItWroteAndWarnsOfFoldersThePageCannotList)
{
    std::string page = NewPage();
    ASSERT_EQ(RunBrindle({"set", page, "folder-color=#767676", "file-color=#767676"}).exitStatus, 0);
    const std::string site = Path("site");
    std::filesystem::create_directories(site + "/files");
    std::filesystem::create_directories(Path("outside"));
    // Builds the expected warning. The link is the folder as it was set, without a trailing slash
    // and with its dots unresolved; the name is the folder proposed inside the site.
    auto outside = [&](const std::string& link, const std::string& name)
    {
        return "lies outside " + site +
               ": the page lists its files, but a visitor's click on one gets 404 Not " +
               "Found, as its link (" + link +
               "/FILE) leads out of this site; put the files in a folder inside " + site +
               " and set folder to its path from there, such as folder=./" + name + "/";
    };
    // The site folder recorded first, so that each publish below says what it wrote alone.
    ASSERT_EQ(RunBrindle({"publish", page, "--out", site}).exitStatus, 0);
    // From the site, files/../../outside goes into files, back to the site, up to the test's
    // folder and into outside, so it leaves the site although it starts within it. For a plain ..
    // there is no last name to propose, and the advice says files.
    struct Case
    {
        std::string folder;
        std::string warning; // empty: none
    } cases[] = {
        {"./files/", ""},
        {"files\\", ""},
        {"./missing/", "is not a folder in " + site + " yet: the page lists nothing until it is"},
        {"../outside/", outside("../outside", "outside")},
        {"files/../../outside", outside("files/../../outside", "outside")},
        {"/srv/", outside("/srv", "srv")},
        {"..", outside("..", "files")},
    };
    // The cases share one page and one site, each set replacing the folder of the case before. A
    // warning changes neither the exit status nor the report on standard output.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.folder);
        ASSERT_EQ(RunBrindle({"set", page, "folder=" + c.folder}).exitStatus, 0);
        ProgramRun run = RunBrindle({"publish", page, "--out", site});
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.out, "Published " + site +
                               "/index.php and 1 file it needs: fontawesome-webfont.ttf\n"
                               "To serve it: brindle serve " +
                               page + " --out " + site +
                               " (or any web server that runs PHP, such as php -S 127.0.0.1:8080 -t " + site +
                               ")\n");
        EXPECT_EQ(run.err, c.warning.empty() ? ""
                                             : "brindle: warning: listing 'listing1': folder '" + c.folder +
                                                   "' " + c.warning + "\n");
    }
}

TEST_F(HostTest, OutputOfTheRecordIsNotWrittenToATerminal)
{
    std::string page = NewPage();
    // A pseudoterminal gives the command a real terminal to detect, even when the tests run
    // without one. O_NOCTTY keeps it from becoming the test's controlling terminal.
    int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    // The other end can be opened only once access has been granted and the lock released, so
    // these two calls come before ptsname and open.
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    int screen = open(ptsname(terminal), O_RDWR | O_NOCTTY);
    ASSERT_GE(screen, 0);
    ChildProcess::Options options;
    options.arguments = {BrindlePath(), "output", page, "record"};
    options.errorPath = Path("err");
    // Descriptor 1, the command's standard output, becomes the terminal, while its errors go to a
    // file where they can be read back.
    options.descriptors = {{1, screen}};
    EXPECT_EQ(ChildProcess(options).Wait(), 1);
    close(screen);
    close(terminal);
    EXPECT_EQ(Read(Path("err")), "brindle: the record is raw bytes, not for a terminal; write it to a file: "
                                 "brindle output " +
                                     page + " record > FILE\n");
    // Into a file or a pipe it goes as ever.
    Bytes record = StoredSettings::NewListing().Record();
    // The length is passed explicitly because a record may hold zero bytes, at which a string
    // built from the pointer alone would stop.
    EXPECT_EQ(RunBrindle({"output", page, "record"}).out,
              std::string(reinterpret_cast<const char*>(record.data()), record.size()));
}
