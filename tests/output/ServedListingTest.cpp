// The published page served by PHP's web server and by nginx with PHP-FPM, read back from a real
// browser's DOM.
#include "extension/Settings.h"
#include "support/BrindleCommand.h"
#include "support/HeadlessChromium.h"
#include "support/NginxPhpFpm.h"
#include "support/PhpDiagnostics.h"
#include "support/PhpServer.h"
#include "support/RunProgram.h"
#include "support/ScratchFolder.h"
#include "support/StoredSettings.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Each listing as text: a folder is `"name"/` with the nested list's attributes, its entries indented
// below; a file is `"name" -> href` with the link's other attributes; an item of plain text is
// `- "text"`. Anything else is flagged. What the host's disclosure script adds to folder links is
// left out: the page's keyboard tests read it.
constexpr char kRenderListing[] = R"JS((id) => {
    const q = JSON.stringify;
    const attributes = (element, ...skipped) => [...element.attributes].filter(a => !skipped.includes(a.name))
        .map(a => ' ' + a.name + '=' + q(a.value)).join('');
    const onlyElements = node => [...node.childNodes].every(c => c.nodeType === 1 || c.textContent.trim() === '');
    const render = (list, depth) => {
        let text = '';
        const indent = '  '.repeat(depth);
        for (const node of list.childNodes) {
            if (node.nodeType === 3 && node.textContent.trim() === '')
                continue;
            const children = node.nodeType === 1 ? [...node.children] : [];
            const link = children[0];
            if (node.nodeName === 'LI' && onlyElements(node) && children.length === 2 && link.nodeName === 'A' &&
                link.getAttribute('href') === '#' && children[1].nodeName === 'UL')
                text += indent + q(link.textContent) + '/' +
                        attributes(link, 'href', 'role', 'aria-label', 'aria-expanded', 'class') + attributes(children[1]) +
                        '\n' + render(children[1], depth + 1);
            else if (node.nodeName === 'LI' && onlyElements(node) && children.length === 1 && link.nodeName === 'A')
                text += indent + q(link.textContent) + ' -> ' + link.getAttribute('href') +
                        attributes(link, 'href') + '\n';
            else if (node.nodeName === 'LI' && children.length === 0 && node.attributes.length === 0)
                text += indent + '- ' + q(node.textContent) + '\n';
            else
                text += indent + 'unexpected ' + (node.outerHTML || q(node.textContent)) + '\n';
        }
        return text;
    };
    const list = document.querySelector('section#tq_' + id + ' > ul#' + id);
    return list ? render(list, 0) : 'no list ' + id;
})JS";

// Every file link of a listing as [path below the listed folder, address the browser requests].
constexpr char kFileLinks[] = R"JS((id) => JSON.stringify(
    [...document.querySelectorAll('ul#' + id + ' a:not([href="#"])')].map(link => {
        const names = [link.textContent];
        for (let folder = link.parentElement.parentElement.closest('li'); folder;
             folder = folder.parentElement.closest('li'))
            names.unshift(folder.firstElementChild.textContent);
        const address = new URL(link.href);
        return [names.join('/'), address.pathname + address.search];
    })))JS";

std::string Call(const char* function, const std::string& id)
{
    return std::string("(") + function + ")('" + id + "')";
}

// Bytes that tell every file apart, with a NUL and a high byte to show that links deliver bytes unchanged.
std::string ContentOf(const std::string& path)
{
    return "contents of " + path + std::string("\n\0\xff", 3);
}

// What PHP-FPM and nginx write for a fault of their own.
const char* const kServerFaults[] = {"WARNING", "ERROR", "[error]", "[crit]", "[alert]", "[emerg]"};

// How every published page ends: the last listing's end tag, then the page's own (the wrapper's and
// the page area's).
constexpr std::string_view kPageEnd = "</ul>\r\n</section>\r\n</div>\r\n</main>\r\n</body>\r\n</html>\r\n";

constexpr char kCutShort[] = "The listing was cut short: the folder took too long to read.";

enum class Server
{
    PhpCli,
    NginxFpm,
};

std::string ServerName(const testing::TestParamInfo<Server>& info)
{
    return info.param == Server::PhpCli ? "PhpCli" : "NginxFpm";
}
} // namespace

class ServedListingTest : public testing::TestWithParam<Server>
{
protected:
    static void SetUpTestSuite() { browser = std::make_unique<HeadlessChromium>(); }
    static void TearDownTestSuite() { browser.reset(); }

    fs::path Site() const { return scratch.Path() / "site"; }

