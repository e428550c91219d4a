// The published look in a real browser: the page published by the host command, served by PHP's web
// server and read in headless Chromium: icons, folders that open and close, styles per listing and
// per breakpoint.
#include "support/BrindleCommand.h"
#include "support/BrowserPageTest.h"
#include "support/HeadlessChromium.h"
#include "support/PhpDiagnostics.h"
#include "support/PhpServer.h"
#include "support/RunProgram.h"
#include "support/ScratchFolder.h"

#include <cairo.h>
#include <cstring>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// The two icons of a listing as its style sheet gives them: each data URL decoded as an image and
// drawn at 100 x 100, with the number of pixels it covers, and the size of the icon box.
constexpr char kIcons[] = R"JS((async (id) => {
    const list = document.getElementById(id);
    const folder = list.querySelector('li.folder');
    const file = [...list.querySelectorAll('li')].find(li => !li.querySelector('ul'));
    const icon = async (li) => {
        const style = getComputedStyle(li, '::before');
        const url = /^url\("(.*)"\)$/s.exec(style.backgroundImage);
        if (!url)
            return {image: style.backgroundImage};
        const image = new Image();
        image.src = url[1];
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = canvas.height = 100;
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0, 100, 100);
        const pixels = context.getImageData(0, 0, 100, 100).data;
        let covered = 0;
        for (let i = 3; i < pixels.length; i += 4)
            covered += pixels[i] > 128 ? 1 : 0;
        const box = li.getBoundingClientRect();
        return {image: url[1], covered, width: style.width, height: style.height,
                box: [Math.round(box.left), Math.round(box.top)]};
    };
    return JSON.stringify({folder: await icon(folder), file: await icon(file)});
}))JS";

// Each entry of a listing that holds a list, with its class, its list's class and whether the list
// shows: it and every list around it have a height.
constexpr char kFolders[] = R"JS(((id) => [...document.querySelectorAll('#' + id + ' li')]
    .filter(li => li.querySelector('ul'))
    .map(li => {
        const list = li.querySelector('ul');
        let shown = true;
        for (let around = list; around.id !== id; around = around.parentElement.closest('ul'))
            shown = shown && around.getBoundingClientRect().height > 0;
        return li.firstElementChild.textContent + ' li.' + li.className + ' ul.' + list.className +
               (shown ? ' shown' : ' hidden');
    }).join('\n')))JS";

// The centre of a folder's link in the viewport, after scrolling it to the middle of the window.
constexpr char kFolderLinkCentre[] = R"JS(((id, name) => {
    const link = [...document.querySelectorAll('#' + id + ' li > a')].find(a => a.textContent === name);
    link.scrollIntoView({block: 'center'});
    const box = link.getBoundingClientRect();
    return JSON.stringify([box.left + box.width / 2, box.top + box.height / 2]);
}))JS";

std::string Call(const char* function, const std::string& arguments)
{
    return std::string("(") + function + ")(" + arguments + ")";
}

std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

// A screenshot's pixels.
class Picture
{
public:
    explicit Picture(const std::string& png) : m_png(png)
    {
        m_surface = cairo_image_surface_create_from_png_stream(&Read, this);
    }
    ~Picture() { cairo_surface_destroy(m_surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool IsValid() const { return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS; }
    // How many pixels of the rectangle have exactly this colour (0xRRGGBB).
    int Count(int left, int top, int width, int height, std::uint32_t colour) const
    {
        const unsigned char* data = cairo_image_surface_get_data(m_surface);
        int stride = cairo_image_surface_get_stride(m_surface);
        int count = 0;
        for (int y = std::max(top, 0); y < std::min(top + height, cairo_image_surface_get_height(m_surface));
             ++y)
            for (int x = std::max(left, 0);
                 x < std::min(left + width, cairo_image_surface_get_width(m_surface)); ++x)
            {
                std::uint32_t pixel;
                std::memcpy(&pixel, data + y * stride + x * 4, 4);
                count += (pixel & 0xFFFFFF) == colour ? 1 : 0;
            }
        return count;
    }

private:
    static cairo_status_t Read(void* closure, unsigned char* data, unsigned int length)
    {
        Picture& picture = *static_cast<Picture*>(closure);
        if (picture.m_read + length > picture.m_png.size())
            return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, picture.m_png.data() + picture.m_read, length);
        picture.m_read += length;
        return CAIRO_STATUS_SUCCESS;
    }

    std::string m_png;
    size_t m_read = 0;
    cairo_surface_t* m_surface;
};
} // namespace

