// The published page's store of walks, served by PHP's web server and by nginx with PHP-FPM: a change
// to the tree shows within a second and a half, stored walks are handed out while nothing changed,
// and the store stays private, bounded and outside the site.
#include "support/BrindleCommand.h"
#include "support/HeadlessChromium.h"
#include "support/NginxPhpFpm.h"
#include "support/PhpDiagnostics.h"
#include "support/PhpServer.h"
#include "support/RunProgram.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;
using namespace std::chrono_literals;

namespace
{
enum class Server
{
    PhpCli,
    NginxFpm,
};

std::string ServerName(const testing::TestParamInfo<Server>& info)
{
    return info.param == Server::PhpCli ? "PhpCli" : "NginxFpm";
}

void WaitUntil(Clock::time_point moment)
{
    while (Clock::now() < moment)
        std::this_thread::sleep_for(std::min<Clock::duration>(moment - Clock::now(), 50ms));
}

// The start of the next whole second of the clock file times are read in.
Clock::time_point NextSecond()
{
    return std::chrono::floor<std::chrono::seconds>(Clock::now()) + 1s;
}

constexpr const char* kGzip = "Accept-Encoding: gzip\r\n";
} // namespace

class StoredWalkTest : public testing::TestWithParam<Server>
{
protected:
    static void SetUpTestSuite() { browser = std::make_unique<HeadlessChromium>(); }
    static void TearDownTestSuite() { browser.reset(); }

    fs::path Site() const { return scratch.Path() / "site"; }

    void Publish(const std::vector<PageListing>& listings)
    {
        PublishPage(listings, scratch.Path() / "page.brindle", Site());
        MakeReadableByAll(Site()); // which changes every folder's change time
        Changed();
    }

    void Start(const std::vector<std::string>& settings = {})
    {
        if (GetParam() == Server::PhpCli)
            server = std::make_unique<PhpServer>(Site(), scratch.Path() / "server.log", settings);
        else
            server = std::make_unique<NginxPhpFpm>(Site(), settings);
    }

    // The page as the visitor reads it: plain, or gzipped and unpacked; whole and free of
    // diagnostics.
    std::string Page(const std::string& target = "/index.php", bool gzip = false)
    {
        HttpResponse page = server->Get(target, gzip ? kGzip : "");
        EXPECT_EQ(page.status, 200) << page.headers;
        std::string body = page.body;
        if (gzip)
        {
            EXPECT_NE(page.headers.find("Content-Encoding: gzip\r\n"), std::string::npos) << page.headers;
            body = Gunzip(scratch.Path(), body);
        }
        EXPECT_TRUE(body.ends_with("</html>\r\n")) << body.substr(0, 2000);
        ExpectNoPhpDiagnostics(body, "the page");
        return body;
    }

    // The store's folders under PHP's temporary folder (one per page and user).
    std::vector<fs::path> Stores() const
    {
        std::vector<fs::path> stores;
        std::error_code missing; // the test chose PHP's temporary folder
        for (const fs::directory_entry& entry : fs::directory_iterator(server->TemporaryFolder(), missing))
            if (entry.path().filename().string().starts_with("brindle-page-"))
                stores.push_back(entry.path());
        return stores;
    }

    // Each stored entry's inode by name: a walk stored again is a new file. A write still under
    // way (its temporary ".new-" name, renamed when whole) is not an entry yet.
    std::map<std::string, ino_t> Entries() const
    {
        std::map<std::string, ino_t> entries;
        for (const fs::path& store : Stores())
            for (const fs::directory_entry& entry : fs::directory_iterator(store))
            {
                struct stat file = {};
                if (!entry.path().filename().string().starts_with(".new-") &&
                    lstat(entry.path().c_str(), &file) == 0)
                    entries[entry.path().filename().string()] = file.st_ino;
            }
        return entries;
    }

