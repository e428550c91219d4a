/*
 * Draws the preview of a CTesseraExtension on off-screen canvases and judges it by pixels: where
 * colours and ink fall, which settings alter the picture, what drawing leaves as it was, and what
 * extreme values do. The Preview fixture registers the fonts and gives its object the font folders
 * before each test; Render then paints a fresh canvas and draws the object in a rectangle of it.
 * Tests change fields of m_object between renders, and tables that change a different field per
 * case call SetDefaults after each one.
 */
#include "Canvas.h"
#include "PinnedFonts.h"

#include "extension/TesseraExtension.h"
#include "iconfont/FontLibraryFolder.h"
#include "platform/CArchive.h"
#include "platform/draw/FontResources.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <set>

namespace
{
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
// COLORREF keeps red in the low byte, 0x00BBGGRR, so these read in the reverse of the usual RRGGBB
// order.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kMagenta = 0xFF00FF;

// The size of a glyph's ink as FreeType renders it at an em of `pixels`.
SIZE GlyphInk(const std::filesystem::path& fontFile, unsigned code, int pixels)
{
    FT_Library library;
    FT_Init_FreeType(&library);
    FT_Face face;
    // Stays 0 x 0 when the font file does not open or the glyph does not load, so the comparison
    // with the drawn ink then fails instead of reading an unset size.
    SIZE ink{};
    if (FT_New_Face(library, fontFile.c_str(), 0, &face) == 0)
    {
        // A width of 0 makes FreeType use the height for both directions.
        FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels));
        if (FT_Load_Char(face, code, FT_LOAD_RENDER) == 0)
            ink = {int(face->glyph->bitmap.width), int(face->glyph->bitmap.rows)};
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return ink;
}

// The object's stored form as bytes, so that one comparison before and after drawing covers
// everything Serialize writes.
std::vector<BYTE> Record(CTesseraExtension& object)
{
    std::vector<BYTE> bytes;
    CArchive archive(bytes);
    object.Serialize(archive);
    return bytes;
}

// GoogleTest builds a new fixture for each test, so changes to m_object last within one test but
// not into the next.
class Preview : public testing::Test
{
protected:
    void SetUp() override
    {
        RegisterPinnedFonts();
        m_object.SetFontLibraryFolder(CString::FromUtf8(BRINDLE_FONT_LIBRARY_FOLDER),
                                      CString::FromUtf8(BRINDLE_FONTAWESOME_FOLDER));
    }

    // Draws the object in `rect` of a canvas first painted `canvasColour`.
    std::unique_ptr<Canvas> Render(RECT rect = {0, 0, 300, 200}, int dpi = 96, COLORREF canvasColour = kWhite)
    {
        // The canvas is always 300 x 200, whatever `rect` is. A smaller `rect` and a canvas colour
        // that the object does not use make anything drawn outside it show up in Bounds.
        auto canvas = std::make_unique<Canvas>(300, 200, dpi);
        canvas->Dc().FillSolidRect({0, 0, 300, 200}, canvasColour);
        m_object.Draw(&canvas->Dc(), &rect);
        return canvas;
    }

    CTesseraExtension m_object;
};
} // namespace

