/*
 * Checks the conversions between text, numbers and colours and the splitting of fields, mostly by
 * tables of edge cases.
 */
#include "platform/TextHelpers.h"

#include <climits>
#include <gtest/gtest.h>

TEST(TextHelpers, IntToStringWritesPercentD)
{
    EXPECT_EQ(IntToString(0), u"0");
    EXPECT_EQ(IntToString(-3), u"-3");
    // INT_MIN has no positive counterpart, so its digits cannot be had by negating it first.
    EXPECT_EQ(IntToString(INT_MIN), u"-2147483648");
}

TEST(TextHelpers, ColorToHtmlReadsRedFromTheLowByte)
{
    // The low byte 0xF4 is red and is written first. The top byte is ignored, as the next case
    // shows.
    EXPECT_EQ(ColorToHtml(0x6ED2F4), u"#F4D26E");
    EXPECT_EQ(ColorToHtml(0xFFFFFFFF), u"#FFFFFF");
}

TEST(TextHelpers, WideToIntFollowsWtoi)
{
    // Leading blanks and one sign are accepted, and reading stops at the first character that is
    // not a digit. Without digits the value is 0; beyond the range it stays at the nearest limit.
    struct Case
    {
        const char16_t* text;
        int value;
    } cases[] = {
        {u"12", 12},
        {u" 8", 8},
        {u"7px", 7},
        {u"abc", 0},
        {u"", 0},
        {u"-5", -5},
        {u"+9", 9},
        {u"\t-0012x", -12},
        {u"99999999999", INT_MAX},
        {u"-99999999999", INT_MIN},
        {u"2147483647", INT_MAX},
        {u"-2147483648", INT_MIN},
        {u"- 3", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WideToInt(c.text), c.value) << CString(c.text).ToUtf8();
}

TEST(TextHelpers, HexToLongFollowsWcstolBase16)
{
    // "0x" with no digit after it gives 0, and "12g4" stops at the g.
    struct Case
    {
        const char16_t* text;
        long value;
    } cases[] = {
        {u"e900", 0xE900}, {u"F07B", 0xF07B}, {u" 0x41", 0x41}, {u"-10", -16},
        {u"zz", 0},        {u"12g4", 0x12},   {u"0x", 0},       {u"ffffffffffffffffffff", LONG_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexToLong(c.text), c.value) << CString(c.text).ToUtf8();
}

TEST(TextHelpers, HexToStringPadsToFourDigits)
{
    EXPECT_EQ(HexToString(0x2A), u"002a");
    EXPECT_EQ(HexToString(0xF26E), u"f26e");
    EXPECT_EQ(HexToString(0x1F600), u"1f600");
}

TEST(TextHelpers, ExtractSubStringSplitsAtEverySeparator)
{
    struct Case
    {
        const char16_t* text;
        int index;
        bool found;
        const char16_t* field;
    } cases[] = {
        {u"home|e900", 0, true, u"home"},
        {u"home|e900", 1, true, u"e900"},
        {u"home|e900", 2, false, u""},
        {u"|||", 0, true, u""},
        {u"|||", 1, true, u""},
        {u"12||30", 2, true, u"30"},
        {u"", 0, true, u""},
        {u"", 1, false, u""},
    };
    for (const Case& c : cases)
    {
        // Starts with other text so that a missing field is seen to empty it. An empty text still
        // has one empty field, at index 0.
        CString field = u"stale";
        EXPECT_EQ(AfxExtractSubString(field, c.text, c.index, u'|'), c.found) << c.index;
        EXPECT_EQ(field, c.field);
    }
}