    // PHP-FPM stores after the visitor has the page.
    void AwaitEntries(size_t entries) const
    {
        for (auto deadline = Clock::now() + 10s; Entries().size() < entries && Clock::now() < deadline;)
            std::this_thread::sleep_for(5ms);
    }

    // Stores a walk that file times cannot have fooled (the tree had not changed for two seconds
    // before it), then shows that a look after the next second finds it current: it is not stored
    // again. Returns the page.
    std::string StoreTrustedWalk(size_t entries = 2)
    {
        // File times are whole seconds to PHP; a change within 2 s of the walk's start makes it racy.
        WaitUntil(std::chrono::floor<std::chrono::seconds>(lastChange) + 3s + 50ms);
        // From an empty store, so that both the listing's walk and the page are walked now.
        for (const fs::path& store : Stores())
            for (const fs::directory_entry& entry : fs::directory_iterator(store))
                fs::remove(entry.path());
        std::string walked = Page();
        AwaitEntries(entries);
        std::map<std::string, ino_t> stored = Entries();
        EXPECT_EQ(stored.size(), entries) << "each listing's walk and the gzipped page";
        WaitUntil(NextSecond() + 50ms);
        EXPECT_EQ(Page("/index.php", true), walked);
        EXPECT_EQ(Page(), walked);
        EXPECT_EQ(Entries(), stored) << "a current walk is handed out, not walked again";
        return walked;
    }

    void Changed() { lastChange = Clock::now(); }

    void TearDown() override
    {
        if (!server)
            return;
        server->Stop();
        // Nothing of the store lies in the site, the web server's document root.
        std::error_code error;
        for (fs::recursive_directory_iterator
                 entry(Site(), fs::directory_options::skip_permission_denied, error),
             end;
             entry != end; entry.increment(error))
        {
            std::string name = entry->path().filename().string();
            EXPECT_FALSE(name.starts_with("brindle-page-") || name.starts_with(".new-")) << entry->path();
            std::string text = entry->is_regular_file() ? ReadFile(entry->path()) : "";
            EXPECT_EQ(text.find("s:7:\"folders\""), std::string::npos)
                << entry->path() << " holds a stored walk";
        }
        std::string log = server->Log();
        ExpectNoPhpDiagnostics(log, "the server log");
    }

    static inline std::unique_ptr<HeadlessChromium> browser;
    ScratchFolder scratch;
    std::unique_ptr<PageServer> server;
    Clock::time_point lastChange = Clock::now();
};

INSTANTIATE_TEST_SUITE_P(Servers, StoredWalkTest, testing::Values(Server::PhpCli, Server::NginxFpm),
                         ServerName);

// Each change is made after a trusted walk was stored and found current, and must show in the page
// (plain and gzipped) 1.5 s later.
TEST_P(StoredWalkTest, EachChangeShowsWithinASecondAndAHalf)
{
    for (const char* file : {"files/a/b/c/deep.pdf", "files/gone.pdf", "files/old/x.pdf",
                             "files/locked/y.pdf", "outside/one/one.pdf", "outside/two/two.pdf"})
        WriteFile(Site() / file, "");
    fs::create_directory_symlink("../outside/one", Site() / "files/linked");
    Publish({{"listing1", {}}});
    Start();

    struct Change
    {
        const char* what;
        std::function<void()> make;
        std::vector<std::string> shown, gone;
    };
    const Change changes[] = {
        {"a new file deep in the tree",
         [&] { WriteFile(Site() / "files/a/b/c/new.pdf", ""); },
         {">new.pdf</a>"},
         {}},
        {"a removal", [&] { fs::remove(Site() / "files/gone.pdf"); }, {}, {">gone.pdf</a>"}},
        {"a renamed folder",
         [&] { fs::rename(Site() / "files/old", Site() / "files/renamed"); },
         {">renamed</a>", "files/renamed/x.pdf"},
         {">old</a>"}},
        {"a folder made unreadable",
         [&] { fs::permissions(Site() / "files/locked", fs::perms::none); },
         {">locked</a>"},
         {">y.pdf</a>"}},
        {"a link pointed to another folder outside the listed one",
         [&]
         {
             fs::create_directory_symlink("../outside/two", Site() / "files/relinked");
             fs::rename(Site() / "files/relinked", Site() / "files/linked");
         },
         {">two.pdf</a>"},
         {">one.pdf</a>"}},
    };
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.what);
        std::string before = StoreTrustedWalk();
        for (const std::string& text : change.gone)
            ASSERT_NE(before.find(text), std::string::npos) << text;
        change.make();
        Changed();
        WaitUntil(lastChange + 1500ms);
        for (bool gzip : {true, false})
        {
            std::string after = Page("/index.php", gzip);
            for (const std::string& text : change.shown)
                EXPECT_NE(after.find(text), std::string::npos) << text << (gzip ? " (gzipped)" : "");
            for (const std::string& text : change.gone)
                EXPECT_EQ(after.find(text), std::string::npos) << text << (gzip ? " (gzipped)" : "");
        }
    }
}

