/*
 * Draws on small canvases through the device context and checks the pixels and text sizes that
 * result. A test typically builds a Canvas, selects a font made by the fixture if it needs text,
 * draws through Dc() and reads back with Pixel or Bounds. The pinned fonts stay registered for the
 * rest of the process, so the last test, which needs them absent at first, skips itself once
 * another test has added them.
 */
#include "Canvas.h"
#include "PinnedFonts.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <thread>

namespace
{
// A COLORREF holds red in its low byte and blue in its third, so these read the other way round
// from HTML colours.
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;

// Right and bottom lie outside, as in the rectangles that Canvas::Bounds gives.
bool Contains(const RECT& rect, int x, int y)
{
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

class DeviceContext : public testing::Test
{
protected:
    void SetUp() override { RegisterPinnedFonts(); }

    // Each call makes the single m_font anew, so a reference from an earlier call then names the
    // new font. Use one font at a time.
    CFont& Font(const char16_t* face, int height, BYTE quality = DEFAULT_QUALITY)
    {
        LOGFONT request;
        request.lfFaceName = face;
        request.lfHeight = height;
        request.lfQuality = quality;
        m_font.CreateFontIndirect(&request);
        return m_font;
    }

    CFont m_font;
};
} // namespace

TEST_F(DeviceContext, FrameLiesInsideTheRectangleAndLeavesItsInsideAlone)
{
    const RECT rect = {2, 3, 14, 12};
    for (int width : {1, 3, 5})
    {
        Canvas canvas(20, 20);
        canvas.Dc().FrameRect(rect, kRed, width);
        // At width 5 this becomes {7, 8, 9, 7}, whose bottom lies above its top. It then contains
        // no pixel, and the frame is expected to fill the whole rectangle.
        const RECT inside = {rect.left + width, rect.top + width, rect.right - width, rect.bottom - width};
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
            {
                const bool framed = Contains(rect, x, y) && !Contains(inside, x, y);
                ASSERT_EQ(canvas.Pixel(x, y), framed ? kRed : kWhite) << width << " at " << x << "," << y;
            }
    }
}

TEST_F(DeviceContext, ClipRegionIsReplacedAndRemovedWithinTheContextsOwnClip)
{
    Canvas canvas(30, 20);
    CDC& dc = canvas.Dc();
    EXPECT_EQ(dc.GetClipBox(), (RECT{0, 0, 30, 20}));

    // The two regions overlap only in {5, 5, 8, 8}; that would be the clip box if the second were
    // intersected with the first and did not replace it.
    const RECT first = {2, 2, 8, 8};
    const RECT second = {5, 5, 25, 10};
    dc.SelectClipRgn(&first);
    dc.SelectClipRgn(&second);
    EXPECT_EQ(dc.GetClipBox(), second);
    dc.FillSolidRect({0, 0, 30, 20}, kRed);
    EXPECT_EQ(canvas.Bounds(), second);

    dc.SelectClipRgn(nullptr);
    EXPECT_EQ(dc.GetClipBox(), (RECT{0, 0, 30, 20}));
    // The strip lies wholly below the region selected before, so blue can appear only if the null
    // region really lifted the clip.
    dc.FillSolidRect({0, 15, 30, 20}, kBlue);
    EXPECT_EQ(canvas.Pixel(0, 19), kBlue);
}

TEST_F(DeviceContext, LinesAndPixelsSetExactlyTheirPixels)
{
    struct Case
    {
        POINT from, to;
        std::set<std::pair<int, int>> pixels;
    };
    // The start point is drawn and the end point is not: from (2, 5) to (6, 5) sets x 2 to 5. This
    // holds in the upward direction too, and a line between equal points sets nothing.
    const Case cases[] = {
        {{2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
        {{3, 6}, {3, 2}, {{3, 6}, {3, 5}, {3, 4}, {3, 3}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {{4, 4}, {4, 4}, {}},
    };
    for (const Case& c : cases)
    {
        Canvas canvas(10, 10);
        canvas.Dc().DrawLine(c.from, c.to, kRed);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                ASSERT_EQ(canvas.Pixel(x, y), c.pixels.count({x, y}) ? kRed : kWhite) << x << "," << y;
    }

    Canvas canvas(10, 10);
    canvas.Dc().SetPixel(7, 8, kBlue);
    EXPECT_EQ(canvas.Bounds(), (RECT{7, 8, 8, 9}));
    EXPECT_EQ(canvas.Pixel(7, 8), kBlue);
}

TEST_F(DeviceContext, FocusRectangleInvertsEveryOtherPixelOfItsOutline)
{
    Canvas canvas(12, 12);
    const RECT rect = {1, 2, 9, 7};
    canvas.Dc().DrawFocusRect(rect);
    // Though only alternate pixels are inverted, each of the four sides has at least one, so the
    // bounds are still the full rectangle.
    EXPECT_EQ(canvas.Bounds(), rect);
    EXPECT_EQ(canvas.Pixel(1, 2), kBlack);
    EXPECT_EQ(canvas.Pixel(2, 2), kWhite);
    EXPECT_EQ(canvas.Pixel(3, 2), kBlack);
    EXPECT_EQ(canvas.Pixel(1, 4), kBlack);
    EXPECT_EQ(canvas.Pixel(4, 4), kWhite);

    // The second call inverts the same pixels back, which is how a focus rectangle is removed
    // without repainting what lies under it.
    canvas.Dc().DrawFocusRect(rect);
    EXPECT_EQ(canvas.Bounds(), RECT{});
}

// Negative heights are character heights, positive ones cell heights; a text's height is the cell
// height whatever the text, from the face's Windows ascent and descent rounded to pixels.
TEST_F(DeviceContext, FontHeightsGiveTheCellHeightsOfTheMatchedFace)
{
    struct Case
    {
        const char16_t* face;
        int height;
        int cellHeight;
    };
    // Ascent and descent are rounded separately: for -11, 1901 * 11 / 2048 is 10.2 and 483 * 11 /
    // 2048 is 2.6, which gives 10 + 3. A positive height is the cell height itself and comes back
    // unchanged.
    const Case cases[] = {
        {u"DejaVu Sans", -11, 13}, // 1901 + 483 of 2048 units: 10 + 3
        {u"DejaVu Sans", -14, 16}, // 13 + 3
        {u"Arial", -13, 15},       // Liberation Sans, 1854 + 434: 12 + 3
        {u"DejaVu Sans", 20, 20},    {u"FontAwesome", 20, 20},
        {u"Material Icons", 24, 24}, {u"FontAwesome", -20, 20}, // its cell is exactly its em
    };
    for (const Case& c : cases)
    {
        Canvas canvas(10, 10);
        CDC& dc = canvas.Dc();
        dc.SelectObject(&Font(c.face, c.height));
        EXPECT_EQ(dc.GetTextExtent(u"XYxy").cy, c.cellHeight) << CString(c.face).ToUtf8() << " " << c.height;
        // An empty text has no width but keeps the cell height, so a layout can reserve a line for
        // it.
        EXPECT_EQ(dc.GetTextExtent(u"").cy, c.cellHeight);
        EXPECT_EQ(dc.GetTextExtent(u"").cx, 0);
    }
}

TEST_F(DeviceContext, PositiveHeightsShrinkTheEmToFitTheCell)
{
    // DejaVu Sans' cell is 2384 of 2048 units: a cell of 20 pixels holds an em of about 17.2, whose capitals
    // are 12.5 pixels high before hinting.
    auto capHeight = [&](int height)
    {
        Canvas canvas(40, 40);
        // Without anti-aliasing there are no grey edge rows, so the ink height is a plain count of
        // whole pixels.
        canvas.Dc().SelectObject(&Font(u"DejaVu Sans", height, NONANTIALIASED_QUALITY));
        canvas.Dc().DrawText(u"H", {0, 0, 40, 40}, DT_SINGLELINE);
        const RECT ink = canvas.Bounds();
        return ink.bottom - ink.top;
    };
    // Here 20 is the em itself, not the cell, so the capitals come out taller than for the
    // positive height below.
    EXPECT_EQ(capHeight(-20), 15);
    EXPECT_EQ(capHeight(20), 12);
}

// DejaVu Sans at an em of 65535 pixels: (1901 + 483) * 65535 / 2048 pixels high.
TEST_F(DeviceContext, HeightsBeyondWhatFreeTypeScalesAreTakenAsTheLargestItDoes)
{
    struct Case
    {
        int height;
        int cellHeight;
    };
    // INT_MIN has no positive counterpart in an int, so the height cannot simply be negated before
    // it is limited. Positive heights are held to a cell of 65535, while negative ones are held to
    // an em of 65535, whose cell is higher: 60831 + 15456 = 76287.
    for (const Case& c :
         {Case{INT_MAX, 0xFFFF}, Case{INT_MIN, 76287}, Case{-0xFFFF, 76287}, Case{100000, 0xFFFF}})
    {
        // Made anew for each case and before the canvas, so it counts from zero and covers both
        // the measuring and the drawing.
        PangoMessageCounter messages;
        Canvas canvas(50, 50);
        canvas.Dc().SelectObject(&Font(u"DejaVu Sans", c.height));
        EXPECT_EQ(canvas.Dc().GetTextExtent(u"XYxy").cy, c.cellHeight) << c.height;
        canvas.Dc().DrawText(u"XYxy", {0, 0, 50, 50}, DT_SINGLELINE);
        EXPECT_EQ(messages.Count(), 0) << c.height;
    }
}

TEST_F(DeviceContext, WithoutAFontTextsUseTheDefaultGuiFontAtTheContextsResolution)
{
    for (int dpi : {96, 120})
    {
        Canvas canvas(10, 10, dpi);
        CFont guiFont;
        const LOGFONT request = DefaultGuiFont(dpi);
        guiFont.CreateFontIndirect(&request);
        // Must be measured before the first SelectObject, while the context still has no font of
        // its own.
        const SIZE implicit = canvas.Dc().GetTextExtent(u"XYxy");
        canvas.Dc().SelectObject(&guiFont);
        const SIZE selected = canvas.Dc().GetTextExtent(u"XYxy");
        EXPECT_EQ(implicit.cx, selected.cx);
        EXPECT_EQ(implicit.cy, selected.cy);
        EXPECT_EQ(implicit.cy, dpi == 96 ? 13 : 15) << dpi;
    }
    EXPECT_EQ(DefaultGuiFont(96).lfHeight, -11);
    // The cell heights expected in these tests are those of DejaVu Sans, so a substituted face
    // would make them meaningless.
    EXPECT_EQ(MatchedFamily("DejaVu Sans"), "DejaVu Sans");
}

// In opaque mode the text's cell is filled with the background colour first, so its bounds show
// exactly where the text was placed.
TEST_F(DeviceContext, TextSitsTopLeftOrCentredAndIsClippedToItsRectangle)
{
    struct Case
    {
        RECT rect;
        UINT format;
    };
    // In the last case the rectangle is 8 pixels high and the text 15, so centring puts its top at
    // (10 + 18 - 15) / 2 = 6. The part above 10 and the part below 18 are then cut off.
    const Case cases[] = {
        {{10, 10, 150, 40}, DT_SINGLELINE | DT_NOPREFIX},
        {{10, 10, 150, 40}, DT_SINGLELINE | DT_VCENTER},
        {{10, 10, 150, 41}, DT_SINGLELINE | DT_VCENTER | DT_CENTER},
        {{10, 10, 30, 18}, DT_SINGLELINE | DT_VCENTER}, // smaller than the text
    };
    for (const Case& c : cases)
    {
        Canvas canvas(160, 50);
        CDC& dc = canvas.Dc();
        dc.SelectObject(&Font(u"DejaVu Sans", -13));
        dc.SetBkColor(kBlue);
        dc.SetTextColor(kRed);
        const SIZE extent = dc.GetTextExtent(u"A&B");
        ASSERT_EQ(extent.cy, 15);
        // The full cell height is returned even where the rectangle cuts the text. Three of the
        // cases leave out DT_NOPREFIX, yet the ampersand is still expected to take up its width.
        EXPECT_EQ(dc.DrawText(u"A&B", c.rect, c.format), 15);

        const int x = c.format & DT_CENTER ? (c.rect.left + c.rect.right - extent.cx) / 2 : c.rect.left;
        const int y = c.format & DT_VCENTER ? (c.rect.top + c.rect.bottom - 15) / 2 : c.rect.top;
        // The placed cell cut to the rectangle on all four sides, which is the area the background
        // colour can reach.
        const RECT cell = {std::max<int>(x, c.rect.left), std::max<int>(y, c.rect.top),
                           std::min<int>(x + extent.cx, c.rect.right), std::min<int>(y + 15, c.rect.bottom)};
        EXPECT_EQ(canvas.Bounds(), cell) << c.rect << " " << c.format;
        EXPECT_EQ(canvas.Pixel(cell.left, cell.top), kBlue);
    }
}

TEST_F(DeviceContext, TransparentTextDrawsOnlyItsGlyphsInTheTextColour)
{
    Canvas canvas(100, 30);
    CDC& dc = canvas.Dc();
    // Blended edge pixels would be neither white nor red and would fail the final loop, so
    // anti-aliasing is off.
    dc.SelectObject(&Font(u"DejaVu Sans", -13, NONANTIALIASED_QUALITY));
    // Both setters return the previous value, which here shows the initial state of a context:
    // opaque mode and black text.
    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
    EXPECT_EQ(dc.SetTextColor(kRed), kBlack);
    // Blue would show up in the final loop if transparent mode still filled the cell.
    dc.SetBkColor(kBlue);
    const SIZE extent = dc.GetTextExtent(u"A&B");
    dc.DrawText(u"A&B", {5, 5, 100, 30}, DT_SINGLELINE | DT_NOPREFIX);

    const RECT ink = canvas.Bounds();
    EXPECT_GE(ink.left, 5);
    EXPECT_GE(ink.top, 5);
    EXPECT_LE(ink.right, 5 + extent.cx);
    EXPECT_LE(ink.bottom, 5 + extent.cy);
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            ASSERT_TRUE(canvas.Pixel(x, y) == kWhite || canvas.Pixel(x, y) == kRed) << x << "," << y;
}

// Without anti-aliasing only the two colours appear; grey anti-aliasing mixes them evenly in every
// channel; ClearType-like anti-aliasing tints the edges per channel.
TEST_F(DeviceContext, QualityChoosesTheAntiAliasing)
{
    struct Case
    {
        BYTE quality;
        bool mixed;
        bool tinted;
    };
    for (const Case& c : {Case{NONANTIALIASED_QUALITY, false, false}, Case{ANTIALIASED_QUALITY, true, false},
                          Case{CLEARTYPE_NATURAL_QUALITY, true, true}})
    {
        Canvas canvas(100, 30);
        CDC& dc = canvas.Dc();
        dc.SelectObject(&Font(u"DejaVu Sans", -13, c.quality));
        dc.SetBkMode(TRANSPARENT);
        dc.DrawText(u"Wavy", {2, 2, 100, 30}, DT_SINGLELINE);
        // The text is black on white, so even blending keeps red, green and blue equal. A pixel
        // whose channels differ can come only from per-channel anti-aliasing, and it counts as
        // mixed as well.
        bool mixed = false;
        bool tinted = false;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
            {
                const COLORREF p = canvas.Pixel(x, y);
                // Pixel leaves the top byte zero, so blue needs no mask.
                const int r = p & 0xFF, g = (p >> 8) & 0xFF, b = p >> 16;
                mixed |= p != kWhite && p != kBlack;
                tinted |= r != g || g != b;
            }
        EXPECT_EQ(mixed, c.mixed) << int(c.quality);
        EXPECT_EQ(tinted, c.tinted) << int(c.quality);
    }
}

TEST_F(DeviceContext, RegisteredFontFilesAreMatchedByFamilyName)
{
    struct Case
    {
        const char* face;
        const char* family;
    };
    // The spelling with a space has to reach the same family as the one without, so either may be
    // used as a face name.
    for (const Case& c : {Case{"FontAwesome", "FontAwesome"}, Case{"Font Awesome", "FontAwesome"},
                          Case{"Material Icons", "Material Icons"}})
        EXPECT_EQ(MatchedFamily(c.face), c.family) << c.face;
}

// Fonts are matched once per request, so a request made before its font file was registered must be
// matched again after: the cell height then is the registered face's, as a thread that starts after
// the registration measures it.
TEST(DeviceContextFonts, ARequestMadeBeforeItsFontFileIsMatchedAgainAfter)
{
    // Nothing here takes a registration back, so the state before it can be seen only if no
    // earlier test in the process has added the fonts.
    if (MatchedFamily("Material Icons") == "Material Icons")
        GTEST_SKIP() << "the pinned fonts were registered by an earlier test in this process";
    // Font and canvas are new on each call, so any match carried over between calls comes from a
    // store that outlives them.
    auto cellHeight = []
    {
        LOGFONT request;
        request.lfFaceName = u"Material Icons";
        request.lfHeight = -40;
        CFont font;
        font.CreateFontIndirect(&request);
        Canvas canvas(10, 10);
        canvas.Dc().SelectObject(&font);
        return canvas.Dc().GetTextExtent(u"x").cy;
    };
    const int substituted = cellHeight();
    RegisterPinnedFonts();
    const int registered = cellHeight();
    int fresh = 0;
    // The join ends the thread before fresh is read, so the two threads never touch it at once.
    std::thread([&] { fresh = cellHeight(); }).join();
    EXPECT_EQ(registered, fresh);
    // Without this the equality above would also hold if the registration had changed nothing.
    EXPECT_NE(registered, substituted);
}
