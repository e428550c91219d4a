// The published page as visitors meet it, in headless Chromium over PHP's web server: axe-core's
// accessibility checks, the keyboard with real key events, the accessibility tree, the page without
// scripts, and the page sent compressed by PHP's web server and by nginx with PHP-FPM.
#include "support/BrindleCommand.h"
#include "support/BrowserPageTest.h"
#include "support/HeadlessChromium.h"
#include "support/NginxPhpFpm.h"
#include "support/PhpDiagnostics.h"
#include "support/PhpServer.h"
#include "support/RunProgram.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// Colours that pass the contrast check, for pages whose test is about something else.
const std::vector<std::string> kReadableColours = {"folder-color=#595959", "file-color=#595959"};

// The focused element as "name [aria-expanded]", or "(none)" when focus is outside the page's links.
constexpr char kFocused[] = R"JS((() => {
    const link = document.activeElement;
    if (!link || link.tagName !== 'A')
        return '(none)';
    const name = link.getAttribute('aria-label') || link.textContent;
    const expanded = link.getAttribute('aria-expanded');
    return name + (expanded ? ' [' + expanded + ']' : '');
})())JS";

// Every entry of the listing whose link has no box in the page (a width or height of 0), by name.
constexpr char kEntriesWithoutBox[] = R"JS(JSON.stringify([...document.querySelectorAll('#files li > a')]
    .filter(a => { const box = a.getBoundingClientRect(); return box.width === 0 || box.height === 0; })
    .map(a => a.textContent)))JS";

std::string ReadSource(const std::string& path)
{
    return ReadFile(fs::path(BRINDLE_SOURCE_DIR) / path);
}
} // namespace

class VisitorPageTest : public BrowserPageTest
{
protected:
    // A page of one listing "files" with these settings.
    void NewPage(const std::vector<std::string>& settings)
    {
        Brindle({"new", Document(), "--id", "files"});
        std::vector<std::string> set = {"set", Document()};
        set.insert(set.end(), settings.begin(), settings.end());
        Brindle(set);
    }

    // Publishes the page document and serves the site; what publish warned of.
    std::string Publish()
    {
        ProgramRun run = RunBrindle({"publish", Document(), "--out", Site().string()});
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        StartServer();
        return run.err;
    }

    // The rules of WCAG 2.2 levels A and AA and axe's best practices (a main landmark, a level-one
    // heading, every text in a landmark...) that axe-core finds violated on the loaded page, each
    // with the number of elements at fault.
    std::string AxeViolations()
    {
        EXPECT_EQ(browser->Evaluate(ReadSource("node_modules/axe-core/axe.min.js") + "\n;'loaded'"),
                  "loaded");
        return browser->Evaluate(
            "axe.run(document, {runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', "
            "'wcag22aa', 'best-practice']})"
            ".then(r => JSON.stringify(r.violations.map(v => v.id + ' ' + v.nodes.length)))");
    }

    // Opens or closes every list of the page, as clicks on every folder would, and waits until
    // every transition has ended.
    void SetAllLists(bool open)
    {
        browser->Evaluate(std::string("document.querySelectorAll('li > ul').forEach(ul => ul.classList.") +
                          (open ? "add" : "remove") + "('open')), ''");
        WaitForStillness();
    }

    void WaitForStillness()
    {
        EXPECT_EQ(browser->Evaluate(
                      "new Promise(r => requestAnimationFrame(() => r())).then(() => "
                      "Promise.all(document.getAnimations().map(a => a.finished))).then(() => 'still')"),
                  "still");
    }

    // Kept in build/test-output/ to look at.
    void SaveScreenshot(const std::string& name)
    {
        fs::path output = fs::path(BRINDLE_BINARY_DIR) / "test-output";
        fs::create_directories(output);
        WriteFile(output / name, browser->Screenshot());
    }

    // The links in the order Tab reaches them, from a button put at the page's start, until focus
    // leaves the links (back to the button, or out of the page).
    std::string TabOrder()
    {
        browser->Evaluate(
            "(document.getElementById('tabStart') || (() => {"
            "  document.body.insertAdjacentHTML('afterbegin', '<button id=\"tabStart\">start</button>');"
            "  return document.getElementById('tabStart'); })()).focus(), ''");
        std::string order;
        for (int i = 0; i < 50; ++i)
        {
            browser->PressKey("Tab");
            std::string focused = browser->Evaluate(kFocused);
            if (focused == "(none)")
                return order;
            order += focused + "\n";
        }
        return order + "(focus never left the page)";
    }