    // A file below the site whose bytes are ContentOf its path.
    void File(const std::string& path) { WriteFile(Site() / path, ContentOf(path)); }
    void Folder(const std::string& path) { fs::create_directories(Site() / path); }

    // Publishes the page with the host command and opens the site for every user to read.
    void Publish(const std::vector<PageListing>& listings)
    {
        PublishPage(listings, scratch.Path() / "page.brindle", Site());
        MakeReadableByAll(Site());
    }

    // Serves the site with the test's server and php.ini settings (NAME=VALUE) and checks that the page is
    // whole and free of diagnostics. Returns its raw HTTP body.
    std::string Request(const std::string& target = "/index.php")
    {
        HttpResponse page = server->Get(target);
        EXPECT_EQ(page.status, 200) << page.headers;
        EXPECT_TRUE(page.body.ends_with(kPageEnd))
            << "the page is cut off:\n"
            << page.body.substr(page.body.size() - std::min<size_t>(page.body.size(), 300));
        ExpectNoPhpDiagnostics(page.body, "the page");
        return page.body;
    }

    void StartServer(const std::vector<std::string>& settings = {})
    {
        if (GetParam() == Server::PhpCli)
            server = std::make_unique<PhpServer>(Site(), scratch.Path() / "server.log", settings);
        else
            server = std::make_unique<NginxPhpFpm>(Site(), settings);
    }

    // Serves the site, requests the page and loads it into the browser.
    std::string Start(const std::vector<std::string>& settings = {})
    {
        StartServer(settings);
        std::string body = Request();
        browser->Navigate("http://127.0.0.1:" + std::to_string(server->Port()) + "/index.php");
        return body;
    }

    // Publish and Start; folders named in `locked` are made unreadable between them.
    std::string Serve(const std::vector<PageListing>& listings, const std::vector<std::string>& locked = {})
    {
        Publish(listings);
        for (const std::string& folder : locked)
            fs::permissions(Site() / folder, fs::perms::none);
        return Start();
    }

    // Folder `top` holding a chain of folders named "d", `depth` deep, made one by one, as their paths
    // grow too long for the system's path functions.
    static void MakeChain(const fs::path& top, size_t depth)
    {
        fs::create_directories(top);
        int folder = open(top.c_str(), O_DIRECTORY | O_RDONLY | O_CLOEXEC);
        for (size_t level = 0; level < depth && folder >= 0; ++level)
        {
            mkdirat(folder, "d", 0755);
            int next = openat(folder, "d", O_DIRECTORY | O_RDONLY | O_CLOEXEC);
            close(folder);
            folder = next;
        }
        ASSERT_GE(folder, 0);
        close(folder);
    }

    std::string Rendered(const std::string& id) { return browser->Evaluate(Call(kRenderListing, id)); }

    // Fetches every file link of the listing and compares the reply with the bytes of the file it names.
    void ExpectLinksDeliverTheirFiles(const std::string& id, const std::string& listedFolder)
    {
        rapidjson::Document links;
        links.Parse(browser->Evaluate(Call(kFileLinks, id)).c_str());
        ASSERT_TRUE(links.IsArray());
        EXPECT_GT(links.Size(), 0u);
        for (const rapidjson::Value& link : links.GetArray())
        {
            std::string path = listedFolder + "/" + link[0].GetString();
            SCOPED_TRACE(path);
            HttpResponse file = server->Get(link[1].GetString());
            EXPECT_EQ(file.status, 200) << link[1].GetString();
            EXPECT_EQ(file.body, ReadFile(Site() / path));
        }
    }

    void TearDown() override
    {
        if (!server)
            return;
        server->Stop();
        std::string log = server->Log();
        ExpectNoPhpDiagnostics(log, "the server log");
        for (const char* fault : kServerFaults)
            EXPECT_EQ(log.find(fault), std::string::npos) << fault << " in the server log:\n"
                                                          << log.substr(0, 3000);
    }

    static inline std::unique_ptr<HeadlessChromium> browser;
    ScratchFolder scratch;
    std::unique_ptr<PageServer> server;
};

INSTANTIATE_TEST_SUITE_P(Servers, ServedListingTest, testing::Values(Server::PhpCli, Server::NginxFpm),
                         ServerName);

