// The published page's layout in a real browser: published by the command, served by PHP and read
// in headless Chromium. Each wrapper stands at its place in every layout, and its box is the
// listing's size, so the overflow setting acts on it.
#include "HostFixture.h"

#include "support/HeadlessChromium.h"
#include "support/PhpServer.h"

#include <filesystem>
#include <rapidjson/document.h>

namespace
{
// Each wrapper's rectangle relative to the page area, and the page area's width, as JSON.
constexpr char kBoxes[] = R"JS(JSON.stringify((() => {
    const page = document.querySelector('.tq-page').getBoundingClientRect();
    const boxes = {};
    for (const box of document.querySelectorAll('.tq-page > div')) {
        const r = box.getBoundingClientRect();
        boxes[box.id] = [r.left - page.left, r.top - page.top, r.width, r.height];
    }
    return {width: page.width, boxes};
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

// Three listings placed at the base layout and with their own places at breakpoint 1 (480 px);
// breakpoint 0 (768 px) takes the base places, and stacks the one that does not fit it.
TEST_F(PublishedLayoutTest, EachWrapperStandsAtItsPlaceInEveryLayout)
{
    Brindle({"new", m_page, "--id", "a"});
    Brindle({"add", m_page, "--id", "b"});
    Brindle({"add", m_page, "--id", "c"});
    Place("a", "20,20", "300x200");
    Place("b", "360,20", "400x150");
    Place("c", "800,40", "140x300");
    Place("a", "0,0", "480x120", 1);
    Place("b", "10,130", "200x100", 1);
    Place("c", "220,130", "250x200", 1);
    std::filesystem::create_directories(m_site + "/files");
    Open();

    struct Layout
    {
        const char* name;
        int width;
        std::vector<int> windowWidths;
        std::map<std::string, Box> boxes;
    } layouts[] = {
        {"base layout",
         960,
         {769, 1280},
         {{"tq_a", {20, 20, 300, 200}}, {"tq_b", {360, 20, 400, 150}}, {"tq_c", {800, 40, 140, 300}}}},
        {"breakpoint 0",
         768,
         {481, 768},
         {{"tq_a", {20, 20, 300, 200}}, {"tq_b", {360, 20, 400, 150}}, {"tq_c", {0, 220, 768, 300}}}},
        {"breakpoint 1",
         480,
         {320, 480},
         {{"tq_a", {0, 0, 480, 120}}, {"tq_b", {10, 130, 200, 100}}, {"tq_c", {220, 130, 250, 200}}}},
    };
    for (const Layout& layout : layouts)
        for (int windowWidth : layout.windowWidths)
        {
            SCOPED_TRACE(std::string(layout.name) + " in a window " + std::to_string(windowWidth) +
                         " px wide");
            m_browser.SetWindowSize(windowWidth, 700);
            rapidjson::Document measured;
            measured.Parse(m_browser.Evaluate(kBoxes).c_str());
            ASSERT_TRUE(measured.IsObject());
            EXPECT_NEAR(measured["width"].GetDouble(), layout.width, 1);
            ASSERT_EQ(measured["boxes"].MemberCount(), 3u);
            for (const auto& [id, expected] : layout.boxes)
            {
                SCOPED_TRACE(id);
                const rapidjson::Value& box = measured["boxes"][id.c_str()];
                EXPECT_NEAR(box[0].GetDouble(), expected.left, 1);
                EXPECT_NEAR(box[1].GetDouble(), expected.top, 1);
                EXPECT_NEAR(box[2].GetDouble(), expected.width, 1);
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
