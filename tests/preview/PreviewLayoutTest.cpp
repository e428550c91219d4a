#include "preview/PreviewLayout.h"

#include "Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>

TEST(PreviewFontHeights, TextFontsGetCharacterHeightsAndTheIconFontACellOfAboutTheIconSize)
{
    struct Case
    {
        // As in a LOGFONT, a negative height asks for a character height and a positive one for a
        // cell height.
        int size, dpi, textHeight, iconHeight;
    };
    const Case cases[] = {
        {10, 96, -13, 9},   {10, 120, -14, 10}, {10, 144, -13, 10}, {20, 96, -27, 20},
        {20, 120, -26, 20}, {20, 144, -27, 20}, {25, 96, -33, 24},  {0, 96, 0, 0},
    };
    for (const Case& c : cases)
    {
        // Points become whole device pixels first and are then brought back to 96 dpi. Size 10 at
        // 120 dpi is 16.67, so 17, and 17 * 96 / 120 = 13.6 gives -14; at 96 dpi it is 13.33 and
        // gives -13.
        EXPECT_EQ(TextFontHeight(c.size, c.dpi), c.textHeight) << c.size << " at " << c.dpi;
        EXPECT_EQ(IconFontHeight(c.size, c.dpi), c.iconHeight) << c.size << " at " << c.dpi;
    }
    EXPECT_EQ(ScaleTo96(-17, 96), -17);
    // -13.6 rounds to the nearest number, away from zero here.
    EXPECT_EQ(ScaleTo96(-17, 120), -14);
    EXPECT_GT(IconFontHeight(2147483647, 96), 0); // no overflow on the way
}

// Defaults: P 10, L 24, T 5, S 10, I 20, with "XYxy" 13 high and the folder glyph 20 high.
TEST(PreviewLayout, RowsAreLineHeightsApartFromThePaddingWithTheirIconsCentredOnTheText)
{
    const PreviewRows rows = LayOutPreview({0, 0, 300, 200}, {10, 24, 5, 10, 20}, 13, 20);
    // Row 1 traced: its top is 10 + 24 = 34, the name starts at 34 + (24 - 13) / 2 = 39 and the
    // icon at 39 + (13 - 20) / 2 = 36. The guide runs from 34 to 58, the full row, at x 10 + 20 /
    // 2 = 20. Name boxes are moved right without being narrowed, so they may pass the rectangle's
    // edge: 35 + 300 = 335.
    const PreviewRow expected[] = {
        {0, {10, 12, 30, 32}, {35, 15, 335, 39}, 0, 0, 0},
        {1, {40, 36, 60, 56}, {65, 39, 325, 63}, 20, 34, 58},
        {2, {40, 60, 60, 80}, {65, 63, 325, 87}, 20, 58, 82},
        {3, {40, 84, 60, 104}, {65, 87, 325, 111}, 20, 82, 106},
        {4, {40, 108, 60, 128}, {65, 111, 325, 135}, 20, 106, 130},
        {0, {10, 132, 30, 152}, {35, 135, 335, 159}, 0, 0, 0},
    };
    for (size_t i = 0; i < rows.size(); ++i)
    {
        // nFile is 0 for the two folder rows and 1 to 4 for the files between them.
        EXPECT_EQ(rows[i].nFile, expected[i].nFile) << i;
        EXPECT_EQ(rows[i].rcIcon, expected[i].rcIcon) << i;
        EXPECT_EQ(rows[i].rcName, expected[i].rcName) << i;
        EXPECT_EQ(rows[i].nGuideX, expected[i].nGuideX) << i;
        EXPECT_EQ(rows[i].nGuideTop, expected[i].nGuideTop) << i;
        EXPECT_EQ(rows[i].nGuideBottom, expected[i].nGuideBottom) << i;
    }
}

// Only the first folder's box is I square; halving truncates toward zero, so (24 - 25) / 2 is 0.
TEST(PreviewLayout, FirstFolderBoxIsTheIconSizeAndLaterBoxesTheGlyphHeight)
{
    const PreviewRows rows = LayOutPreview({5, 7, 200, 300}, {3, 24, 2, 6, 25}, 15, 24);
    EXPECT_EQ(rows[0].rcIcon, (RECT{8, 10, 33, 35}));   // row top 7 + 3 + 4 = 14
    EXPECT_EQ(rows[0].rcName, (RECT{34, 14, 229, 38})); // moved right by G + T = 26
    EXPECT_EQ(rows[1].rcIcon, (RECT{38, 34, 62, 58}));  // 5 + 3 + 6 + 24; top 38 + (0 - 4)
    // Half of the icon size 25, truncated to 12; the glyph height plays no part in it.
    EXPECT_EQ(rows[1].nGuideX, 5 + 3 + 12);
    EXPECT_EQ(rows[5].rcIcon, (RECT{8, 130, 32, 154})); // y 130, row top 134
}

// The room the whole sample needs ends the padding after the farther name as LayOutPreview places
// the names, and the padding below its last row; sizes far out of range give lengths beyond an int
// rather than wrapping into small ones.
TEST(PreviewLayout, TheSampleExtentEndsThePaddingAfterTheNamesAndRowsTheLayoutPlaces)
{
    struct Case
    {
        PreviewSizes sizes;
        int glyphHeight, folderNameWidth, fileNameWidth;
        std::int64_t width, height;
    };
    const Case cases[] = {
        {{10, 24, 5, 10, 20}, 20, 40, 35, 10 + 10 + 20 + 20 + 5 + 35 + 10, 10 + 6 * 24 + 10}, // a file row
                                                                                              // ends last
        {{10, 24, 5, 10, 20}, 20, 90, 35, 10 + 20 + 5 + 90 + 10, 10 + 6 * 24 + 10}, // the folder row
        {{0, 13, 0, 0, 8}, 9, 30, 30, 9 + 9 + 30, 6 * 13},
    };
    for (const Case& c : cases)
    {
        const PreviewExtent extent = SampleExtent(c.sizes, c.glyphHeight, c.folderNameWidth, c.fileNameWidth);
        EXPECT_EQ(extent.width, c.width) << c.folderNameWidth;
        EXPECT_EQ(extent.height, c.height) << c.folderNameWidth;
        // The same ends as the rows laid out: each name's left edge plus its width, the last row's foot.
        const PreviewRows rows = LayOutPreview({0, 0, 1, 1}, c.sizes, c.sizes.nLineHeight, c.glyphHeight);
        std::int64_t farthest = 0;
        for (const PreviewRow& row : rows)
            farthest = std::max<std::int64_t>(
                farthest, row.rcName.left + (row.nFile == 0 ? c.folderNameWidth : c.fileNameWidth));
        EXPECT_EQ(extent.width, farthest + c.sizes.nPadding);
        EXPECT_EQ(extent.height, rows.back().rcName.bottom + c.sizes.nPadding);
    }
    const PreviewExtent huge = SampleExtent({INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX}, INT_MAX, 10, 10);
    EXPECT_GT(huge.width, std::int64_t{INT_MAX});
    EXPECT_GT(huge.height, std::int64_t{INT_MAX});
}