class PublishedLookTest : public BrowserPageTest
{
protected:
    // Publishes the page document, serves the site and loads the page at this window size.
    void Serve(int width = 800, int height = 600)
    {
        Brindle({"publish", Document(), "--out", Site().string()});
        StartServer();
        HttpResponse page = server->Get("/index.php");
        EXPECT_EQ(page.status, 200);
        ExpectNoPhpDiagnostics(page.body, "the page");
        Load(width, height);
    }

    std::string Folders(const std::string& id) { return browser->Evaluate(Call(kFolders, Quoted(id))); }

    // Clicks the folder's link with the mouse and expects the page to stay where it was.
    void ClickFolder(const std::string& id, const std::string& name)
    {
        rapidjson::Document centre;
        centre.Parse(browser->Evaluate(Call(kFolderLinkCentre, Quoted(id) + "," + Quoted(name))).c_str());
        std::string before = browser->Evaluate("JSON.stringify([scrollY, history.length, location.href])");
        browser->Click(centre[0].GetDouble(), centre[1].GetDouble());
        EXPECT_EQ(browser->Evaluate("JSON.stringify([scrollY, history.length, location.href])"), before)
            << "scroll position, history length and address after clicking " << name;
    }
};

TEST_F(PublishedLookTest, IconsArePaintedAndFoldersMarked)
{
    SmallTree();
    Brindle({"new", Document(), "--id", "files"});
    Serve();

    rapidjson::Document icons;
    icons.Parse(browser->Evaluate(Call(kIcons, "'files'")).c_str());
    ASSERT_TRUE(icons.IsObject());
    for (const char* kind : {"folder", "file"})
    {
        SCOPED_TRACE(kind);
        const rapidjson::Value& icon = icons[kind];
        ASSERT_TRUE(icon.HasMember("covered")) << icon["image"].GetString();
        EXPECT_GT(icon["covered"].GetInt(), 2000) << "the icon fills a good part of its box";
        EXPECT_STREQ(icon["width"].GetString(), "20px");
        EXPECT_STREQ(icon["height"].GetString(), "20px");
    }
    EXPECT_STRNE(icons["folder"]["image"].GetString(), icons["file"]["image"].GetString());

    // In the painted page, each icon's box (20 px at the start of its first 24 px line) shows its colour.
    Picture picture(browser->Screenshot());
    ASSERT_TRUE(picture.IsValid());
    const std::pair<const char*, std::uint32_t> colours[] = {{"folder", 0xF4D26E}, {"file", 0xD3D3D3}};
    for (const auto& [kind, colour] : colours)
    {
        const rapidjson::Value& box = icons[kind]["box"];
        EXPECT_GT(picture.Count(box[0].GetInt(), box[1].GetInt(), 20, 24, colour), 60) << kind;
    }

    EXPECT_EQ(Folders("files"), "Alpha li.folder ul.open shown\n"
                                "Beta li.folder ul.open shown\n"
                                "Gamma li.folder ul.open shown");
    EXPECT_EQ(browser->Evaluate("String(document.querySelectorAll('#files li:not(.folder)').length)"), "4");
}

// A page taller than the window: the link's href="#" would scroll to the top and add a history entry.
TEST_F(PublishedLookTest, ClicksOpenAndCloseFoldersWherever)
{
    SmallTree();
    for (int i = 0; i < 40; ++i)
    {
        WriteFile(Site() / ("files/Alpha/long" + std::to_string(i) + ".pdf"), "");
        WriteFile(Site() / ("files/tail" + std::to_string(i) + ".pdf"), "");
    }
    Brindle({"new", Document(), "--id", "files"});
    // Overflow visible: the tree spills out of the listing's box, and the window scrolls.
    Brindle({"set", Document(), "overflow=0"});
    Serve(800, 300);

    ClickFolder("files", "Gamma");
    EXPECT_NE(browser->Evaluate("String(scrollY)"), "0") << "the link was scrolled into the window's middle";
    EXPECT_EQ(Folders("files"), "Alpha li.folder ul.open shown\n"
                                "Beta li.folder ul.open shown\n"
                                "Gamma li.folder ul. hidden");
    ClickFolder("files", "Gamma");
    ClickFolder("files", "Alpha");
    EXPECT_EQ(Folders("files"), "Alpha li.folder ul. hidden\n"
                                "Beta li.folder ul.open hidden\n"
                                "Gamma li.folder ul.open shown");
}

