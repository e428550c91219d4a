// The preview command: the listing drawn as the design view draws it, written as a PNG file.
#include "Canvas.h"
#include "HostFixture.h"
#include "PinnedFonts.h"

#include "extension/TesseraExtension.h"

#include <cairo.h>

namespace
{
// The pixels of a PNG file, or a 0 x 0 canvas when it is none.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0x00RRGGBB

    explicit Picture(const std::string& path)
    {
        cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
        if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS)
        {
            width = cairo_image_surface_get_width(surface);
            height = cairo_image_surface_get_height(surface);
            const unsigned char* data = cairo_image_surface_get_data(surface);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    pixels.push_back(reinterpret_cast<const std::uint32_t*>(
                                         data + y * cairo_image_surface_get_stride(surface))[x] &
                                     0xFFFFFF);
        }
        cairo_surface_destroy(surface);
    }
};

// The same listing drawn in this process, with the same font files, as the host should draw it.
// A listing as new makes one: the defaults, with the text colours it gives so that the page reads well.
CTesseraExtension NewListing()
{
    CTesseraExtension object;
    object.m_clrFolder = 0x595959;
    object.m_clrFile = 0x767676;
    return object;
}

bool SameAsDrawn(const Picture& picture, CTesseraExtension& object, int dpi)
{
    RegisterPinnedFonts();
    object.SetFontLibraryFolder(CString::FromUtf8(std::string(BRINDLE_BINARY_DIR) + "/bin/fontlibrary/"),
                                CString::FromUtf8(std::string(BRINDLE_BINARY_DIR) + "/bin/fontawesome/"));
    Canvas canvas(picture.width, picture.height, dpi);
    const RECT rect = {0, 0, picture.width, picture.height};
    object.Draw(&canvas.Dc(), &rect);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
        {
            const COLORREF pixel = canvas.Pixel(x, y);
            const std::uint32_t rgb = (pixel & 0xFF) << 16 | (pixel & 0xFF00) | pixel >> 16;
            if (picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)] != rgb)
                return false;
        }
    return true;
}
} // namespace

TEST_F(HostTest, PreviewDrawsTheListingAsTheDesignViewDoesAndOnlyReadsTheDocument)
{
    const std::string page = NewPage();
    ASSERT_EQ(RunBrindle({"set", page, "--breakpoint", "1", "font-size=8", "icon-size=16"}).exitStatus, 0);
    const std::string document = Read(page);

    struct Case
    {
        std::vector<std::string> options;
        int width, height, dpi, fontSize, iconSize;
    };
    const Case cases[] = {
        {{"--size", "300x200"}, 300, 200, 96, 10, 20},
        {{"--size", "300x200", "--dpi", "120"}, 300, 200, 120, 10, 20},
        {{"--size", "240x180", "--breakpoint", "1"}, 240, 180, 96, 8, 16},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> arguments = {"preview", page, "--out", Path("preview.png")};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const ProgramRun run = RunBrindle(arguments);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(run.err, "");

        const Picture picture(Path("preview.png"));
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        CTesseraExtension expected = NewListing();
        expected.m_nFontSize = c.fontSize;
        expected.m_nIconSize = c.iconSize;
        EXPECT_TRUE(SameAsDrawn(picture, expected, c.dpi)) << c.width << "x" << c.height << " at " << c.dpi;
        EXPECT_EQ(Read(page), document);
    }
}