// A walk made within the second of a change, then a second change in that same second: the folder's
// time (whole seconds) is the same before and after, so only the racy-walk rule finds it.
TEST_P(StoredWalkTest, ARenameWithinTheSecondOfTheWalkShows)
{
    WriteFile(Site() / "files/first.pdf", "");
    Publish({{"listing1", {}}});
    Start();
    Page();
    AwaitEntries(2);
    WaitUntil(NextSecond() + 20ms);
    fs::rename(Site() / "files/first.pdf", Site() / "files/second.pdf");
    EXPECT_NE(Page().find(">second.pdf</a>"), std::string::npos);
    fs::rename(Site() / "files/second.pdf", Site() / "files/third.pdf");
    Changed();
    WaitUntil(lastChange + 1500ms);
    for (bool gzip : {true, false})
    {
        std::string after = Page("/index.php", gzip);
        EXPECT_NE(after.find(">third.pdf</a>"), std::string::npos) << gzip;
        EXPECT_EQ(after.find(">second.pdf</a>"), std::string::npos) << gzip;
    }
}

// The stored page is the walked page byte for byte, gzipped as browsers take it; two listings over
// one folder keep their own walks.
TEST_P(StoredWalkTest, TwoListingsOverOneFolderKeepTheirOwnWalks)
{
    WriteFile(Site() / "files/sub/report.pdf", "");
    WriteFile(Site() / "files/sub/notes.txt", "");
    Publish({{"pdfs", {"file-types=pdf"}}, {"texts", {"file-types=txt", "expand-tree=0"}}});
    Start();
    std::string walked = StoreTrustedWalk(3);
    auto listing = [&](const std::string& id)
    {
        size_t start = walked.find("<ul id=\"" + id + "\">");
        return walked.substr(start, walked.find("</ul>\r\n</section>", start) - start);
    };
    EXPECT_NE(listing("pdfs").find(">report.pdf</a>"), std::string::npos);
    EXPECT_EQ(listing("pdfs").find(">notes.txt</a>"), std::string::npos);
    EXPECT_NE(listing("texts").find(">notes.txt</a>"), std::string::npos);
    EXPECT_EQ(listing("texts").find(">report.pdf</a>"), std::string::npos);

    // The stored gzip bytes, read by a browser.
    browser->Navigate("http://127.0.0.1:" + std::to_string(server->Port()) + "/index.php");
    EXPECT_EQ(browser->Evaluate("[...document.querySelectorAll('#pdfs a, #texts a')].map(a => "
                                "a.textContent).join(' ')"),
              "sub report.pdf sub notes.txt");
    EXPECT_EQ(Entries().size(), 3u);
}