    // Tabs until the link named so has focus.
    void FocusByTab(const std::string& name)
    {
        for (int i = 0; i < 50; ++i)
        {
            browser->PressKey("Tab");
            std::string focused = browser->Evaluate(kFocused);
            if (focused.starts_with(name + ", folder") || focused == name)
                return;
        }
        ADD_FAILURE() << "Tab never reached " << name;
    }

    // The links and buttons of the accessibility tree as "role name", one a line, sorted (the tree
    // lists them in no fixed order).
    std::string AccessibleControls()
    {
        rapidjson::Document tree;
        tree.Parse(browser->Command("Accessibility.getFullAXTree").c_str());
        std::vector<std::string> controls;
        for (const rapidjson::Value& node : tree["nodes"].GetArray())
        {
            if (node["ignored"].GetBool() || !node.HasMember("role") || !node.HasMember("name"))
                continue;
            std::string role = node["role"]["value"].GetString();
            if (role == "link" || role == "button")
                controls.push_back(role + " " + node["name"]["value"].GetString() + "\n");
        }
        std::sort(controls.begin(), controls.end());
        std::string text;
        for (const std::string& control : controls)
            text += control;
        return text;
    }
};

// The demo at the widths of a desktop, a tablet and two phones, with its folders as published and
// all open, then all closed; kept as build/test-output/demo-WIDTH.png to look at. A new listing's
// page reads well from the start: publish warns of nothing and axe finds nothing.
TEST_F(VisitorPageTest, AxeFindsNothingOnTheDemoAtAnyWidthNorOnANewListingsPage)
{
    fs::create_directories(Site());
    fs::copy(fs::path(BRINDLE_SOURCE_DIR) / "demo/files", Site() / "files", fs::copy_options::recursive);
    MakeDemoPage(Document());
    EXPECT_EQ(Publish(), "");
    Load(1280, 800);
    EXPECT_EQ(
        browser->Evaluate("document.title + ' | ' + document.querySelector('meta[name=description]').content"
                          " + ' | ' + document.querySelector('main h1').textContent"),
        "Brindle demo: the files of a site | Documents, music and photos of the demo site, as a folder "
        "tree walked at each request. | Brindle demo: the files of a site");
    for (int width : {1280, 768, 600, 375, 320})
    {
        SCOPED_TRACE(std::to_string(width) + " px wide");
        browser->SetWindowSize(width, 800);
        WaitForStillness();
        SaveScreenshot("demo-" + std::to_string(width) + ".png");
        if (width == 600)
            continue;
        EXPECT_EQ(AxeViolations(), "[]") << "as published";
        SetAllLists(true);
        EXPECT_EQ(AxeViolations(), "[]") << "all open";
        SetAllLists(false);
        EXPECT_EQ(AxeViolations(), "[]") << "all closed";
        Load(width, 800);
    }
    server->Stop();

    fs::remove_all(Site());
    fs::remove(Document());
    SmallTree();
    Brindle({"new", Document(), "--id", "files"});
    EXPECT_EQ(Publish(), "");
    Load();
    EXPECT_EQ(AxeViolations(), "[]");
}

// Texts the owner gives stand in the page as text: PHP runs none of them, the browser shows them as
// they were typed.
TEST_F(VisitorPageTest, TheTitleDescriptionAndLabelsReachTheBrowserAsText)
{
    SmallTree();
    const std::string hostile = "<?php echo 'ran'; ?> <b>&amp;</b> \"q\" 'a'";
    Brindle({"new", Document(), "--id", "files", "--title", hostile, "--description", hostile + " d",
             "--label", hostile + " l"});
    Publish();
    Load();
    // PHP running the title's block would have put "ran" in its place.
    EXPECT_EQ(browser->Evaluate("document.title"), hostile);
    EXPECT_EQ(browser->Evaluate("document.querySelector('meta[name=description]').content"), hostile + " d");
    EXPECT_EQ(browser->Evaluate("document.querySelector('main > h1').textContent"), hostile);
    EXPECT_EQ(browser->Evaluate("document.querySelector('main section#tq_files').getAttribute('aria-label')"),
              hostile + " l");
}