TEST_P(ServedListingTest, NestedFoldersShowTheFilteredFilesInByteOrder)
{
    for (const char* path :
         {"files/a.pdf", "files/notes.txt", "files/song.MP3", "files/.pdf", "files/.profile.pdf",
          "files/Alpha/b.jpg", "files/Alpha/c.jpeg", "files/Alpha/Beta/Report.PDF", "files/Alpha/Beta/d.mp3",
          "files/Alpha/Beta/e.Jpg", "files/Alpha/Beta/f.pdf.txt", "files/README", "files/pdf",
          "files/zeta.pdf"})
        File(path);
    Folder("files/Alpha/Empty");
    Folder("files/Hidden only/.git");

    Serve({{"listing1", {}}});
    EXPECT_EQ(Rendered("listing1"), R"(".pdf" -> ./files/.pdf target="_blank"
".profile.pdf" -> ./files/.profile.pdf target="_blank"
"Alpha"/ class="open"
  "Beta"/ class="open"
    "Report.PDF" -> ./files/Alpha/Beta/Report.PDF target="_blank"
    "d.mp3" -> ./files/Alpha/Beta/d.mp3 target="_blank"
    "e.Jpg" -> ./files/Alpha/Beta/e.Jpg target="_blank"
  "Empty"/ class="open"
  "b.jpg" -> ./files/Alpha/b.jpg target="_blank"
"Hidden only"/ class="open"
  ".git"/ class="open"
"a.pdf" -> ./files/a.pdf target="_blank"
"song.MP3" -> ./files/song.MP3 target="_blank"
"zeta.pdf" -> ./files/zeta.pdf target="_blank"
)");
    ExpectLinksDeliverTheirFiles("listing1", "files");
}

TEST_P(ServedListingTest, HostileFileNamesShowAsTextAndTheirLinksOpenThem)
{
    for (const char* path : {"files/<b>bold.pdf", "files/say \"hi\".pdf", "files/it's.pdf", "files/R&D.pdf",
                             "files/&amp;.pdf", "files/#1.pdf", "files/100%.pdf", "files/50%20off.pdf",
                             "files/what?.pdf", "files/plus+semi;.pdf", "files/ two  blanks .pdf",
                             "files/Größe.pdf", "files/日本語.pdf", "files/<dir> & \"x\" 'y' #%/inner #.pdf"})
        File(path);

    Serve({{"listing1", {}}});
    EXPECT_EQ(Rendered("listing1"),
              R"JS(" two  blanks .pdf" -> ./files/%20two%20%20blanks%20.pdf target="_blank"
"#1.pdf" -> ./files/%231.pdf target="_blank"
"&amp;.pdf" -> ./files/%26amp%3B.pdf target="_blank"
"100%.pdf" -> ./files/100%25.pdf target="_blank"
"50%20off.pdf" -> ./files/50%2520off.pdf target="_blank"
"<b>bold.pdf" -> ./files/%3Cb%3Ebold.pdf target="_blank"
"<dir> & \"x\" 'y' #%"/ class="open"
  "inner #.pdf" -> ./files/%3Cdir%3E%20%26%20%22x%22%20%27y%27%20%23%25/inner%20%23.pdf target="_blank"
"Größe.pdf" -> ./files/Gr%C3%B6%C3%9Fe.pdf target="_blank"
"R&D.pdf" -> ./files/R%26D.pdf target="_blank"
"it's.pdf" -> ./files/it%27s.pdf target="_blank"
"plus+semi;.pdf" -> ./files/plus%2Bsemi%3B.pdf target="_blank"
"say \"hi\".pdf" -> ./files/say%20%22hi%22.pdf target="_blank"
"what?.pdf" -> ./files/what%3F.pdf target="_blank"
"日本語.pdf" -> ./files/%E6%97%A5%E6%9C%AC%E8%AA%9E.pdf target="_blank"
)JS");
    ExpectLinksDeliverTheirFiles("listing1", "files");
}

// A link to a folder shown elsewhere (latest -> 2024) shows its files again; a link to a folder the
// walk is inside (an ancestor or itself) is listed but not entered, wherever the walk meets it.
TEST_P(ServedListingTest, LinksToFoldersShownElsewhereAreWalkedAndOnlyLoopsAreCut)
{
    File("files/2023/a.pdf");
    File("files/2024/b.pdf");
    fs::create_directory_symlink("..", Site() / "files/2024/back");
    fs::create_directory_symlink(".", Site() / "files/2024/self");
    fs::create_directory_symlink("2024", Site() / "files/latest");

    Serve({{"listing1", {"expand-tree=0"}}});
    EXPECT_EQ(Rendered("listing1"), R"("2023"/
  "a.pdf" -> ./files/2023/a.pdf target="_blank"
"2024"/
  "b.pdf" -> ./files/2024/b.pdf target="_blank"
  "back"/
  "self"/
"latest"/
  "b.pdf" -> ./files/latest/b.pdf target="_blank"
  "back"/
  "self"/
)");
    ExpectLinksDeliverTheirFiles("listing1", "files");
}

