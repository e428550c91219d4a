/*
 * Turns the text of a setting into its stored value and back, and checks both directions without
 * running the program. The row of a setting decides which texts are accepted: parsing gives no
 * value for a text outside that form, and formatting gives the one normal text for a value. Most
 * tests walk a table of cases through both functions, so a change to one of them that the other
 * does not follow fails here. The remaining tests cover the escaping of control characters and the
 * wording that describes each form.
 */
#include "host/listing/SettingValues.h"

#include "extension/Settings.h"

#include <gtest/gtest.h>

namespace
{
using E = CTesseraExtension;
// One setting of each kind; "reserved" is a number without a range.
const SettingInfo& kText = SettingRow(&E::m_strFolder);
const SettingInfo& kFlag = SettingRow(&E::m_bExpandTree);
const SettingInfo& kNumber = SettingRow(&E::m_nReserved);
// Overflow stands for the settings that have a name for each code, here 0 to 3.
const SettingInfo& kCode = SettingRow(&E::m_nOverflow);
const SettingInfo& kColour = SettingRow(&E::m_clrLine);
} // namespace

// The text names red first while the number holds it lowest, so #f4d26e is 0x6ED2F4. Small letters
// are accepted and come back as capitals.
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
        std::optional<SettingValue> parsed = ParseSettingValue(kColour, c.text);
        // A refused text gives an empty result, which must not be read, so the case ends here.
        ASSERT_TRUE(parsed);
        // Besides comparing the number, this fails if the parser returned another type than a
        // colour.
        EXPECT_EQ(std::get<COLORREF>(*parsed), c.colour);
        EXPECT_EQ(FormatSettingValue(kColour, *parsed), c.shown);
    }
}