TEST_F(Preview, DefaultAndStyledListingsAsPictures)
{
    const std::unique_ptr<Canvas> defaults = Render();
    defaults->SavePng("preview-defaults");
    // The first folder icon and the first name in their colours.
    EXPECT_NE(defaults->Bounds(kWhite, {10, 12, 30, 32}), RECT{});
    // The name starts at x 35, which is padding 10, icon 20 and text indent 5, and at y 15, which
    // is 10 + (24 - 13) / 2 for a text height of 13 in a row of 24.
    EXPECT_NE(defaults->Bounds(kWhite, {35, 15, 300, 39}), RECT{});

    m_object.m_nBorderWidth = 2;
    m_object.m_clrBorder = 0x8B3D48;
    m_object.m_clrBackground = 0xF0F8FF;
    m_object.m_strFontFamily = u"DejaVu Serif";
    m_object.m_nFontSize = 12;
    m_object.m_nFolderStyle = 3;
    m_object.m_nFileStyle = 1;
    m_object.m_clrFolder = 0x00008B;
    m_object.m_clrFile = 0x2F4F2F;
    m_object.m_clrFolderIcon = 0x0045FF;
    m_object.m_clrFileIcon = 0x8B0000;
    m_object.m_clrLine = 0x0045FF;
    m_object.m_strIconFont = u"Material Icons";
    m_object.m_strFolderIcon = u"folder open";
    m_object.m_strFileIcon = u"insert drive file";
    m_object.m_nIconSize = 24;
    m_object.m_nLineHeight = 28;
    m_object.m_nPadding = 6;
    m_object.m_nSublevelIndent = 16;
    m_object.m_nTextIndent = 8;
    const std::unique_ptr<Canvas> styled = Render({0, 0, 300, 200});
    styled->SavePng("preview-styled");
    // With a border of 2, pixels 0 and 1 belong to the border and (2, 2) is the first one inside
    // it, still in the padding of 6 and so plain background.
    EXPECT_EQ(styled->Pixel(0, 0), 0x8B3D48u);
    EXPECT_EQ(styled->Pixel(2, 2), 0xF0F8FFu);
}

// Marks are 1 x 2 pixels every 4 pixels from the top of each of the four file rows, at
// x = left + W + P + I / 2; rows are L apart from P inside the border. Nothing else is magenta.
TEST_F(Preview, BorderInsideContentMovedInAndGuideMarksOnlyBesideFileRows)
{
    struct Case
    {
        int border, padding, lineHeight;
    };
    // Kept off all four canvas edges, so that green stays visible on every side and Bounds(kGreen)
    // can show both a gap and an overrun.
    const RECT rect = {20, 10, 280, 195};
    // The line heights 26 and 18 are not multiples of 4, which shows whether the spacing of the
    // marks starts again at each row.
    for (const Case& c : {Case{0, 10, 24}, Case{3, 10, 24}, Case{3, 4, 26}, Case{2, 0, 18}})
    {
        m_object.m_nBorderWidth = c.border;
        m_object.m_nPadding = c.padding;
        m_object.m_nLineHeight = c.lineHeight;
        m_object.m_clrBorder = kRed;
        m_object.m_clrBackground = kBlue;
        m_object.m_clrLine = kMagenta;
        const std::unique_ptr<Canvas> canvas = Render(rect, 96, kGreen);
        const std::string label = "W " + std::to_string(c.border) + " P " + std::to_string(c.padding) +
                                  " L " + std::to_string(c.lineHeight);

        EXPECT_EQ(canvas->Bounds(kGreen), rect) << label;
        const int inside = rect.left + c.border;
        if (c.border > 0)
        {
            // The last border column on the left; the first background column follows at `inside`.
            // With no border, this pixel would lie outside the rectangle.
            EXPECT_EQ(canvas->Pixel(inside - 1, 100), kRed) << label;
        }
        EXPECT_EQ(canvas->Pixel(rect.left - 1, 100), kGreen) << label;
        EXPECT_EQ(canvas->Pixel(inside, 100), kBlue) << label;
        EXPECT_EQ(canvas->Pixel(rect.right - 1 - c.border, rect.bottom - 1 - c.border), kBlue) << label;

        std::set<std::pair<int, int>> marks;
        // Half of the default icon size, 20, which no case changes. With border 3 and padding 10
        // the guide stands at 20 + 3 + 10 + 10 = 43.
        const int guideX = inside + c.padding + 20 / 2;
        // Rows 0 and 5 are folders and have no guide; rows 1 to 4 are the files.
        for (int row = 1; row <= 4; ++row)
        {
            const int rowTop = rect.top + c.border + c.padding + row * c.lineHeight;
            // Offsets count from each row's own top. In a row of 26 the seventh mark fills offsets
            // 24 and 25 and so touches the next row's first mark; in a row of 18 the fifth fills
            // 16 and 17.
            for (int y = rowTop; y < rowTop + c.lineHeight; y += 4)
                marks.insert({guideX, y}), marks.insert({guideX, y + 1});
        }
        // Goes over the whole canvas and compares both ways, so a missing mark fails as well as a
        // stray magenta pixel.
        for (int y = 0; y < canvas->Height(); ++y)
            for (int x = 0; x < canvas->Width(); ++x)
                ASSERT_EQ(canvas->Pixel(x, y) == kMagenta, marks.count({x, y}) == 1)
                    << label << " at " << x << "," << y;
        if (c.lineHeight == 24)
        {
            // Four rows of six marks, two pixels each, make 48; this guards the expected set
            // itself against a mistake in the loops above.
            EXPECT_EQ(marks.size(), 4u * 6 * 2);
        }
    }
}