TEST_P(ServedListingTest, UnreadableFoldersAndExtensionlessFilesGiveNoDiagnostics)
{
    for (const char* path :
         {"files/README", "files/Makefile", "files/trailing.", "files/a.pdf", "files/b.txt",
          "files/locked/secret.pdf", "files/open/c.pdf", "files/n.01", "files/n.1", "files/n.1e0"})
        File(path);

    // The empty entry lists files without an extension; "01" matches only itself, not the numbers
    // equal to it; a folder setting naming a file lists nothing.
    Serve({{"Extensionless", {"file-types=,pdf,01", "target="}},
           {"NotAFolder", {"folder=./files/README"}},
           {"LockedRoot", {"folder=files/locked"}}},
          {"files/locked"});
    EXPECT_EQ(Rendered("Extensionless"), R"("Makefile" -> ./files/Makefile
"README" -> ./files/README
"a.pdf" -> ./files/a.pdf
"locked"/ class="open"
"n.01" -> ./files/n.01
"open"/ class="open"
  "c.pdf" -> ./files/open/c.pdf
"trailing." -> ./files/trailing.
)");
    EXPECT_EQ(Rendered("NotAFolder"), "");
    EXPECT_EQ(Rendered("LockedRoot"), "");
    ExpectLinksDeliverTheirFiles("Extensionless", "files");
}

TEST_P(ServedListingTest, TwoListingsWithTheirOwnSettingsShareAPage)
{
    for (const char* path : {"docs/a.pdf", "docs/b.jpg", "docs/old/c.pdf", "media/d.jpg", "media/e.mp3",
                             "media/f.pdf", "media/live/g.MP3"})
        File(path);

    Serve({{"Docs", {"folder=docs", "file-types=pdf", "target=", "expand-tree=0"}},
           {"Media", {"folder=.\\media\\", "file-types=JPG, mp3", "target=viewer", "expand-tree=1"}}});
    EXPECT_EQ(Rendered("Docs"), R"("a.pdf" -> docs/a.pdf
"old"/
  "c.pdf" -> docs/old/c.pdf
)");
    EXPECT_EQ(Rendered("Media"), R"("d.jpg" -> ./media/d.jpg target="viewer"
"e.mp3" -> ./media/e.mp3 target="viewer"
"live"/ class="open"
  "g.MP3" -> ./media/live/g.MP3 target="viewer"
)");
    ExpectLinksDeliverTheirFiles("Docs", "docs");
    ExpectLinksDeliverTheirFiles("Media", "media");
}

TEST_P(ServedListingTest, HostileSettingsAreListedAsDataAndNeverRun)
{
    // The folder setting trims to "'); phpinfo(); " (its trailing slashes go), a folder that exists.
    for (const char* path : {"'); phpinfo(); /a.pdf", "'); phpinfo(); /q.a\"b", "'); phpinfo(); /r.$x",
                             "'); phpinfo(); /s.{$x}", "'); phpinfo(); /t.txt"})
        File(path);

    std::string body = Serve({{"listing1",
                               {"folder='); phpinfo(); //", "file-types=pdf,A\"B,$x,{$x}",
                                "target=x\" onclick=\"document.title='run'"}}});
    for (const char* phpinfo : {"PHP Version", "PHP License", "phpinfo()"})
        EXPECT_EQ(body.find(phpinfo), std::string::npos) << phpinfo;
    EXPECT_EQ(Rendered("listing1"),
              R"("a.pdf" -> %27%29%3B%20phpinfo%28%29%3B%20/a.pdf target="x\" onclick=\"document.title='run'"
"q.a\"b" -> %27%29%3B%20phpinfo%28%29%3B%20/q.a%22b target="x\" onclick=\"document.title='run'"
"r.$x" -> %27%29%3B%20phpinfo%28%29%3B%20/r.%24x target="x\" onclick=\"document.title='run'"
"s.{$x}" -> %27%29%3B%20phpinfo%28%29%3B%20/s.%7B%24x%7D target="x\" onclick=\"document.title='run'"
)");
    ExpectLinksDeliverTheirFiles("listing1", "'); phpinfo(); ");
}