TEST_F(PublishedLookTest, TwoListingsKeepTheirStylesAndToggleApart)
{
    SmallTree();
    Brindle({"new", Document(), "--id", "opened"});
    Brindle({"set", Document(), "--listing", "opened", "folder-color=#AA0000", "font-size=12"});
    Brindle({"add", Document(), "--id", "closed"});
    Brindle(
        {"set", Document(), "--listing", "closed", "expand-tree=0", "folder-color=#0000AA", "font-size=8"});
    Serve();

    EXPECT_EQ(Folders("opened"), "Alpha li.folder ul.open shown\n"
                                 "Beta li.folder ul.open shown\n"
                                 "Gamma li.folder ul.open shown");
    EXPECT_EQ(Folders("closed"), "Alpha li.folder ul. hidden\n"
                                 "Beta li.folder ul. hidden\n"
                                 "Gamma li.folder ul. hidden");
    // The links' colours are transitions: finished first, so that a slow machine reads their end.
    const char* style =
        "document.getAnimations().forEach(a => a.finish()), "
        "JSON.stringify([...document.querySelectorAll('#opened li.folder > a, #closed li.folder > "
        "a')].map(a => getComputedStyle(a).color + ' ' + getComputedStyle(a).fontSize))";
    EXPECT_EQ(browser->Evaluate(style),
              "[\"rgb(170, 0, 0) 16px\",\"rgb(170, 0, 0) 16px\",\"rgb(170, 0, 0) 16px\","
              "\"rgb(0, 0, 170) 11px\",\"rgb(0, 0, 170) 11px\",\"rgb(0, 0, 170) 11px\"]");

    ClickFolder("closed", "Alpha");
    ClickFolder("opened", "Gamma");
    EXPECT_EQ(Folders("opened"), "Alpha li.folder ul.open shown\n"
                                 "Beta li.folder ul.open shown\n"
                                 "Gamma li.folder ul. hidden");
    EXPECT_EQ(Folders("closed"), "Alpha li.folder ul.open shown\n"
                                 "Beta li.folder ul. hidden\n"
                                 "Gamma li.folder ul. hidden");
}

TEST_F(PublishedLookTest, NarrowerWindowsTakeEachBreakpointsSizes)
{
    SmallTree();
    Brindle({"new", Document(), "--id", "files"});
    Brindle({"set", Document(), "--breakpoint", "0", "font-size=12", "line-height=30"});
    Brindle({"set", Document(), "--breakpoint", "1", "font-size=8", "line-height=18"});
    Serve();

    const std::pair<int, const char*> cases[] = {
        {1000, "13px 24px"}, {769, "13px 24px"}, {768, "16px 30px"}, // max-width 768 px holds at 768
        {600, "16px 30px"},  {480, "11px 18px"}, {320, "11px 18px"},
    };
    for (const auto& [width, sizes] : cases)
    {
        browser->SetWindowSize(width, 600);
        EXPECT_EQ(browser->Evaluate(
                      "(s => s.fontSize + ' ' + s.lineHeight)(getComputedStyle(document.querySelector("
                      "'#files li:not(.folder)')))"),
                  sizes)
            << width << " px wide";
    }
}

// The demo page as tools/demo.sh publishes it, over the demo folder, after a click that closes
// "music" and one that opens "2024"; kept as build/test-output/demo-listing.png to look at.
TEST_F(PublishedLookTest, DemoListingScreenshot)
{
    fs::create_directories(Site());
    fs::copy(fs::path(BRINDLE_SOURCE_DIR) / "demo/files", Site() / "files",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    MakeDemoPage(Document());
    Serve(800, 700);
    ClickFolder("files", "music");
    ClickFolder("photos", "2024");
    EXPECT_EQ(Folders("photos"), "2024 li.folder ul.open shown\nsummer li.folder ul. hidden");

    fs::path output = fs::path(BRINDLE_BINARY_DIR) / "test-output";
    fs::create_directories(output);
    std::string png = browser->Screenshot();
    ASSERT_TRUE(Picture(png).IsValid());
    WriteFile(output / "demo-listing.png", png);
}