// The store is keyed by what the page decides, never by the request.
TEST_P(StoredWalkTest, RandomQueryStringsLeaveTheStoreAsItIs)
{
    WriteFile(Site() / "files/a.pdf", "");
    Publish({{"listing1", {}}});
    Start();
    std::string walked = StoreTrustedWalk();
    std::map<std::string, ino_t> stored = Entries();
    std::mt19937 random(30);
    for (int request = 0; request < 1000 && !HasFailure(); ++request)
    {
        std::string query;
        for (int i = 0; i < 12; ++i)
            query += "abcdefghijklmnopqrstuvwxyz0123456789=&%2F"[random() % 41];
        HttpResponse page = server->Get("/index.php?" + query, request % 2 ? kGzip : "");
        ASSERT_EQ(page.status, 200);
    }
    EXPECT_EQ(Entries().size(), stored.size());
    uintmax_t size = 0;
    for (const fs::path& store : Stores())
        for (const fs::directory_entry& entry : fs::directory_iterator(store))
            size += entry.file_size();
    EXPECT_LT(size, 100000u);
    EXPECT_EQ(Page(), walked);
}

// Where nothing can be stored, or the store is open to others, the page walks on every request and
// says nothing; a walk cut short is not stored; page-cache=off publishes a page without the store.
TEST_P(StoredWalkTest, WithoutAUsableStoreEveryRequestWalks)
{
    WriteFile(Site() / "files/a.pdf", "");
    fs::path readOnly = scratch.Path() / "read-only";
    fs::create_directories(readOnly);
    fs::permissions(readOnly, fs::perms(0555));
    const fs::path pause = scratch.Path() / "pause.php";
    WriteFile(pause, "<?php usleep(900000);");
    struct Case
    {
        const char* what;
        std::vector<std::string> settings;
        std::vector<std::string> listing;
        // Empty for nothing to do. (Two lambdas as defaults here get one name from clang 14.)
        std::function<void()> before = {}; // before publishing
        std::function<void()> after = {};  // after the first request
    };
    const Case cases[] = {
        {"a read-only temporary folder", {"sys_temp_dir=" + readOnly.string()}, {}},
        {"open_basedir without the temporary folder", {"open_basedir=" + Site().string()}, {}},
        {"page-cache=off", {}, {"page-cache=off"}},
        {"a store others may write in",
         {},
         {},
         [] {},
         [&]
         {
             for (const fs::path& store : Stores())
                 fs::permissions(store, fs::perms(0777));
         }},
        // The page's own code (a pause before it, which costs no processor time) took most of the time
        // limit, so the walk stops at the first folder it would enter.
        {"a walk cut short",
         {"max_execution_time=1", "auto_prepend_file=" + pause.string()},
         {},
         [&] { WriteFile(Site() / "files/sub/b.pdf", ""); }},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        if (each.before)
            each.before();
        fs::remove(scratch.Path() / "page.brindle");
        Publish({{"listing1", each.listing}});
        EXPECT_EQ(ReadFile(Site() / "index.php").find("BrindlePageCache") == std::string::npos,
                  each.listing == std::vector<std::string>{"page-cache=off"});
        Start(each.settings);
        Page();
        if (each.after)
            each.after();
        // Within one second, so a stored walk would still be handed out.
        for (int round = 0; round < 3; ++round)
        {
            std::string name = "new" + std::to_string(round) + ".pdf";
            WriteFile(Site() / "files" / name, "");
            std::string page = Page("/index.php", round == 1);
            EXPECT_NE(page.find(">" + name + "</a>"), std::string::npos);
            EXPECT_EQ(page.find("The listing was cut short") != std::string::npos,
                      std::string_view(each.what) == "a walk cut short");
        }
        if (std::string_view(each.what) != "a store others may write in")
        {
            EXPECT_TRUE(Entries().empty());
        }
        TearDown();
        server.reset();
        fs::remove_all(Site() / "files");
        WriteFile(Site() / "files/a.pdf", "");
    }
}