// Every text setting holding values meant to run PHP, end the style sheet, the script or an attribute,
// or run a script, each listing with one of them, placed in the document's records as a shared document
// would hold them ('brindle set' refuses some). Nothing runs on the server or in the browser, and the
// page has the elements, scripts, style rules and entry sizes of the same page with the defaults.
TEST_P(ServedListingTest, HostileValuesInEveryTextSettingNeitherRunNorLeak)
{
    // ID stands for the listing's identifier; the markers are whole only where a value ran.
    const std::string hostile[] = {
        R"(<?php echo "PWN" . "ED-ID"; ?>)",
        R"(?><?php echo "PWN" . "ED-ID"; ?><?php )",
        R"('); echo "PWN" . "ED-ID"; //)",
        R"(\'); echo "PWN" . "ED-ID"; /*)",
        R"("; echo "PWN" . "ED-ID"; $x = ")",
        R"({${print("PWN" . "ED-ID")}})",
        "line\n?>\n<?php echo \"PWN\" . \"ED-ID\";\n",
        std::string("nul\0<?php echo \"PWN\" . \"ED-ID\"; ?>\0", 35),
        R"(</style><script>window.__pwned = (window.__pwned || "") + "ID "</script><style>)",
        R"(</script><script>window.__pwned = (window.__pwned || "") + "ID "</script>)",
        R"("><img src="x" onerror="window.__pwned = 'ID'"><a x=')",
        R"(Arial; } </style><style> #ID li { line-height: 99px } /* " ')",
    };
    auto valueFor = [&](size_t value, const std::string& id)
    {
        std::string text = hostile[value];
        for (size_t at; (at = text.find("ID")) != std::string::npos;)
            text.replace(at, 2, id);
        return text;
    };
    File("files/a.pdf");
    std::string document = "brindle-page 1\nbreakpoint 0 768\nbreakpoint 1 480\n";
    struct Listing
    {
        std::string id;
        const SettingInfo* setting;
        std::string value;
    };
    std::vector<Listing> listings;
    std::string control = document; // the same listings with their defaults
    auto addListing = [](std::string& text, const std::string& id, const Bytes& record)
    {
        text += "listing " + id + " ";
        for (BYTE byte : record)
            text += std::string(1, "0123456789ABCDEF"[byte >> 4]) + "0123456789ABCDEF"[byte & 15];
        text += "\n";
    };
    for (const SettingInfo& setting : g_Settings)
    {
        if (setting.kind != SettingKind::Text)
            continue;
        for (size_t value = 0; value < std::size(hostile); ++value)
        {
            std::string id = "s" + std::to_string(&setting - g_Settings) + "v" + std::to_string(value);
            listings.push_back({id, &setting, valueFor(value, id)});
            addListing(
                document, id,
                StoredSettings().Set(setting.hostName, CString::FromUtf8(listings.back().value)).Record());
            addListing(control, id, StoredSettings().Record());
        }
    }
    for (const auto& [text, name, site] :
         {std::tuple{document, "page.brindle", Site()}, {control, "control.brindle", Site() / "control"}})
    {
        WriteFile(scratch.Path() / name, text);
        ProgramRun published =
            RunBrindle({"publish", (scratch.Path() / name).string(), "--out", site.string()});
        ASSERT_EQ(published.exitStatus, 0) << published.err;
    }
    fs::create_directory_symlink("../files", Site() / "control/files");
    MakeReadableByAll(Site());

    // What a value could add to the page: elements, handlers, style sheets, scripts, rules, or the
    // declarations after the font family in its rule.
    const std::string summary = R"JS(JSON.stringify({
        tags: [...new Set([...document.querySelectorAll('*')].map(e => e.localName))].sort(),
        handlers: [...document.querySelectorAll('*')].filter(e => [...e.attributes].some(a => a.name.startsWith('on'))).length,
        styles: document.querySelectorAll('style, link').length,
        scripts: document.scripts.length,
        rules: [...document.styleSheets].flatMap(function rules(list) {
            return [...list.cssRules].flatMap(r => [r.selectorText ?? r.conditionText ?? r.cssText, ...(r.cssRules ? rules(r) : [])]);
        }),
        entries: [...document.styleSheets].flatMap(function rules(list) {
            return [...list.cssRules].flatMap(r => [r, ...(r.cssRules ? rules(r) : [])]);
        }).filter(r => / li$/.test(r.selectorText)).map(r => r.selectorText + ' ' + r.style.fontSize + ' ' + r.style.lineHeight),
    }))JS";
    StartServer();
    browser->Navigate("http://127.0.0.1:" + std::to_string(server->Port()) + "/control/index.php");
    const std::string expected = browser->Evaluate(summary);
    std::map<std::string, std::string> controlListings;
    for (const Listing& listing : listings)
        controlListings[listing.id] = Rendered(listing.id);

    const size_t errorsBefore = browser->Errors().size();
    std::string body = Request();
    browser->Navigate("http://127.0.0.1:" + std::to_string(server->Port()) + "/index.php");
    EXPECT_EQ(body.find("PWNED"), std::string::npos) << body.substr(body.find("PWNED") - 200, 400);
    EXPECT_EQ(body.find("<?"), std::string::npos) << "PHP text in the page";
    EXPECT_EQ(browser->Evaluate("String(window.__pwned)"), "undefined");
    EXPECT_EQ(browser->Evaluate(summary), expected);
    for (const Listing& listing : listings)
    {
        SCOPED_TRACE(std::string(listing.setting->hostName) + ": " + listing.value);
        const std::string_view name = listing.setting->hostName;
        std::string listed = name == "folder" || name == "file-types" ? ""
                             : name == "target"
                                 ? "\"a.pdf\" -> ./files/a.pdf target=" +
                                       browser->Evaluate("JSON.stringify(document.querySelector('ul#" +
                                                         listing.id + " a').target)") +
                                       "\n"
                                 : controlListings[listing.id];
        EXPECT_EQ(Rendered(listing.id), listed);
        if (name == "target")
        {
            // The attribute holds the value as text; an HTML parser reads a NUL as U+FFFD.
            std::string target = listing.value;
            for (size_t at; (at = target.find('\0')) != std::string::npos;)
                target.replace(at, 1, "\xEF\xBF\xBD");
            EXPECT_EQ(browser->Evaluate("document.querySelector('ul#" + listing.id + " a').target"), target);
        }
    }
    // Scripts that failed to parse or threw; the page has no icon of its own, so the browser's request
    // for one fails.
    for (size_t error = errorsBefore; error < browser->Errors().size(); ++error)
        EXPECT_NE(browser->Errors()[error].find("/favicon.ico"), std::string::npos)
            << browser->Errors()[error];
}

