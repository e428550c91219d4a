// Publish, serve and saves touch no file of the user's; killed at any moment, they leave nothing a
// web server hands out as a page's source, and the next write of the same kind removes what they
// left.
#include "HostFixture.h"

#include "host/serve/LoopbackPhpServer.h"
#include "support/ChildProcess.h"
#include "support/HttpClient.h"
#include "support/PageServer.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// Every entry under folder with its type, mode, owner and content (a link's target).
std::map<std::string, std::string> Snapshot(const std::string& folder)
{
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    {
        struct stat info = {};
        lstat(entry.path().c_str(), &info);
        std::string description = std::to_string(info.st_mode) + " " + std::to_string(info.st_uid) + " ";
        if (S_ISREG(info.st_mode))
            description += ReadFile(entry.path());
        else if (S_ISLNK(info.st_mode))
            description += fs::read_symlink(entry.path()).string();
        entries[entry.path().string().substr(folder.size() + 1)] = description;
    }
    return entries;
}

std::vector<std::string> NamesStartingWith(const std::string& folder, const std::string& prefix)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix))
            names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted to give callers a fixed list to
    // compare.
    std::sort(names.begin(), names.end());
    return names;
}

// Holds a file locked as a live writer does.
class HeldFile
{
public:
    // Opened without O_TRUNC, so a file that already exists keeps its content. O_CLOEXEC keeps the
    // descriptor out of the programs the test starts; a copy there could hold the lock after this
    // object is gone.
    explicit HeldFile(const std::string& path) : m_fd(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        EXPECT_EQ(flock(m_fd, LOCK_EX), 0);
    }
    // Closing the only descriptor releases the lock.
    ~HeldFile() { close(m_fd); }
    // A copy would close the same descriptor a second time.
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

private:
    int m_fd;
};

// Runs the command until it has printed "Published", then stops it as Ctrl+C would.
void ServeBriefly(const std::vector<std::string>& arguments, const std::string& outputPath)
{
    ChildProcess::Options options;
    options.arguments = arguments;
    options.arguments.insert(options.arguments.begin(), BrindlePath());
    options.outputPath = outputPath;
    // Emptied first, so that a "Published" from an earlier run cannot end the wait and the first
    // read finds a file.
    WriteFile(outputPath, "");
    ChildProcess serve(options);
    // The wait ends when the text appears, when the command exits by itself or after 20 seconds,
    // whichever comes first.
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         std::chrono::steady_clock::now() < deadline && serve.Running();)
    {
        if (ReadFile(outputPath).find("Published ") != std::string::npos)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Read once more after the loop: this reports a timeout or an early exit, and still accepts
    // text written just before the command ended.
    EXPECT_NE(ReadFile(outputPath).find("Published "), std::string::npos);
    kill(serve.Pid(), SIGINT);
    serve.Wait();
}

// PHP's server over the folder as the same user as the command, as a site owner runs it; no router,
// so it hands out every file, hidden ones too. Its temporary folder, where the page keeps its walks,
// lies beside the site in the test's scratch folder.
class SameUserPhpServer
{
public:
    explicit SameUserPhpServer(const std::string& folder) : m_server(Options(folder)) {}
    int Port() const { return m_server.Port(); }

private:
    static LoopbackPhpServer::Options Options(const std::string& folder)
    {
        LoopbackPhpServer::Options options;
        options.program = {
            "php",
            "-d",
            "display_errors=1",
            "-d",
            "error_reporting=-1",
            "-d",
            SharedTemporaryFolder(std::filesystem::path(folder).parent_path() / "php-tmp", {}).front()};
        options.arguments = {"-t", folder};
        return options;
    }

    LoopbackPhpServer m_server;
};