TEST_F(Preview, NoBackgroundColourLeavesTheHostsBackground)
{
    // The pixel (290, 190) lies below the last row, which ends at 10 + 6 * 24 = 154, so it shows
    // nothing but the background.
    m_object.m_clrBackground = CLR_NONE;
    EXPECT_EQ(Render({0, 0, 300, 200}, 96, kGreen)->Pixel(290, 190), kGreen);
    m_object.m_clrBackground = kBlue;
    EXPECT_EQ(Render({0, 0, 300, 200}, 96, kGreen)->Pixel(290, 190), kBlue);
}

// The family must match (Pango would otherwise fall back to another font for the character),
// and the ink in the first folder icon box is the glyph's own, not a missing-glyph box.
TEST_F(Preview, IconsAreDrawnWithTheIconFont)
{
    FontLibraryFolder library;
    const std::u16string name = u"Brindle Test Icons";
    // Name records 1 and 4 hold the family and the full name, here for the Windows platform in US
    // English. Both carry the new name, so the font can be matched by it.
    const std::filesystem::path libraryFont =
        library.AddFile("Brindle Test Icons/icons.ttf",
                        MaterialIconsWithNames({{3, 1, 0x409, 1, name}, {3, 1, 0x409, 4, name}}));
    library.CopyFile(MaterialIconsMap(), "Brindle Test Icons/icons.ijmap");
    // The font has to be registered before the loop asks the font map for its family; without it
    // the third case could not mean anything, hence the assertion that ends the test.
    ASSERT_TRUE(AddFontResource(CString::FromUtf8(libraryFont.string())));

    struct Case
    {
        const char16_t* iconFont;
        CString libraryFolder;
        const char* family;
        std::filesystem::path file;
        unsigned folderCode;
    };
    // The name in the setting and the family in the font may differ: "Font Awesome" has to lead to
    // the family "FontAwesome". The codes are those of the default folder icon in each font, and
    // the renamed font shares its code with Material Icons.
    const Case cases[] = {
        {u"Font Awesome", CString::FromUtf8(BRINDLE_FONT_LIBRARY_FOLDER), "FontAwesome", FontAwesomeFont(),
         0xF07B},
        {u"Material Icons", CString::FromUtf8(BRINDLE_FONT_LIBRARY_FOLDER), "Material Icons",
         MaterialIconsFont(), 0xE2C7},
        {u"Brindle Test Icons", library.Folder(), "Brindle Test Icons", libraryFont, 0xE2C7},
    };
    for (const Case& c : cases)
    {
        m_object.m_strIconFont = c.iconFont;
        m_object.m_strFontLibraryFolder = c.libraryFolder;
        m_object.m_clrFolderIcon = kBlack;
        const CString family = m_object.GetFamilyName(c.iconFont);
        EXPECT_EQ(MatchedFamily(family.ToUtf8()), c.family);

        const std::unique_ptr<Canvas> canvas = Render();
        // The first icon's box, 20 x 20. Ink beyond it is not measured, so neither side can come
        // out larger than 20.
        const RECT ink = canvas->Bounds(kWhite, {10, 12, 30, 32});
        const SIZE expected = GlyphInk(c.file, c.folderCode, 20);
        const std::string label = CString(c.iconFont).ToUtf8();
        // One pixel of tolerance, because the faint edge of an anti-aliased glyph can fall in one
        // more or one fewer pixel here than in FreeType's own bitmap.
        EXPECT_NEAR(ink.right - ink.left, expected.cx, 1) << label;
        EXPECT_NEAR(ink.bottom - ink.top, expected.cy, 1) << label;
    }
}