// Folders 0 to 4 outside the listed folder, each holding two links to the next: every path through
// them is walked, so the last folder's file shows 2^4 times.
TEST_P(ServedListingTest, LinkLatticeListsEveryPathThroughIt)
{
    constexpr int kLevels = 4;
    for (int level = 0; level < kLevels; ++level)
    {
        Folder("lattice/" + std::to_string(level));
        for (const char* link : {"a", "b"})
            fs::create_directory_symlink("../" + std::to_string(level + 1),
                                         Site() / "lattice" / std::to_string(level) / link);
    }
    File("lattice/" + std::to_string(kLevels) + "/end.pdf");
    Folder("files");
    fs::create_directory_symlink("../lattice/0", Site() / "files/start");

    Serve({{"listing1", {"expand-tree=0"}}});
    std::function<std::string(int, const std::string&)> below = [&](int level, const std::string& path)
    {
        const std::string indent(2 * level + 2, ' ');
        if (level == kLevels)
            return indent + "\"end.pdf\" -> " + path + "/end.pdf target=\"_blank\"\n";
        return indent + "\"a\"/\n" + below(level + 1, path + "/a") + indent + "\"b\"/\n" +
               below(level + 1, path + "/b");
    };
    EXPECT_EQ(Rendered("listing1"), "\"start\"/\n" + below(0, "./files/start"));
    ExpectLinksDeliverTheirFiles("listing1", "files");
}

// A link to a folder that holds the site, as a link to "/" does, walks back into the site without
// entering the listed folder again, the walk's first ancestor. The folder is the test's own, so that nothing
// else on the machine decides the page.
TEST_P(ServedListingTest, LinksToAFolderHoldingTheSiteAndToOneOutsideGiveACompletePage)
{
    WriteFile(scratch.Path() / "elsewhere/x.pdf", ContentOf("elsewhere/x.pdf"));
    Folder("files");
    fs::create_directory_symlink(scratch.Path() / "elsewhere", Site() / "files/outside");
    fs::create_directory_symlink(scratch.Path(), Site() / "files/root");

    Serve({{"listing1", {}}});
    EXPECT_EQ(Rendered("listing1"), R"("outside"/ class="open"
  "x.pdf" -> ./files/outside/x.pdf target="_blank"
"root"/ class="open"
  "elsewhere"/ class="open"
    "x.pdf" -> ./files/root/elsewhere/x.pdf target="_blank"
  "site"/ class="open"
    "files"/ class="open"
)");
    ExpectLinksDeliverTheirFiles("listing1", "files");
}