// The focused folder is kept as build/test-output/keyboard-focus.png.
TEST_F(VisitorPageTest, TabReachesEachShownEntryAndEnterAndSpaceOpenAndCloseFolders)
{
    SmallTree();
    std::vector<std::string> settings = kReadableColours;
    settings.push_back("expand-tree=0");
    NewPage(settings);
    Publish();
    Load(800, 60); // shorter than the listing, so Space scrolling the page would show

    const std::string closed = "Alpha, folder [false]\nGamma, folder [false]\ntop.pdf\n";
    EXPECT_EQ(TabOrder(), closed);
    const std::string closedControls =
        "button Alpha, folder\nbutton Gamma, folder\nbutton start\nlink top.pdf\n";
    EXPECT_EQ(AccessibleControls(), closedControls);

    FocusByTab("Alpha");
    // The links' style sheet eases every change in 0.2 s; the ring is read once it stands.
    EXPECT_EQ(
        browser->Evaluate("Promise.all(document.activeElement.getAnimations().map(a => a.finished)).then("
                          "() => (s => s.outlineStyle + ' ' + s.outlineWidth)(getComputedStyle("
                          "document.activeElement)))"),
        "solid 2px")
        << "a visible focus ring";
    SaveScreenshot("keyboard-focus.png");
    browser->PressKey("Enter");
    EXPECT_EQ(browser->Evaluate(kFocused), "Alpha, folder [true]");
    browser->PressKey("Tab");
    const std::string scroll = browser->Evaluate("String(scrollY)");
    browser->PressKey(" ");
    EXPECT_EQ(browser->Evaluate(kFocused), "Beta, folder [true]");
    EXPECT_EQ(browser->Evaluate("String(scrollY)"), scroll) << "Space does not scroll the page";
    EXPECT_EQ(TabOrder(),
              "Alpha, folder [true]\nBeta, folder [true]\nb.jpg\na.pdf\nGamma, folder [false]\ntop.pdf\n");
    EXPECT_EQ(AccessibleControls(), "button Alpha, folder\nbutton Beta, folder\nbutton Gamma, folder\n"
                                    "button start\nlink a.pdf\nlink b.jpg\nlink top.pdf\n");

    FocusByTab("Beta");
    browser->PressKey(" ");
    EXPECT_EQ(browser->Evaluate(kFocused), "Beta, folder [false]");
    browser->PressKey("Shift+Tab");
    browser->PressKey("Enter");
    EXPECT_EQ(browser->Evaluate(kFocused), "Alpha, folder [false]");
    EXPECT_EQ(TabOrder(), closed);
    EXPECT_EQ(AccessibleControls(), closedControls);
    EXPECT_EQ(browser->Evaluate("String(document.querySelectorAll('#files ul.open').length)"), "0")
        << "the lists closed again";

    // A mouse click, through the listing's own script, updates the state too.
    rapidjson::Document centre;
    centre.Parse(
        browser
            ->Evaluate("(a => { a.scrollIntoView({block: 'center'}); const b = a.getBoundingClientRect();"
                       " return JSON.stringify([b.left + b.width / 2, b.top + b.height / 2]); })("
                       "document.querySelector('#files a'))")
            .c_str());
    browser->Click(centre[0].GetDouble(), centre[1].GetDouble());
    EXPECT_EQ(browser->Evaluate("document.querySelector('#files a').getAttribute('aria-expanded')"), "true");
}

// A folder's own row, its icon, mark and name, as PNG bytes (base64), once every transition has ended.
constexpr char kRowClip[] = R"JS((name => {
    const link = [...document.querySelectorAll('#files a')].find(a => a.textContent === name);
    const row = link.parentNode.getBoundingClientRect(), box = link.getBoundingClientRect();
    return JSON.stringify({x: row.left, y: box.top, width: row.width, height: box.height, scale: 1});
}))JS";