// Each setting the preview reads changes the picture; drawing changes no setting and gives the
// device context back as it was, without a clip region.
TEST_F(Preview, ChangedSettingsChangeThePictureAndDrawingChangesNothingElse)
{
    const std::unique_ptr<Canvas> defaults = Render();
    using Change = std::function<void(CTesseraExtension&)>;
    // Each value has to differ from the default, or the picture would equal the reference and the
    // case would fail. A new setting that the preview reads needs its own entry here.
    const std::pair<const char*, Change> changes[] = {
        {"border width", [](CTesseraExtension& o) { o.m_nBorderWidth = 1; }},
        {"background", [](CTesseraExtension& o) { o.m_clrBackground = 0xEEEEEE; }},
        {"font family", [](CTesseraExtension& o) { o.m_strFontFamily = u"DejaVu Serif"; }},
        {"font size", [](CTesseraExtension& o) { o.m_nFontSize = 12; }},
        {"folder style normal", [](CTesseraExtension& o) { o.m_nFolderStyle = 0; }},
        {"folder style italic", [](CTesseraExtension& o) { o.m_nFolderStyle = 1; }},
        {"folder style bold italic", [](CTesseraExtension& o) { o.m_nFolderStyle = 3; }},
        {"file style bold", [](CTesseraExtension& o) { o.m_nFileStyle = 2; }},
        {"icon font", [](CTesseraExtension& o) { o.m_strIconFont = u"Material Icons"; }},
        {"icon size", [](CTesseraExtension& o) { o.m_nIconSize = 16; }},
        {"padding", [](CTesseraExtension& o) { o.m_nPadding = 12; }},
        {"line height", [](CTesseraExtension& o) { o.m_nLineHeight = 26; }},
        {"text indent", [](CTesseraExtension& o) { o.m_nTextIndent = 8; }},
        {"sub-level indent", [](CTesseraExtension& o) { o.m_nSublevelIndent = 14; }},
        {"folder colour", [](CTesseraExtension& o) { o.m_clrFolder = 0x000080; }},
        {"file colour", [](CTesseraExtension& o) { o.m_clrFile = 0x000080; }},
        {"folder icon colour", [](CTesseraExtension& o) { o.m_clrFolderIcon = 0x000080; }},
        {"file icon colour", [](CTesseraExtension& o) { o.m_clrFileIcon = 0x000080; }},
        {"line colour", [](CTesseraExtension& o) { o.m_clrLine = 0x000080; }},
        {"folder icon", [](CTesseraExtension& o) { o.m_strFolderIcon = u"folder-open"; }},
        {"file icon", [](CTesseraExtension& o) { o.m_strFileIcon = u"file-text"; }},
    };
    for (const auto& [name, change] : changes)
    {
        // A new object per case, so that one setting at a time differs from the defaults. SetUp
        // prepares only m_object, so this one needs the font folders too.
        CTesseraExtension changed;
        changed.SetFontLibraryFolder(CString::FromUtf8(BRINDLE_FONT_LIBRARY_FOLDER),
                                     CString::FromUtf8(BRINDLE_FONTAWESOME_FOLDER));
        change(changed);
        // Taken after the change and before drawing, so that a difference later can come from Draw
        // alone.
        const std::vector<BYTE> before = Record(changed);

        Canvas canvas(300, 200);
        CDC& dc = canvas.Dc();
        // Gives the context a font and a text colour of the caller's own, so that the checks below
        // can tell a restored state from one that drawing left behind.
        CFont callerFont;
        const LOGFONT request = DefaultGuiFont(96);
        callerFont.CreateFontIndirect(&request);
        dc.SelectObject(&callerFont);
        dc.SetTextColor(kRed);
        const RECT rect = {0, 0, 300, 200};
        changed.Draw(&dc, &rect);

        EXPECT_FALSE(canvas.SameAs(*defaults)) << name;
        EXPECT_EQ(Record(changed), before) << name;
        EXPECT_EQ(dc.GetTextColor(), kRed) << name;
        EXPECT_EQ(dc.GetBkMode(), OPAQUE) << name;
        // SelectObject returns the object selected until then, which is how the test learns the
        // current font.
        EXPECT_EQ(dc.SelectObject(nullptr), &callerFont) << name;
        // A clip box as large as the canvas means that no clip region is left.
        EXPECT_EQ(dc.GetClipBox(), rect) << name;
    }
}