// 3,000 folders deep: folders are listed as far as their paths, as the page names them, fit the
// system's limit (PATH_MAX, with the final NUL). Chromium nests elements only 512 deep, so the page's
// bytes are read.
TEST_P(ServedListingTest, DeepChainIsListedAsFarAsPathsReach)
{
    Publish({{"listing1", {}}});
    MakeChain(Site() / "files", 3000);

    StartServer();
    std::string body = Request();
    size_t shown = (PATH_MAX - 1 - std::string_view("./files").size()) / 2;
    std::string listing;
    for (size_t i = 0; i < shown; ++i)
        listing += "<li><a href=\"#\">d</a><ul class=\"open\">\r\n";
    for (size_t i = 0; i < shown; ++i)
        listing += "</ul>\r\n</li>\r\n";
    EXPECT_NE(body.find("<ul id=\"listing1\">\r\n" + listing + "</ul>\r\n</section>"), std::string::npos);
    RunProgram("rm", {"-rf", (Site() / "files").string()});
}

// Folders turn into files and back while the page is requested again and again.
TEST_P(ServedListingTest, FoldersSwappedForFilesGiveCompletePages)
{
    constexpr int kSwapped = 20;
    for (int i = 0; i < kSwapped; ++i)
    {
        File("files/s" + std::to_string(i) + "/a.pdf");
        File("files/file" + std::to_string(i));
    }
    Publish({{"listing1", {}}});
    StartServer();

    std::vector<std::array<fs::path, 3>> swaps; // folder, file, where the folder waits
    for (int i = 0; i < kSwapped; ++i)
    {
        std::string number = std::to_string(i);
        swaps.push_back({Site() / "files" / ("s" + number), Site() / "files" / ("file" + number),
                         Site() / ("away" + number)});
    }
    std::atomic<bool> swapping = true;
    std::thread swapper(
        [&]
        {
            while (swapping)
                for (const auto& [folder, file, away] : swaps)
                {
                    fs::rename(folder, away);
                    fs::rename(file, folder);
                    fs::rename(folder, file);
                    fs::rename(away, folder);
                }
        });
    for (int request = 0; request < 400 && !HasFailure(); ++request)
        Request();
    swapping = false;
    swapper.join();
}

// PHP may look only inside the site: links leading out are not shown, and say nothing.
TEST_P(ServedListingTest, OpenBasedirHidesLinksLeadingOutWithoutDiagnostics)
{
    File("files/inside/x.pdf");
    WriteFile(scratch.Path() / "elsewhere/y.pdf", ContentOf("elsewhere/y.pdf"));
    fs::create_directory_symlink(scratch.Path() / "elsewhere", Site() / "files/outside");
    fs::create_directory_symlink("/", Site() / "files/root");
    fs::create_directory_symlink("nowhere", Site() / "files/broken");
    fs::create_directory_symlink("inside", Site() / "files/same");

    Publish({{"listing1", {}}});
    Start({"open_basedir=" + Site().string()});
    EXPECT_EQ(Rendered("listing1"), R"("inside"/ class="open"
  "x.pdf" -> ./files/inside/x.pdf target="_blank"
"same"/ class="open"
  "x.pdf" -> ./files/same/x.pdf target="_blank"
)");
    ExpectLinksDeliverTheirFiles("listing1", "files");
}

// A tree no machine walks within a one-second time limit: each of 32 levels holds two links to the
// next level, so the walk meets 2^33 folders (the system follows at most 40 links in a path). The listing is
// cut short, every list is closed, and the page after it is still written.
TEST_P(ServedListingTest, WalkPastMostOfTheTimeLimitIsCutShort)
{
    constexpr int kLevels = 32;
    Publish({{"listing1", {"expand-tree=0"}}});
    for (int level = 0; level < kLevels; ++level)
    {
        const fs::path folder = level == 0 ? Site() / "files" : Site() / "levels" / std::to_string(level);
        fs::create_directories(folder);
        for (const char* link : {"a", "b"})
            fs::create_directory_symlink(Site() / "levels" / std::to_string(level + 1), folder / link);
    }
    fs::create_directories(Site() / "levels" / std::to_string(kLevels));
    // The listing's lines in the walk's order, up to the opening of the `opens`-th folder: the
    // listing if it were not cut short, as far as the page can have come.
    std::vector<std::string> full;
    std::function<void(int, size_t&)> walk = [&](int level, size_t& toOpen)
    {
        for (const char* link : {"a", "b"})
        {
            if (toOpen == 0)
                return;
            full.push_back(std::string("<li><a href=\"#\">") + link + "</a><ul>");
            if (--toOpen > 0 && level + 1 < kLevels)
                walk(level + 1, toOpen);
            if (toOpen == 0)
                return;
            full.push_back("</ul>\r\n</li>");
        }
    };

    StartServer({"max_execution_time=1"});
    std::string body = Request();
    std::string_view listingStart = "<ul id=\"listing1\">\r\n";
    size_t start = body.find(listingStart) + listingStart.size();
    std::string listing = body.substr(start, body.size() - kPageEnd.size() - start);
    // The listing as it must be when cut short after the folders it opened.
    size_t opened = 0;
    for (size_t at = 0; (at = listing.find("<ul>\r\n", at)) != std::string::npos; ++at)
        ++opened;
    size_t toOpen = opened;
    walk(0, toOpen);
    std::string expected;
    int open = 0;
    for (size_t line = 0; opened > 0; ++line)
    {
        expected += full.at(line) + "\r\n";
        bool opens = full[line].ends_with("<ul>");
        open += opens ? 1 : -1;
        opened -= opens ? 1 : 0;
    }
    for (; open > 0; --open)
        expected += "</ul>\r\n</li>\r\n";
    expected += std::string("<li>") + kCutShort + "</li>\r\n";
    EXPECT_EQ(listing, expected);
    EXPECT_LT(expected.size(), body.size());
}