std::string UrlPath(const std::string& relative)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string url;
    // The character is unsigned because isalnum is undefined for negative values, which bytes
    // above 0x7F could be. Anything outside the plain set becomes % and two hex digits: a space,
    // 0x20, gives %20. Slashes stay, as they separate the folders.
    for (unsigned char ch : relative)
        if (std::isalnum(ch) || ch == '/' || ch == '.' || ch == '-' || ch == '_')
            url += static_cast<char>(ch);
        else
            url += std::string("%") + kHex[ch >> 4] + kHex[ch & 15];
    return "/" + url;
}

// Kills the command after a random delay up to the longest, so that over many runs it is stopped at
// every step of its work.
class RandomKiller
{
public:
    explicit RandomKiller(std::chrono::microseconds longest) : m_delay(0, longest.count()) {}
    void Run(const std::vector<std::string>& arguments)
    {
        ChildProcess::Options options;
        options.arguments = arguments;
        options.arguments.insert(options.arguments.begin(), BrindlePath());
        ChildProcess command(options);
        std::this_thread::sleep_for(std::chrono::microseconds(m_delay(m_random)));
        // SIGKILL cannot be caught, so the command gets no chance to clean up after itself.
        kill(command.Pid(), SIGKILL);
        command.Wait();
    }

private:
    // Seeded afresh for each object, so the delays, and with them a failure, need not repeat from
    // run to run.
    std::mt19937 m_random{std::random_device{}()};
    std::uniform_int_distribution<long> m_delay;
};

// The command really runs and its effects remain, which callers have to allow for in what they
// read afterwards.
std::chrono::microseconds TimeOf(const std::vector<std::string>& arguments)
{
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(RunBrindle(arguments).exitStatus, 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}

constexpr int kKills = 100;
} // namespace

TEST_F(HostTest, PublishAndServeKeepEveryFileOfTheSiteByteIdentical)
{
    std::string page = NewPage();
    const std::string site = Path("site");
    // Names a site owner gives backups and versions, beside the names publish writes.
    for (std::string name : {"index.php.backup/old.php", "index.php.backup/img/logo.png", "index.php.2024v1",
                             "fontawesome-webfont.ttf.master", "index.php.a1B2c3", ".index.php.a1B2c3",
                             ".htaccess", "files/.brindle-publish-keepme/x", "files/notes.txt"})
        WriteFile(site + "/" + name, "the user's " + name);
    fs::create_symlink("index.php.2024v1", site + "/index.php.latest");
    chmod((site + "/index.php.2024v1").c_str(), 0600);
    const std::map<std::string, std::string> before = Snapshot(site);

    ProgramRun run = RunBrindle({"publish", page, "--out", site});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    std::map<std::string, std::string> after = Snapshot(site);
    for (std::string written : {"index.php", "fontawesome-webfont.ttf", ".published-by-brindle"})
        EXPECT_EQ(after.erase(written), 1u) << written;
    EXPECT_EQ(after, before);

    ServeBriefly({"serve", page, "--out", site}, Path("serve.out"));
    after = Snapshot(site);
    after.erase("index.php");
    after.erase("fontawesome-webfont.ttf");
    after.erase(".published-by-brindle");
    EXPECT_EQ(after, before);
}