TEST_F(Preview, ClipRegionIsTheRectangleMovedByTheClipBoxOrigin)
{
    Canvas canvas(300, 200);
    // Painted before the clip is selected; otherwise the strip outside the clip would stay white
    // and count as drawn in Bounds(kGreen).
    canvas.Dc().FillSolidRect({0, 0, 300, 200}, kGreen);
    const RECT callerClip = {10, 20, 300, 200};
    canvas.Dc().SelectClipRgn(&callerClip);
    m_object.m_clrBackground = kBlue;
    const RECT rect = {50, 60, 150, 160};
    m_object.Draw(&canvas.Dc(), &rect);
    // The region (50 - 10, 60 - 20, 150 - 10, 160 - 20) replaces the caller's; the background shows
    // where it meets the rectangle.
    EXPECT_EQ(canvas.Bounds(kGreen), (RECT{50, 60, 140, 140}));
    // The caller's region does not come back after drawing: the context ends without one, so the
    // box is the whole canvas and not {10, 20, 300, 200}.
    EXPECT_EQ(canvas.Dc().GetClipBox(), (RECT{0, 0, 300, 200}));
}

// The icon cell is about I pixels at any resolution; the text fonts grow with it (-13 at 96 dpi,
// -14 at 120), and so does "XYxy" in the default GUI font (13 and 15), which moves the names down.
TEST_F(Preview, IconsKeepTheirSizeAndTextsGrowFrom96To120Dpi)
{
    m_object.m_clrFolderIcon = kBlack;
    const std::unique_ptr<Canvas> at96 = Render({0, 0, 300, 200}, 96);
    const std::unique_ptr<Canvas> at120 = Render({0, 0, 300, 200}, 120);
    at120->SavePng("preview-defaults-120dpi");
    const RECT icon96 = at96->Bounds(kWhite, {10, 12, 30, 32});
    const RECT icon120 = at120->Bounds(kWhite, {10, 12, 30, 32});
    EXPECT_EQ(icon96, icon120);

    // The area ends at y 34, above the first file's icon at 36 and its name at 39 or 38, so it
    // holds the first folder's name alone.
    const RECT name96 = at96->Bounds(kWhite, {35, 10, 300, 34});
    const RECT name120 = at120->Bounds(kWhite, {35, 10, 300, 34});
    // Text cells start at 10 + (24 - 13) / 2 and 10 + (24 - 15) / 2; "l" starts 3 and 2 pixels in.
    EXPECT_EQ(name96.top, 15 + 3);
    EXPECT_EQ(name120.top, 14 + 2);
    EXPECT_GT(name120.right - name120.left, name96.right - name96.left);
}