// Alpha closed and open, and the empty Empty, whose mark is a ring rather than a chevron; kept as
// build/test-output/folder-closed.png and folder-open.png.
TEST_F(VisitorPageTest, AFoldersOwnRowShowsWhetherItIsOpenClosedOrEmpty)
{
    SmallTree();
    fs::create_directories(Site() / "files/Empty");
    std::vector<std::string> settings = kReadableColours;
    settings.push_back("expand-tree=0");
    NewPage(settings);
    Publish();
    Load(400, 300);
    auto row = [&](const std::string& name)
    {
        WaitForStillness();
        rapidjson::Document shot;
        shot.Parse(browser
                       ->Command("Page.captureScreenshot",
                                 "{\"format\": \"png\", \"clip\": " +
                                     browser->Evaluate(std::string(kRowClip) + "('" + name + "')") + "}")
                       .c_str());
        return std::string(shot["data"].GetString());
    };
    const std::string closed = row("Alpha");
    SaveScreenshot("folder-closed.png");
    browser->Evaluate("document.querySelector('#files a').click(), ''");
    ASSERT_EQ(browser->Evaluate("document.querySelector('#files a').getAttribute('aria-expanded')"), "true");
    const std::string open = row("Alpha");
    SaveScreenshot("folder-open.png");
    EXPECT_NE(open, closed);
    browser->Evaluate("document.querySelector('#files a').click(), ''");
    EXPECT_EQ(row("Alpha"), closed) << "closed again, the row is as before";

    const char* mark =
        "(name => { const a = [...document.querySelectorAll('#files a')].find(a => a.textContent "
        "=== name); return a.getAttribute('aria-label') + ' ' + getComputedStyle(a, '::before')"
        ".borderRadius; })";
    EXPECT_EQ(browser->Evaluate(std::string(mark) + "('Alpha')"), "Alpha, folder 0px");
    EXPECT_EQ(browser->Evaluate(std::string(mark) + "('Empty')"), "Empty, empty folder 50%");
}

// The host's words in the page's language, English for one it has none for.
TEST_F(VisitorPageTest, FolderButtonsAreNamedInThePagesLanguage)
{
    SmallTree();
    fs::create_directories(Site() / "files/Empty");
    struct Case
    {
        const char* language;
        const char* names;
    } cases[] = {
        {"de", "Alpha, Ordner|Beta, Ordner|Empty, leerer Ordner|Gamma, Ordner"},
        {"fr-CA", "Alpha, dossier|Beta, dossier|Empty, dossier vide|Gamma, dossier"},
        {"es", "Alpha, carpeta|Beta, carpeta|Empty, carpeta vacía|Gamma, carpeta"},
        {"tlh", "Alpha, folder|Beta, folder|Empty, empty folder|Gamma, folder"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.language);
        fs::remove(Document());
        Brindle({"new", Document(), "--id", "files", "--lang", c.language});
        Publish();
        Load();
        EXPECT_EQ(browser->Evaluate("[...document.querySelectorAll('#files a[aria-expanded]')]"
                                    ".map(a => a.getAttribute('aria-label')).join('|')"),
                  c.names);
        server->Stop();
    }
    server.reset();
}

// Each top-level entry's name ends at the box's right, its icon right of it, and a nested entry stands
// further left; kept as build/test-output/right-to-left.png.
TEST_F(VisitorPageTest, AHebrewPageRunsRightToLeftWithNamesStartingAtTheRight)
{
    SmallTree();
    Brindle({"new", Document(), "--id", "files", "--lang", "he"});
    Brindle({"place", Document(), "--listing", "files", "--at", "0,0", "--size", "400x300"});
    Publish();
    Load(800, 400);
    WaitForStillness();
    SaveScreenshot("right-to-left.png");
    EXPECT_EQ(browser->Evaluate("document.documentElement.dir"), "rtl");
    // [box right - name right, name left - box centre, icon left - name right] for Alpha, then the
    // nested Beta's right edge against Alpha's.
    EXPECT_EQ(browser->Evaluate(R"JS((() => {
        const box = document.getElementById('tq_files').getBoundingClientRect();
        const alpha = document.querySelector('#files > li > a'), beta = alpha.parentNode.querySelector(':scope > ul a');
        const name = alpha.getBoundingClientRect(), nested = beta.getBoundingClientRect();
        const li = alpha.parentNode.getBoundingClientRect();
        return JSON.stringify([box.right - name.right < 50, name.left > box.left + box.width / 2,
                               li.right - name.right >= 20, nested.right < name.right - 10]);
    })())JS"),
              "[true,true,true,true]");
    EXPECT_EQ(AxeViolations(), "[]");
}