// publish replaces only a page it wrote: the site's own index.php, a link there and the page
// document itself are refused with what is there and how to go on, and nothing is written.
// --page publishes as another file, which the document remembers and serve answers at "/".
TEST_F(HostTest, PublishReplacesOnlyItsOwnPageAndPageNamesAnotherFile)
{
    const std::string page = NewPage();
    const std::string site = Path("site");
    WriteFile(site + "/index.php", "<?php echo 'the home page';\n");
    WriteFile(Path("linked/index.php"), "<?php echo 'elsewhere';\n");
    const std::string ownDocument = Path("own/index.php");
    fs::create_directories(Path("own"));
    ASSERT_EQ(RunBrindle({"new", ownDocument}).exitStatus, 0);
    fs::create_directories(Path("link-site"));
    fs::create_symlink("../linked/index.php", Path("link-site/index.php"));
    const std::string moveAway = "move index.php away";
    const struct
    {
        std::string document, folder, there, otherwise;
    } cases[] = {
        {page, site, "a file brindle did not write (it begins \"<?php echo 'the home page';\")", moveAway},
        {ownDocument, Path("own"), "the page document " + ownDocument + " itself",
         "into another folder with --out DIR"},
        {page, Path("link-site"), "a symbolic link brindle did not make", moveAway},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.folder);
        const std::map<std::string, std::string> before = Snapshot(c.folder);
        const std::string document = Read(c.document);
        std::vector<std::string> arguments = {"publish", c.document};
        if (c.document == page)
            arguments.insert(arguments.end(), {"--out", c.folder});
        ProgramRun run = RunBrindle(arguments);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.err, "brindle: cannot publish into " + c.folder + ": " + c.folder + "/index.php is " +
                               c.there +
                               ", which publish never replaces; nothing was changed. To go on, publish the "
                               "page as another file with --page NAME (such as 'brindle publish " +
                               c.document + " --page files.php'), or " + c.otherwise + "\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Snapshot(c.folder), before);
        EXPECT_EQ(Read(c.document), document);
    }

    // As another file: remembered, published there again, and served at "/" beside the site's own.
    ProgramRun run = RunBrindle({"publish", page, "--out", site, "--page", "files.php"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
              "Published " + site + "/files.php and 1 file it needs: fontawesome-webfont.ttf");
    EXPECT_NE(Read(page).find("\nsite site\npage files.php\n"), std::string::npos) << Read(page);
    EXPECT_EQ(Read(site + "/index.php"), "<?php echo 'the home page';\n");
    fs::remove(site + "/files.php");
    ASSERT_EQ(RunBrindle({"publish", page}).exitStatus, 0);
    ASSERT_TRUE(Exists(site + "/files.php"));
    ASSERT_EQ(RunBrindle({"publish", page}).exitStatus, 0);
    ChildProcess::Options options;
    options.arguments = {BrindlePath(), "serve", page, "--out", site};
    options.outputPath = Path("serve.out");
    WriteFile(options.outputPath, "");
    ChildProcess serve(options);
    ServedAddress address;
    for (int wait = 0; wait < 2000 && serve.Running() && address.port == 0; ++wait)
    {
        address = FindServedAddress(ReadFile(options.outputPath));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_NE(address.port, 0);
    EXPECT_NE(HttpGet(address.port, "/", address.CookieHeader()).body.find("<ul id=\"listing1\">"),
              std::string::npos);
    EXPECT_EQ(HttpGet(address.port, "/index.php", address.CookieHeader()).body, "the home page");
    kill(serve.Pid(), SIGINT);
    EXPECT_EQ(serve.Wait(), 0);

    // Names no page may have.
    for (std::string name : {"files.html", "../files.php", "docs/files.php", ".files.php", ".php",
                             "page.brindle.php", "files php.php"})
    {
        run = RunBrindle({"publish", page, "--page", name});
        EXPECT_EQ(run.exitStatus, 2) << name;
        EXPECT_EQ(run.err.rfind("brindle: --page: the page's file name '" + name + "' ", 0), 0u) << run.err;
    }
}

// The files publish copies beside the page are replaced only when publish wrote them: a differing
// file, a link (even to the same bytes), a folder at such a name, or a list of publish's files it
// did not write, stop it before anything is written. A file with the same bytes already (a site
// published before the list) stays as it is, and a file publish listed is replaced by new bytes
// until someone else writes into it.
TEST_F(HostTest, PublishReplacesOnlyTheResourceFilesItWrote)
{
    const std::string page = NewPage();
    const std::string font = "fontawesome-webfont.ttf";
    const std::string fonts = Path("fonts");
    WriteFile(fonts + "/" + font, "font bytes, first version");
    const auto publish = [&](const std::string& site) {
        return RunBrindle({"publish", page, "--out", site, "--fontawesome", fonts});
    };
    ASSERT_EQ(publish(Path("fresh")).exitStatus, 0);
    const std::string freshFont = Path("fresh/" + font);

    const std::string fontWhy = "the page needs brindle's own file of that name";
    const struct
    {
        std::string name;
        std::function<void(const std::string&)> make;
        std::string there, why;
    } cases[] = {
        {font, [&](const std::string& path) { WriteFile(path, "the user's own font"); },
         "a file brindle did not write", fontWhy},
        {font,
         [&](const std::string& path)
         {
             fs::create_directories(fs::path(path).parent_path());
             fs::create_symlink(freshFont, path);
         },
         "a symbolic link brindle did not make", fontWhy},
        {font, [&](const std::string& path) { WriteFile(path + "/inside", "kept"); }, "a folder", fontWhy},
        {".published-by-brindle", [&](const std::string& path) { WriteFile(path, "the user's notes\n"); },
         "a file brindle did not write", "brindle lists there the files it wrote"},
    };
    int number = 0;
    for (const auto& c : cases)
    {
        const std::string site = Path("site" + std::to_string(++number));
        SCOPED_TRACE(site);
        c.make(site + "/" + c.name);
        const std::map<std::string, std::string> before = Snapshot(site);
        const std::string freshBefore = Read(freshFont);
        ProgramRun run = publish(site);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.err,
                  "brindle: cannot publish into " + site + ": " + site + "/" + c.name + " is " + c.there +
                      ", which publish never replaces; nothing was changed. To go on, move " + c.name +
                      " away (" + c.why + "), or publish into another folder with --out DIR\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Snapshot(site), before);
        EXPECT_EQ(Read(freshFont), freshBefore);
    }

    // A site published before the list: its font is the same bytes, left as it is.
    const std::string old = Path("old");
    WriteFile(old + "/" + font, "font bytes, first version");
    struct stat was = {};
    ASSERT_EQ(lstat((old + "/" + font).c_str(), &was), 0);
    for (int time = 0; time < 2; ++time)
    {
        ProgramRun run = publish(old);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
    }
    struct stat now = {};
    ASSERT_EQ(lstat((old + "/" + font).c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, was.st_ino);

    // New bytes to publish replace the listed ones, in the old site and the fresh one alike...
    WriteFile(fonts + "/" + font, "font bytes, second version");
    for (const std::string& site : {old, Path("fresh")})
    {
        ProgramRun run = publish(site);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(Read(site + "/" + font), "font bytes, second version");
    }
    // ...until the user writes into the file (into the same inode, as cp does).
    {
        std::ofstream edit(freshFont, std::ios::binary | std::ios::trunc);
        edit << "the user's edit";
    }
    WriteFile(fonts + "/" + font, "font bytes, third version");
    ProgramRun run = publish(Path("fresh"));
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.err.find(freshFont + " is a file brindle did not write"), std::string::npos) << run.err;
    EXPECT_EQ(Read(freshFont), "the user's edit");
}

// A leftover is known by the mark its writer gave it, never by its name: user files whose names
// look like staging names stay, whatever they hold.
TEST_F(HostTest, StaleStagedFilesGoOnlyWhenTheyAreTheirWritersOwnAndNoWriterHoldsThem)
{
    std::string page = NewPage();
    const std::string site = Path("site");
    enum Mark
    {
        kNone,
        kOwnName,   // as a publish or save killed midway leaves it
        kOtherName, // a leftover copied or renamed by the user
    };
    struct Case
    {
        std::string name;
        Mark mark;
        bool removed;
    } cases[] = {
        // What a publish or a save killed midway leaves.
        {"site/.brindle-publish-Ab12Cd.php", kOwnName, true},
        {"site/.brindle-publish-Xy34Zw.ttf", kOwnName, true},
        {"site/.brindle-publish-Qr56St", kOwnName, true},
        {".brindle-save-page.brindle-Ab12Cd", kOwnName, true},
        // Held by a live writer.
        {"site/.brindle-publish-Lk56Mn.php", kOwnName, false},
        {".brindle-save-page.brindle-Lk56Mn", kOwnName, false},
        // Names a user gives that fit the pattern, unmarked or marked for another name.
        {"site/.brindle-publish-backup.tar", kNone, false},
        {"site/.brindle-publish-config.json", kNone, false},
        {"site/.brindle-publish-Ef34Gh.php", kNone, false},
        {".brindle-save-page.brindle-Cd56Ef", kNone, false},
        {"site/.brindle-publish-Ij78Kl.php", kOtherName, false},
        // Not of the kind the write makes, or not a staging name.
        {".brindle-save-other.brindle-Ab12Cd", kOwnName, false},
        {"site/.brindle-save-page.brindle-Ab12Cd", kOwnName, false},
        {".brindle-publish-Ab12Cd.php", kOwnName, false},
        {"site/.brindle-publish-Ab12C.php", kOwnName, false},
        {"site/.brindle-publish-Ab12Cd.php.txt", kOwnName, false},
        {"site/.brindle-publish-keep-me", kOwnName, false},
        {".page.brindle.Ab12Cd", kOwnName, false},
        // Folders of that name, whatever they hold.
        {"site/.brindle-publish-Zx9Yw8/Qw12Er", kNone, false},
        {"site/.brindle-publish-Mn0Pq1/notes.txt", kNone, false},
    };
    for (const Case& c : cases)
    {
        WriteFile(Path(c.name), "stale");
        const std::string name = fs::path(c.name).filename().string();
        const std::string mark = c.mark == kOwnName ? name : "." + name.substr(1, name.size() - 2) + "x";
        if (c.mark != kNone)
        {
            ASSERT_EQ(setxattr(Path(c.name).c_str(), "user.brindle.staging", mark.data(), mark.size(), 0), 0)
                << c.name << ": " << std::strerror(errno);
        }
    }
    HeldFile publishing(site + "/.brindle-publish-Lk56Mn.php"),
        saving(Path(".brindle-save-page.brindle-Lk56Mn"));
    // Of another user, and not a regular file.
    std::vector<std::string> kept = {"site/.brindle-publish-Gh78Ij.php", "site/.brindle-publish-Kl90Mn.php"};
    WriteFile(Path(kept[0]), "stale");
    if (chown(Path(kept[0]).c_str(), 65534, 65534) != 0)
        kept.erase(kept.begin());
    fs::create_directory(Path(kept.back()));
    // A page document of such a name, changed and published.
    const std::string lookAlike = site + "/.brindle-publish-mypage.txt";
    ASSERT_EQ(RunBrindle({"new", lookAlike}).exitStatus, 0);

    ASSERT_EQ(RunBrindle({"publish", page, "--out", site}).exitStatus, 0);
    ASSERT_EQ(RunBrindle({"set", page, "font-size=12"}).exitStatus, 0);
    ASSERT_EQ(RunBrindle({"set", lookAlike, "font-size=12"}).exitStatus, 0);
    ASSERT_EQ(RunBrindle({"publish", lookAlike, "--out", Path("other")}).exitStatus, 0);
    for (const Case& c : cases)
        EXPECT_EQ(Exists(Path(c.name)), !c.removed) << c.name;
    for (const std::string& name : kept)
        EXPECT_TRUE(Exists(Path(name))) << name;
    EXPECT_TRUE(Exists(lookAlike));
    // What the writes put in place carries no mark.
    for (const std::string& written : {site + "/index.php", page})
        EXPECT_EQ(getxattr(written.c_str(), "user.brindle.staging", nullptr, 0), -1) << written;
}

TEST_F(HostTest, AFailedPublishLeavesTheOldPageAndNoPartOfTheNewOne)
{
    std::string page = NewPage();
    const std::string site = Path("site");
    ASSERT_EQ(RunBrindle({"publish", page, "--out", site}).exitStatus, 0);
    const std::map<std::string, std::string> before = Snapshot(site);
    // The long folder name makes the new page outgrow the 6000-byte limit below. This save runs
    // without the limit, so the document itself is written in full and only the publish fails.
    ASSERT_EQ(RunBrindle({"set", page, "folder=./" + std::string(5000, 'f') + "/"}).exitStatus, 0);
    RunOptions limited;
    limited.fileSizeLimit = 6000;
    ProgramRun run = RunBrindle({"publish", page, "--out", site}, limited);
    EXPECT_EQ(run.exitStatus, 1);
    // Warnings may come before the error, so the comparison starts at the error itself.
    EXPECT_EQ(run.err.substr(run.err.find("brindle: cannot")),
              "brindle: cannot write " + site + "/index.php: File too large\n");
    // The earlier page is still there unchanged, and no staged file is left beside it.
    EXPECT_EQ(Snapshot(site), before);
}

TEST_F(HostTest, KilledPublishesNeverLeaveAPageSourceAServerHandsOut)
{
    std::string page = NewPage();
    const std::string site = Path("site");
    fs::create_directories(site + "/files");
    ASSERT_EQ(RunBrindle({"set", page, "folder=./files/"}).exitStatus, 0);
    RandomKiller killer(TimeOf({"publish", page, "--out", site}) * 5 / 4);
    // The user's own files of names like the leftovers', which no kill or clean-up may touch.
    const std::vector<std::string> userFiles = {".brindle-publish-backup.tar",
                                                ".brindle-publish-config.json"};
    for (const std::string& name : userFiles)
        WriteFile(site + "/" + name, "the user's " + name);
    SameUserPhpServer server(site);
    int leftBehind = 0;
    for (int kill = 0; kill < kKills; ++kill)
    {
        killer.Run({"publish", page, "--out", site});
        bool left = false;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(site))
        {
            if (!entry.is_regular_file())
                continue;
            std::string relative = entry.path().string().substr(site.size() + 1);
            left |= relative.starts_with(".brindle-") && relative.find("-backup.") == std::string::npos &&
                    relative.find("-config.") == std::string::npos;
            HttpResponse response = HttpGet(server.Port(), UrlPath(relative));
            EXPECT_EQ(response.body.find("<?php"), std::string::npos) << "kill " << kill << ": " << relative;
            if (relative == "index.php")
            {
                EXPECT_TRUE(response.body.ends_with("</html>\n") || response.body.ends_with("</html>\r\n"))
                    << "kill " << kill << ": " << response.body;
            }
        }
        leftBehind += left;
    }
    ASSERT_EQ(RunBrindle({"publish", page, "--out", site}).exitStatus, 0);
    EXPECT_EQ(NamesStartingWith(site, ".brindle-"), userFiles)
        << leftBehind << " of " << kKills << " kills left files behind";
    for (const std::string& name : userFiles)
        EXPECT_EQ(Read(site + "/" + name), "the user's " + name);
}

TEST_F(HostTest, KilledSavesLeaveTheDocumentWholeAndTheNextSaveRemovesWhatTheyLeft)
{
    std::string page = NewPage();
    ASSERT_EQ(RunBrindle({"set", page, "font-size=12"}).exitStatus, 0);
    const std::string larger = Read(page);
    // Timing the save also sets the size to 10, which is why the smaller document is read only
    // after this line.
    RandomKiller killer(TimeOf({"set", page, "font-size=10"}) * 5 / 4);
    const std::string smaller = Read(page);
    for (int kill = 0; kill < kKills; ++kill)
    {
        const std::string before = Read(page);
        // The size alternates with what the document holds, so each run has a real change to write
        // and a finished save can be told from one that was stopped.
        killer.Run({"set", page, before == smaller ? "font-size=12" : "font-size=10"});
        const std::string now = Read(page);
        // Either document is right after a kill, but nothing in between: no empty, shortened or
        // mixed file.
        EXPECT_TRUE(now == smaller || now == larger) << "kill " << kill << ": " << now;
    }
    // A third size, so this save has something to write whichever of the two documents the last
    // kill left.
    ASSERT_EQ(RunBrindle({"set", page, "font-size=11"}).exitStatus, 0);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"page.brindle"});
}