// Sizes far out of the usual range still draw, without font errors, and a row far taller than the
// surface sets only the guide marks that show.
TEST_F(Preview, ExtremeSizesDrawWithoutFontErrors)
{
    using Change = std::function<void(CTesseraExtension&)>;
    // INT_MIN is the hard end of the range, since its negation does not fit in an int. The last
    // case makes both row height and padding negative, which places rows upwards and outside the
    // rectangle.
    const std::pair<const char*, Change> changes[] = {
        {"largest font size", [](CTesseraExtension& o) { o.m_nFontSize = INT_MAX; }},
        {"smallest font size", [](CTesseraExtension& o) { o.m_nFontSize = INT_MIN; }},
        {"largest icon size", [](CTesseraExtension& o) { o.m_nIconSize = INT_MAX; }},
        {"smallest icon size", [](CTesseraExtension& o) { o.m_nIconSize = INT_MIN; }},
        {"tall rows", [](CTesseraExtension& o) { o.m_nLineHeight = 1000000000; }},
        {"negative rows", [](CTesseraExtension& o) { o.m_nLineHeight = -100, o.m_nPadding = -50; }},
    };
    for (const auto& [name, change] : changes)
    {
        change(m_object);
        // Created anew for each case, so the count covers this one render and the label names the
        // setting that caused a message.
        PangoMessageCounter messages;
        const std::unique_ptr<Canvas> canvas = Render({0, 0, 200, 150}, 96, kGreen);
        // Whatever the sizes, the background still fills the rectangle exactly and nothing spills
        // onto the green around it.
        EXPECT_EQ(canvas->Bounds(kGreen), (RECT{0, 0, 200, 150})) << name;
        EXPECT_EQ(messages.Count(), 0) << name;
        m_object.SetDefaults();
    }
}

// Stored values at the ends of the int range and rectangles far out on the plane draw what they
// can, inside the rectangle only, without overflowing on the way (the sanitized tests check it).
TEST_F(Preview, ExtremeRecordsAndRectanglesDrawOnlyInsideTheRectangle)
{
    using Change = std::function<void(CTesseraExtension&)>;
    // Leaves a margin of 12 pixels on each side of the 300 x 200 canvas, where an overrun would
    // show.
    constexpr RECT kInside = {12, 12, 288, 188};
    // The border of 2147483640 fits in an int by itself, but added to the left edge 12 it passes
    // INT_MAX by 5. The whole plane is 4294967295 wide, which no int holds either, and the last
    // rectangle lies entirely off the canvas, so nothing may be drawn.
    const struct Case
    {
        const char* what;
        Change change;
        RECT rect;
        RECT drawn;       // what differs from the canvas
        bool borderWhole; // the border covers the whole rectangle
    } cases[] = {
        {"border wider than the listing", [](CTesseraExtension& o) { o.m_nBorderWidth = INT_MAX; }, kInside,
         kInside, true},
        {"border near the end of the range", [](CTesseraExtension& o) { o.m_nBorderWidth = 2147483640; },
         kInside, kInside, true},
        {"largest padding", [](CTesseraExtension& o) { o.m_nPadding = INT_MAX; }, kInside, kInside, false},
        {"smallest padding", [](CTesseraExtension& o) { o.m_nPadding = INT_MIN; }, kInside, kInside, false},
        {"largest indents",
         [](CTesseraExtension& o) { o.m_nTextIndent = INT_MAX, o.m_nSublevelIndent = INT_MAX; }, kInside,
         kInside, false},
        {"smallest indents and rows",
         [](CTesseraExtension& o)
         { o.m_nTextIndent = INT_MIN, o.m_nSublevelIndent = INT_MIN, o.m_nLineHeight = INT_MIN; },
         kInside, kInside, false},
        {"largest rows and padding",
         [](CTesseraExtension& o) { o.m_nLineHeight = INT_MAX, o.m_nPadding = INT_MAX; }, kInside, kInside,
         false},
        {"the whole plane",
         [](CTesseraExtension& o) { o.m_nBorderWidth = 5, o.m_nPadding = 10; },
         {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
         {0, 0, 300, 200},
         false},
        {"far out on the plane",
         [](CTesseraExtension& o) { o.m_nBorderWidth = INT_MAX; },
         {2147483000, 2147483000, INT_MAX, INT_MAX},
         {},
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Set again for each case, because SetDefaults at the end of the loop resets the object.
        m_object.m_clrBorder = kRed;
        c.change(m_object);
        const std::unique_ptr<Canvas> canvas = Render(c.rect, 96, kGreen);
        EXPECT_EQ(canvas->Bounds(kGreen), c.drawn);
        if (c.borderWhole)
        {
            // With red passed as the background, Bounds looks for pixels that are not red; an
            // empty result means the border covers the whole rectangle.
            EXPECT_EQ(canvas->Bounds(kRed, c.rect), RECT{});
        }
        m_object.SetDefaults();
    }
}