// A folder of 50,000 files with names of 240 bytes (their names alone take some 16 MB in PHP), then
// a file and a folder after it. Under PHP's default limits the folder is listed whole. Under a memory
// limit of 16 MB it shows its first names in byte order and ends cut short, and the walk goes on
// with the file and the folder after it. A page whose own code took most of the time limit before
// the listing (a pause in a prepended file, which costs no processor time) is cut short within that
// folder, before the walk has read it. Every page is whole and names no server path.
TEST_P(ServedListingTest, HugeFolderIsListedWholeOrCutShortAndTheWalkGoesOnAfterIt)
{
    constexpr int kFiles = 50000;
    // Published first: opening the site for every user to read would visit each file.
    Publish({{"listing1", {}}});
    File("files/z.pdf");
    File("files/zz/after.pdf");
    std::vector<std::string> names;
    Folder("files/big");
    int folder = open((Site() / "files/big").c_str(), O_DIRECTORY | O_RDONLY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    for (int i = 0; i < kFiles; ++i)
    {
        std::string name = std::to_string(i * 7919 % kFiles) + "-";
        name += std::string(236 - name.size(), 'x') + ".pdf";
        int file = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(file, 0);
        close(file);
        names.push_back(name);
    }
    close(folder);
    std::sort(names.begin(), names.end());
    auto fileItem = [](const std::string& href, const std::string& name)
    { return "<li><a href=\"./files/" + href + "\" target=\"_blank\">" + name + "</a></li>\r\n"; };
    const std::string listingStart =
        "<ul id=\"listing1\">\r\n<li><a href=\"#\">big</a><ul class=\"open\">\r\n";
    const std::string after = "</ul>\r\n</li>\r\n" + fileItem("z.pdf", "z.pdf") +
                              "<li><a href=\"#\">zz</a><ul class=\"open\">\r\n" +
                              fileItem("zz/after.pdf", "after.pdf") + "</ul>\r\n</li>\r\n" +
                              std::string(kPageEnd);
    std::string whole;
    for (const std::string& name : names)
        whole += fileItem("big/" + name, name);

    StartServer({"memory_limit=128M", "max_execution_time=30"});
    std::string body = Request();
    EXPECT_NE(body.find(listingStart + whole + after), std::string::npos) << body.substr(0, 1000);
    server->Stop();

    StartServer({"memory_limit=16M", "max_execution_time=30"});
    body = Request();
    const std::string cutShort = "<li>The listing was cut short: the folder is too large to show.</li>\r\n";
    const size_t start = body.find(listingStart), end = body.find(cutShort + after);
    ASSERT_NE(start, std::string::npos) << body.substr(0, 1000);
    ASSERT_NE(end, std::string::npos) << body.substr(body.size() - std::min<size_t>(body.size(), 1000));
    const std::string shown = body.substr(start + listingStart.size(), end - start - listingStart.size());
    EXPECT_GT(shown.size(), 1000u);
    EXPECT_LT(shown.size(), whole.size());
    EXPECT_TRUE(whole.starts_with(shown)) << shown.substr(shown.size() - 500);
    EXPECT_EQ(body.find(Site().string()), std::string::npos);
    server->Stop();

    WriteFile(scratch.Path() / "pause.php", "<?php usleep(900000);");
    StartServer({"max_execution_time=1", "auto_prepend_file=" + (scratch.Path() / "pause.php").string()});
    EXPECT_TRUE(Request().ends_with("<ul id=\"listing1\">\r\n<li>" + std::string(kCutShort) + "</li>\r\n" +
                                    std::string(kPageEnd)));
}