// Under reduced motion nothing of the listing eases: neither the links nor the folders' marks.
TEST_F(VisitorPageTest, ReducedMotionLeavesNoTransition)
{
    SmallTree();
    NewPage(kReadableColours);
    Publish();
    Load();
    const char* durations = "[...document.querySelectorAll('#files a')].map(a => getComputedStyle(a)"
                            ".transitionDuration + '/' + getComputedStyle(a, '::before').transitionDuration)"
                            ".filter((d, i, all) => all.indexOf(d) === i).join(' ')";
    EXPECT_EQ(browser->Evaluate(durations), "0.2s/0.2s 0.2s/0s");
    browser->Command("Emulation.setEmulatedMedia",
                     R"({"features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})");
    EXPECT_EQ(browser->Evaluate(durations), "0s/0s");
    browser->Command("Emulation.setEmulatedMedia", R"({"features": []})");
}

// Kept as build/test-output/no-script-listing.png to look at.
TEST_F(VisitorPageTest, WithoutScriptsAListPublishedClosedShowsEveryEntry)
{
    SmallTree();
    std::vector<std::string> settings = kReadableColours;
    settings.push_back("expand-tree=0");
    NewPage(settings);
    Publish();
    Load();
    EXPECT_EQ(browser->Evaluate(kEntriesWithoutBox), "[\"Beta\",\"b.jpg\",\"a.pdf\",\"c.mp3\"]")
        << "with scripts the closed lists hide their entries";

    browser->DisableScripts(true);
    Load();
    SaveScreenshot("no-script-listing.png");
    browser->DisableScripts(false);
    EXPECT_EQ(browser->Evaluate("String(document.querySelectorAll('#files li.folder').length)"), "0")
        << "no script ran";
    EXPECT_EQ(browser->Evaluate(kEntriesWithoutBox), "[]");
    EXPECT_EQ(browser->Evaluate("String(document.querySelectorAll('#files li > a').length)"), "7");
}

namespace
{
enum class Server
{
    PhpCli,
    PhpCliWithZlibCompression,
    NginxFpm,
};

std::string ServerName(const testing::TestParamInfo<Server>& info)
{
    switch (info.param)
    {
    case Server::PhpCli:
        return "PhpCli";
    case Server::PhpCliWithZlibCompression:
        return "PhpCliWithZlibCompression";
    default:
        return "NginxFpm";
    }
}
} // namespace

class CompressedPageTest : public testing::TestWithParam<Server>
{
protected:
    ScratchFolder scratch;
};

TEST_P(CompressedPageTest, ThePageComesCompressedOnlyToBrowsersThatAcceptIt)
{
    fs::path site = scratch.Path() / "site";
    for (int i = 0; i < 200; ++i)
        WriteFile(site / ("files/folder" + std::to_string(i / 20) + "/report" + std::to_string(i) + ".pdf"),
                  "");
    PublishPage({{"files", kReadableColours}}, scratch.Path() / "page.brindle", site);
    MakeReadableByAll(site);
    std::vector<std::string> settings;
    std::unique_ptr<PageServer> server;
    if (GetParam() == Server::NginxFpm)
        server = std::make_unique<NginxPhpFpm>(site, settings);
    else
    {
        if (GetParam() == Server::PhpCliWithZlibCompression)
            settings.push_back("zlib.output_compression=On");
        server = std::make_unique<PhpServer>(site, scratch.Path() / "server.log", settings);
    }

    HttpResponse plain = server->Get("/index.php");
    HttpResponse compressed = server->Get("/index.php", "Accept-Encoding: gzip, deflate, br\r\n");
    server->Stop();
    EXPECT_EQ(plain.status, 200);
    EXPECT_EQ(plain.headers.find("Content-Encoding"), std::string::npos);
    ASSERT_NE(plain.body.find("report199.pdf</a>"), std::string::npos);
    ExpectNoPhpDiagnostics(plain.body, "the page");

    EXPECT_EQ(compressed.status, 200);
    EXPECT_NE(compressed.headers.find("Content-Encoding: gzip\r\n"), std::string::npos) << compressed.headers;
    EXPECT_NE(compressed.headers.find("Vary: Accept-Encoding"), std::string::npos) << compressed.headers;
    EXPECT_LT(compressed.body.size() * 5, plain.body.size());
    EXPECT_EQ(Gunzip(scratch.Path(), compressed.body), plain.body);
    std::string log = server->Log();
    ExpectNoPhpDiagnostics(log, "the server log");
}

INSTANTIATE_TEST_SUITE_P(Servers, CompressedPageTest,
                         testing::Values(Server::PhpCli, Server::PhpCliWithZlibCompression, Server::NginxFpm),
                         ServerName);
