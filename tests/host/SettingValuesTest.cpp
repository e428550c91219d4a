#include "host/listing/SettingValues.h"

#include <gtest/gtest.h>

TEST(SettingValuesTest, ColoursMapBetweenRedFirstTextAndRedInTheLowByte)
{
    struct Case
    {
        std::string text;
        COLORREF colour;
        std::string shown;
    } cases[] = {
        {"#FF0000", 0x0000FF, "#FF0000"}, {"#00FF00", 0x00FF00, "#00FF00"}, {"#0000FF", 0xFF0000, "#0000FF"},
        {"#f4d26e", 0x6ED2F4, "#F4D26E"}, {"#000000", 0, "#000000"},        {"#FFFFFF", 0xFFFFFF, "#FFFFFF"},
        {"none", CLR_NONE, "none"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        std::optional<SettingValue> parsed = ParseSettingValue(SettingKind::Colour, c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(std::get<COLORREF>(*parsed), c.colour);
        EXPECT_EQ(FormatSettingValue(SettingKind::Colour, *parsed), c.shown);
    }
}

TEST(SettingValuesTest, TextsOutsideTheKindsFormAreRefused)
{
    struct Case
    {
        SettingKind kind;
        std::string text;
    } cases[] = {
        {SettingKind::Colour, "FF0000"},
        {SettingKind::Colour, "#FF00000"},
        {SettingKind::Colour, "#FF00"},
        {SettingKind::Colour, "#FF 000"},
        {SettingKind::Colour, "None"},
        {SettingKind::Colour, ""},
        {SettingKind::Flag, "2"},
        {SettingKind::Flag, "01"},
        {SettingKind::Flag, ""},
        {SettingKind::Flag, "yes"},
        {SettingKind::Number, "+5"},
        {SettingKind::Number, "5 "},
        {SettingKind::Number, "0x10"},
        {SettingKind::Number, "-"},
        {SettingKind::Number, "2147483648"},
        {SettingKind::Number, "-2147483649"},
        {SettingKind::Code, "4"},
        {SettingKind::Code, "-1"},
        {SettingKind::Code, "03"},
        {SettingKind::Text, "\xC0\xAF"},
        {SettingKind::Text, "\xED\xA0\x80"},
        {SettingKind::Text, "a\xE2\x82"},
        {SettingKind::Text, "\xF4\x90\x80\x80"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(ParseSettingValue(c.kind, c.text)) << c.text;
}

TEST(SettingValuesTest, AcceptedTextsReadBackAsWritten)
{
    struct Case
    {
        SettingKind kind;
        std::string text;
        SettingValue value;
    } cases[] = {
        {SettingKind::Number, "-2147483648", INT32_MIN},
        {SettingKind::Number, "2147483647", INT32_MAX},
        {SettingKind::Number, "0", 0},
        {SettingKind::Code, "3", 3},
        {SettingKind::Flag, "1", TRUE},
        {SettingKind::Flag, "0", FALSE},
        {SettingKind::Text, "", CString()},
        {SettingKind::Text, "caf\xC3\xA9 \xF0\x9F\x93\x81", CString(u"caf\u00E9 \U0001F4C1")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        std::optional<SettingValue> parsed = ParseSettingValue(c.kind, c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, c.value);
        EXPECT_EQ(FormatSettingValue(c.kind, *parsed), c.text);
    }
    // Any non-zero flag a record holds reads as set.
    EXPECT_EQ(FormatSettingValue(SettingKind::Flag, SettingValue(7)), "1");
}

TEST(SettingValuesTest, ControlCharactersInTextsAreEscapedAndReadBack)
{
    struct Case
    {
        std::string text;
        std::string shown;
    } cases[] = {
        {"a\nb", "a\\x0Ab"},
        {std::string("\0\t\r\x1F\x7F", 5), "\\x00\\x09\\x0D\\x1F\\x7F"},
        {"\xC2\x85\xC2\x9F\xC2\xA0", "\\x85\\x9F\xC2\xA0"}, // C1 controls; U+00A0 is no control
        {"files\\docs\\", "files\\docs\\"},
        {"\\x41 \\x0a", "\\x5Cx41 \\x5Cx0a"},
        {"\\\\x", "\\\\x5Cx"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(EscapeControlCharacters(c.text), c.shown);
        EXPECT_EQ(UnescapeControlCharacters(c.shown), c.text);
        std::optional<SettingValue> parsed = ParseSettingValue(SettingKind::Text, c.shown);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(std::get<CString>(*parsed), CString::FromUtf8(c.text));
        EXPECT_EQ(FormatSettingValue(SettingKind::Text, *parsed), c.shown);
    }
    // Escapes of other characters, and broken ones, are plain text.
    for (std::string text : {"\\x41", "\\x2", "\\xZZ", "\\", "\\n"})
        EXPECT_EQ(UnescapeControlCharacters(text), text);
}