// Most of these are near misses of a valid form. Flags and codes take no leading zero, so "01" and
// "03" fail, and "None" fails because none is taken in small letters alone. The four byte strings
// are not UTF-8: an overlong form, half of a surrogate pair, a sequence cut short, and a character
// above U+10FFFF.
TEST(SettingValuesTest, TextsOutsideTheKindsFormAreRefused)
{
    struct Case
    {
        const SettingInfo& setting;
        std::string text;
    } cases[] = {
        {kColour, "FF0000"},
        {kColour, "#FF00000"},
        {kColour, "#FF00"},
        {kColour, "#FF 000"},
        {kColour, "None"},
        {kColour, ""},
        {kFlag, "2"},
        {kFlag, "01"},
        {kFlag, ""},
        {kFlag, "yes"},
        {kNumber, "+5"},
        {kNumber, "5 "},
        {kNumber, "0x10"},
        {kNumber, "-"},
        {kNumber, "2147483648"},
        {kNumber, "-2147483649"},
        {kCode, "4"},
        {kCode, "-1"},
        {kCode, "03"},
        {kText, "\xC0\xAF"},
        {kText, "\xED\xA0\x80"},
        {kText, "a\xE2\x82"},
        {kText, "\xF4\x90\x80\x80"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(ParseSettingValue(c.setting, c.text)) << c.text;
}

TEST(SettingValuesTest, AcceptedTextsReadBackAsWritten)
{
    struct Case
    {
        const SettingInfo& setting;
        std::string text;
        // Flags, numbers and codes are all given as integers here, so the row and not the type
        // tells them apart.
        SettingValue value;
    } cases[] = {
        {kNumber, "-2147483648", INT32_MIN},
        {kNumber, "2147483647", INT32_MAX},
        {kNumber, "0", 0},
        {kCode, "auto", 3},
        {kFlag, "1", TRUE},
        {kFlag, "0", FALSE},
        {kText, "", CString()},
        {kText, "caf\xC3\xA9 \xF0\x9F\x93\x81", CString(u"caf\u00E9 \U0001F4C1")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        std::optional<SettingValue> parsed = ParseSettingValue(c.setting, c.text);
        ASSERT_TRUE(parsed);
        // The comparison covers the type held as well as the value, so a number returned as a
        // string would fail.
        EXPECT_EQ(*parsed, c.value);
        EXPECT_EQ(FormatSettingValue(c.setting, *parsed), c.text);
    }
    // Any non-zero flag a record holds reads as set.
    EXPECT_EQ(FormatSettingValue(kFlag, SettingValue(7)), "1");
}

// A backslash is escaped just where an x follows it, because only there could it be read as an
// escape. "files\docs\" therefore stays as it is, and of two backslashes before an x the second
// alone is escaped.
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
        // Parsing undoes the escapes by itself, so the text that was shown can be given straight
        // back as a value.
        std::optional<SettingValue> parsed = ParseSettingValue(kText, c.shown);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(std::get<CString>(*parsed), CString::FromUtf8(c.text));
        EXPECT_EQ(FormatSettingValue(kText, *parsed), c.shown);
    }
    // Escapes of other characters, and broken ones, are plain text.
    for (std::string text : {"\\x41", "\\x2", "\\xZZ", "\\", "\\n"})
        EXPECT_EQ(UnescapeControlCharacters(text), text);
}

TEST(SettingValuesTest, CodesReadAndPrintTheNamesTheSheetShows)
{
    struct Case
    {
        const SettingInfo& setting;
        std::vector<std::string> names; // in code order
    } cases[] = {
        {SettingRow(&E::m_nOverflow), {"visible", "hidden", "scroll", "auto"}},
        {SettingRow(&E::m_nFolderStyle), {"normal", "italic", "bold", "bold italic"}},
        {SettingRow(&E::m_nFileStyle), {"normal", "italic", "bold", "bold italic"}},
    };
    for (const Case& c : cases)
        for (int code = 0; code < int(c.names.size()); ++code)
        {
            const std::string& name = c.names[size_t(code)];
            SCOPED_TRACE(std::string(c.setting.hostName) + "=" + name);
            std::string upper = name;
            // The cast is needed because toupper is undefined for a negative char.
            for (char& ch : upper)
                ch = char(std::toupper(static_cast<unsigned char>(ch)));
            // The name in any case, and the stored number, as documents before the names hold it.
            for (const std::string& text : {name, upper, std::to_string(code)})
                EXPECT_EQ(ParseSettingValue(c.setting, text), SettingValue(code)) << text;
            EXPECT_EQ(FormatSettingValue(c.setting, code), name);
            // Names are the default form; the number has to be asked for.
            EXPECT_EQ(FormatSettingValue(c.setting, code, CodeForm::Numbers), std::to_string(code));
        }
    // A number a record holds outside the names reads as itself.
    EXPECT_EQ(FormatSettingValue(kCode, 7), "7");
    // The space in "bold italic" is part of the name: neither a hyphen nor leaving it out is
    // accepted here, nor is a space in front.
    for (const char* text : {"bold-italic", "bolditalic", " bold", "auto ", "", "automatic"})
        EXPECT_FALSE(ParseSettingValue(SettingRow(&E::m_nFileStyle), text)) << text;
}

// Names match in any case, and "Midnight Blue" with its space is the CSS name midnightblue.
// Whatever form was given, the colour is shown with six digits.
TEST(SettingValuesTest, ColoursTakeCssNamesAndTheShortForm)
{
    struct Case
    {
        std::string text;
        std::string shown;
    } cases[] = {
        {"red", "#FF0000"},           {"navy", "#000080"},    {"Navy", "#000080"},
        {"Midnight Blue", "#191970"}, {"grey", "#808080"},    {"darkslategrey", "#2F4F4F"},
        {"rebeccapurple", "#663399"}, {"fuchsia", "#FF00FF"}, {"#abc", "#AABBCC"},
        {"#F00", "#FF0000"},          {"#000", "#000000"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        std::optional<SettingValue> parsed = ParseSettingValue(kColour, c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(FormatSettingValue(kColour, *parsed), c.shown);
    }
    // After the # there must be three or six hexadecimal digits, so two, four and five are
    // refused. So is "transparent", although style sheets know the word.
    for (const char* text : {"reddish", "#ab", "#abcd", "#abcde", "#ggg", "  ", "transparent"})
        EXPECT_FALSE(ParseSettingValue(kColour, text)) << text;
}

// The refusals of set end with these same words, as in "'12px' is not a whole number from 6 to
// 96", so a change of wording here changes those messages too.
TEST(SettingValuesTest, FormsNameTheRangeAndTheNames)
{
    EXPECT_EQ(DescribeSettingForm(SettingRow(&E::m_nFontSize)), "a whole number from 6 to 96");
    EXPECT_EQ(DescribeSettingForm(SettingRow(&E::m_nPadding)), "a whole number from 0 to 99");
    // A number without a range of its own is described by the limits of a 32-bit integer.
    EXPECT_EQ(DescribeSettingForm(kNumber), "a whole number from -2147483648 to 2147483647");
    EXPECT_EQ(DescribeSettingForm(kCode), "visible, hidden, scroll or auto (or its code, 0 to 3)");
    EXPECT_EQ(DescribeSettingForm(kColour), "#RRGGBB, #RGB, a CSS colour name or none");
}
