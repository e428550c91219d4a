// The published page's layout in a real browser: published by the command, served by PHP and read
// in headless Chromium. Each wrapper stands at its place in every layout, narrower windows shrink the
// places across and never scroll sideways, and the box is the listing's size, so the overflow setting
// acts on it.
#include "HostFixture.h"

#include "support/HeadlessChromium.h"
#include "support/PhpServer.h"

#include <algorithm>
#include <filesystem>
#include <rapidjson/document.h>

namespace
{
// Each wrapper's rectangle relative to the page area, the page area's width, the width the window
// gives the page (without a scroll bar) and how far the page reaches across, as JSON.
constexpr char kBoxes[] = R"JS(JSON.stringify((() => {
    const page = document.querySelector('.tq-page').getBoundingClientRect();
    const boxes = {};
    for (const box of document.querySelectorAll('.tq-page > section')) {
        const r = box.getBoundingClientRect();
        boxes[box.id] = [r.left - page.left, r.top - page.top, r.width, r.height];
    }
    const root = document.documentElement;
    return {width: page.width, window: root.clientWidth, across: root.scrollWidth, boxes};
})()))JS";

struct Box
{
    double left, top, width, height;
};

class PublishedLayoutTest : public HostTest
{
protected:
    void Brindle(const std::vector<std::string>& arguments)
    {
        ProgramRun run = RunBrindle(arguments);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
    }
    void Place(const std::string& id, const std::string& at, const std::string& size, int breakpoint = -1)
    {
        Brindle({"place", m_page, "--listing", id, "--breakpoint", std::to_string(breakpoint), "--at", at,
                 "--size", size});
    }
    // Publishes, serves the site and opens the page in the browser.
    void Open()
    {
        Brindle({"publish", m_page, "--out", m_site});
        m_server = std::make_unique<PhpServer>(
            m_site, Path("server.log"),
            std::vector<std::string>(std::begin(kDiagnosticSettings), std::end(kDiagnosticSettings)));
        m_browser.Navigate("http://127.0.0.1:" + std::to_string(m_server->Port()) + "/index.php");
        ASSERT_EQ(m_browser.Evaluate("String(document.body.innerHTML.includes('Warning'))"), "false");
    }

    std::string m_page = Path("page.brindle");
    std::string m_site = Path("site");
    std::unique_ptr<PhpServer> m_server;
    HeadlessChromium m_browser;
};
} // namespace