// Without --size the canvas is the listing's place, or, for a listing without one, a canvas that
// holds every pixel the sample draws: here large text whose rows would end after "File 3" on the
// listing's minimum size.
TEST_F(HostTest, PreviewWithoutASizeTakesThePlaceOrShowsTheWholeSample)
{
    const std::string page = NewPage();
    ASSERT_EQ(RunBrindle({"set", page, "font-size=30", "line-height=50", "border-width=2"}).exitStatus, 0);
    CTesseraExtension expected = NewListing();
    expected.m_nFontSize = 30;
    expected.m_nLineHeight = 50;
    expected.m_nBorderWidth = 2;

    ASSERT_EQ(RunBrindle({"preview", page, "--out", Path("whole.png")}).exitStatus, 0);
    const Picture whole(Path("whole.png"));
    EXPECT_TRUE(SameAsDrawn(whole, expected, 96));
    // Without its border, the sample drawn on a large canvas shows where its ink ends.
    expected.m_nBorderWidth = 0;
    Canvas large(1000, 1000);
    const RECT everything = {2, 2, 1000, 1000};
    expected.Draw(&large.Dc(), &everything);
    expected.m_nBorderWidth = 2;
    const RECT ink = large.Bounds();
    EXPECT_LE(ink.right, whole.width - 2) << large.SavePng("preview-whole-sample");
    EXPECT_LE(ink.bottom, whole.height - 2);
    EXPECT_EQ(whole.height, 2 * 2 + 2 * 10 + 6 * 50); // six rows, padding and border above and below

    // With places, the canvas is the place shown at the layout drawn: the listing's own place at
    // breakpoint 0, and at breakpoint 1, which has none, the one it takes from breakpoint 0.
    ASSERT_EQ(
        RunBrindle({"place", page, "--listing", "listing1", "--at", "40,30", "--size", "250x100"}).exitStatus,
        0);
    ASSERT_EQ(RunBrindle({"place", page, "--listing", "listing1", "--breakpoint", "0", "--at", "0,0",
                          "--size", "180x120"})
                  .exitStatus,
              0);
    struct Case
    {
        std::string breakpoint;
        int width, height;
    } cases[] = {{"-1", 250, 100}, {"0", 180, 120}, {"1", 180, 120}};
    for (const Case& c : cases)
    {
        ASSERT_EQ(RunBrindle({"preview", page, "--out", Path("placed.png"), "--breakpoint", c.breakpoint})
                      .exitStatus,
                  0);
        const Picture placed(Path("placed.png"));
        EXPECT_EQ(placed.width, c.width) << c.breakpoint;
        EXPECT_EQ(placed.height, c.height) << c.breakpoint;
        EXPECT_TRUE(SameAsDrawn(placed, expected, 96)) << c.breakpoint;
    }
}

// The canvas is as wide as the names in the font the design view draws them in at each dpi: at
// 120 dpi a 40-point name is drawn a pixel higher, and so wider, than at 96 dpi, and without padding
// after it a canvas measured in the 96-dpi font cut its last pixels off. (Its height is the rows'
// and the padding's, as above; tall text may reach below its row.)
TEST_F(HostTest, PreviewWithoutASizeShowsTheWholeSampleAtEachDpi)
{
    const std::string page = NewPage();
    ASSERT_EQ(RunBrindle({"set", page, "font-size=40", "line-height=60", "padding=0"}).exitStatus, 0);
    CTesseraExtension expected = NewListing();
    expected.m_nFontSize = 40;
    expected.m_nLineHeight = 60;
    expected.m_nPadding = 0;
    for (const int dpi : {96, 120, 144, 192})
    {
        const ProgramRun run =
            RunBrindle({"preview", page, "--out", Path("whole.png"), "--dpi", std::to_string(dpi)});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        const Picture whole(Path("whole.png"));
        EXPECT_TRUE(SameAsDrawn(whole, expected, dpi)) << dpi;
        Canvas large(1000, 1000, dpi);
        const RECT everything = {0, 0, 1000, 1000};
        expected.Draw(&large.Dc(), &everything);
        EXPECT_LE(large.Bounds().right, whole.width)
            << dpi << " dpi: " << large.SavePng("preview-whole-sample-dpi");
    }
}

TEST_F(HostTest, PreviewRefusesBadOptionsAndKeepsTheOldPicture)
{
    const std::string page = NewPage();
    Write(Path("old.png"), "old");
    struct Case
    {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"preview", page}, "brindle: 'preview' needs --out FILE.png\n"},
        {{"preview", page, "--out", Path("old.png"), "--size", "0x10"},
         "brindle: --size: '0x10' is not WxH with each from 1 to 8192\n"},
        {{"preview", page, "--out", Path("old.png"), "--size", "300"},
         "brindle: --size: '300' is not WxH with each from 1 to 8192\n"},
        {{"preview", page, "--out", Path("old.png"), "--dpi", "0"},
         "brindle: --dpi: '0' is not a positive whole number\n"},
        {{"preview", page, "--out", Path("old.png"), "--breakpoint", "5"},
         "brindle: " + page +
             " has no breakpoint 5; its breakpoints are: -1 (the base layout), 0 (max-width 768px), 1 "
             "(max-width 480px)\n"},
        {{"preview", page, "--out", Path("old.png"), "--listing", "other"},
         "brindle: " + page + " has no listing 'other'; its listings are: listing1\n"},
        {{"preview", page, "--out", Path("missing/new.png")},
         "brindle: cannot write " + Path("missing/new.png") + ": No such file or directory\n"},
    };
    for (const Case& c : cases)
    {
        const ProgramRun run = RunBrindle(c.arguments);
        EXPECT_NE(run.exitStatus, 0) << c.message;
        EXPECT_EQ(run.err.substr(0, c.message.size()), c.message);
        EXPECT_EQ(Read(Path("old.png")), "old");
    }
}
