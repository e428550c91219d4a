/*
 * Checks contrast ratios against known values, then the replacement colours for text that is too
 * faint. Cases are written as #RRGGBB and pass through one converter, so the expected colours can
 * be compared exactly with the COLORREF results.
 */
#include "host/publish/ReadabilityWarnings.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
// 0x00BBGGRR from #RRGGBB.
constexpr COLORREF Rgb(std::uint32_t rgb)
{
    // Red and blue swap ends and green stays: 0x3B6EA8 becomes 0xA86E3B.
    return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

// Hue as an angle in radians, from -pi to pi. For a grey both arguments are zero and the angle is
// 0, so greys compare equal.
double Hue(COLORREF colour)
{
    double r = (colour & 0xFF) / 255.0, g = (colour >> 8 & 0xFF) / 255.0, b = (colour >> 16 & 0xFF) / 255.0;
    return std::atan2(std::sqrt(3.0) * (g - b), 2 * r - g - b);
}
} // namespace

TEST(ReadabilityTest, ContrastRatiosAreThoseOfWcag)
{
    struct Case
    {
        std::uint32_t first, second;
        double ratio;
    } cases[] = {
        {0x000000, 0xFFFFFF, 21.0},  {0xFFFFFF, 0x000000, 21.0},  {0x777777, 0xFFFFFF, 4.478},
        {0x767676, 0xFFFFFF, 4.542}, {0x888888, 0xFFFFFF, 3.544}, {0x3B6EA8, 0xFFFFFF, 5.274},
        {0x123456, 0x123456, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ContrastRatio(Rgb(c.first), Rgb(c.second)), c.ratio, 0.001) << std::hex << c.first;
}

TEST(ReadabilityTest, AReadableColourKeepsTheHueAndStaysNearTheOriginal)
{
    struct Case
    {
        std::uint32_t colour, background, expected;
    } cases[] = {
        {0x777777, 0xFFFFFF, 0x767676}, // one step darker passes
        {0x888888, 0xFFFFFF, 0x767676},
        {0x4060A0, 0x000040, 0x5779BC}, // on a dark background it grows lighter
        {0x3B6EA8, 0xFFFFFF, 0x3B6EA8}, // passing colours stay
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.colour));
        COLORREF readable = ReadableColour(Rgb(c.colour), Rgb(c.background), kMinimumTextContrast);
        EXPECT_GE(ContrastRatio(readable, Rgb(c.background)), kMinimumTextContrast);
        EXPECT_EQ(readable, Rgb(c.expected));
        // Channels are whole bytes, so a changed colour can keep its hue only approximately.
        EXPECT_NEAR(Hue(readable), Hue(Rgb(c.colour)), 0.02);
    }
}