// Three listings placed at the base layout (960 px), breakpoint 0 (768 px) and breakpoint 1 (480 px),
// but c, which takes its base place at breakpoint 0, where it does not fit and is stacked.
TEST_F(PublishedLayoutTest, EachWrapperKeepsItsShareOfItsLayoutAtEveryWindowWidth)
{
    Brindle({"new", m_page, "--id", "a"});
    Brindle({"add", m_page, "--id", "b"});
    Brindle({"add", m_page, "--id", "c"});
    Place("a", "20,20", "300x200");
    Place("b", "360,20", "400x150");
    Place("c", "800,40", "140x300");
    Place("a", "10,10", "360x160", 0);
    Place("b", "400,10", "358x220", 0);
    Place("a", "0,0", "480x120", 1);
    Place("b", "10,130", "200x100", 1);
    Place("c", "220,130", "250x200", 1);
    // c lets its tree spill; its one name, far wider than its box, breaks inside it.
    Brindle({"set", m_page, "--listing", "c", "overflow=0", "file-types=pdf"});
    std::filesystem::create_directories(m_site + "/files");
    Write(m_site + "/files/" + std::string(120, 'w') + ".pdf", "");
    Open();

    struct Layout
    {
        const char* name;
        int width;
        int widest; // the widest window that shows it
        int narrowest;
        std::map<std::string, Box> boxes;
    } layouts[] = {
        {"base layout",
         960,
         100000,
         769,
         {{"tq_a", {20, 20, 300, 200}}, {"tq_b", {360, 20, 400, 150}}, {"tq_c", {800, 40, 140, 300}}}},
        {"breakpoint 0",
         768,
         768,
         481,
         {{"tq_a", {10, 10, 360, 160}}, {"tq_b", {400, 10, 358, 220}}, {"tq_c", {0, 230, 768, 300}}}},
        {"breakpoint 1",
         480,
         480,
         0,
         {{"tq_a", {0, 0, 480, 120}}, {"tq_b", {10, 130, 200, 100}}, {"tq_c", {220, 130, 250, 200}}}},
    };
    std::vector<int> windowWidths = {360, 375, 390, 412, 430, 420, 900, 700, 600, 500, 768, 480};
    for (int width = 320; width <= 1920; width += 40)
        windowWidths.push_back(width);
    for (int windowWidth : windowWidths)
    {
        const Layout& layout = *std::find_if(
            std::begin(layouts), std::end(layouts),
            [&](const Layout& each) { return windowWidth >= each.narrowest && windowWidth <= each.widest; });
        SCOPED_TRACE(std::string(layout.name) + " in a window " + std::to_string(windowWidth) + " px wide");
        m_browser.SetWindowSize(windowWidth, 700);
        rapidjson::Document measured;
        measured.Parse(m_browser.Evaluate(kBoxes).c_str());
        ASSERT_TRUE(measured.IsObject());
        const double window = measured["window"].GetDouble();
        EXPECT_LE(measured["across"].GetDouble(), window) << "no sideways scrolling";
        // As wide as the layout, or the window when that is narrower; the layout's own places when
        // the page area is as wide as the layout.
        const double width = measured["width"].GetDouble();
        EXPECT_NEAR(width, std::min<double>(layout.width, window), 1);
        const double share = width / layout.width;
        ASSERT_EQ(measured["boxes"].MemberCount(), 3u);
        for (const auto& [id, expected] : layout.boxes)
        {
            SCOPED_TRACE(id);
            const rapidjson::Value& box = measured["boxes"][id.c_str()];
            EXPECT_NEAR(box[0].GetDouble(), expected.left * share, 2);
            EXPECT_NEAR(box[1].GetDouble(), expected.top, 1);
            EXPECT_NEAR(box[2].GetDouble(), expected.width * share, 2);
            EXPECT_NEAR(box[3].GetDouble(), expected.height, 1);
        }
    }
}

// Four listings side by side, each 150 x 100 px with a tree of twelve files, one per overflow value.
TEST_F(PublishedLayoutTest, TheOverflowSettingActsOnABoxSmallerThanItsTree)
{
    const char* ids[] = {"visible", "hidden", "scroll", "auto"};
    Brindle({"new", m_page, "--id", ids[0]});
    for (int value = 0; value < 4; ++value)
    {
        if (value > 0)
            Brindle({"add", m_page, "--id", ids[value]});
        Brindle(
            {"set", m_page, "--listing", ids[value], "overflow=" + std::to_string(value), "file-types=txt"});
        Place(ids[value], std::to_string(200 * value) + ",0", "150x100");
    }
    std::filesystem::create_directories(m_site + "/files");
    for (int file = 0; file < 12; ++file)
        Write(m_site + "/files/file" + std::to_string(file) + ".txt", "x");
    Open();
    m_browser.SetWindowSize(1000, 700);

    // The tree's height against the box's, whether a scroll bar takes room in the box, and
    // whether the tree shows below the box (the element 20 px under the box belongs to it).
    const std::string measure = R"JS(((id) => {
        const box = document.getElementById('tq_' + id);
        const r = box.getBoundingClientRect();
        const below = document.elementFromPoint(r.left + 40, r.bottom + 20);
        return JSON.stringify([box.scrollHeight > box.clientHeight + 100, box.offsetWidth - box.clientWidth > 0,
                               box.contains(below)]);
    }))JS";
    struct Case
    {
        const char* id;
        const char* expected; // [taller, scroll bar, spills]
    } cases[] = {
        {"visible", "[true,false,true]"},
        {"hidden", "[true,false,false]"},
        {"scroll", "[true,true,false]"},
        {"auto", "[true,true,false]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_browser.Evaluate("(" + measure + ")('" + c.id + "')"), c.expected) << c.id;
    // Scrolling inside the box moves the tree.
    EXPECT_EQ(
        m_browser.Evaluate("(() => { const box = document.getElementById('tq_auto'); box.scrollTop = 1e6;"
                           " return String(box.scrollTop > 100); })()"),
        "true");
}
