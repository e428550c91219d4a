/*
 * Checks how CXmlElement splits the attribute text of a tag into its map and how it decodes
 * character references in text. The two are separate steps: ParseAttributes stores values as
 * written, and decoding happens in DecodeEntities, which GetValue applies to the stored text
 * without changing it.
 */
#include "parse/XmlElement.h"

#include "support/PrintCString.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The brackets make an empty name or value visible, so [a=] differs from an empty result, which
// means no attribute was found.
std::string AttributesOf(const char16_t* text)
{
    CXmlElement element;
    element.ParseAttributes(text);
    std::string result;
    for (const auto& [key, value] : element.m_mapAttributes)
        result.append("[")
            .append(CString(key).ToUtf8())
            .append("=")
            .append(CString(value).ToUtf8())
            .append("]");
    return result;
}
} // namespace

TEST(XmlElementParseAttributes, OnlyDoubleQuotesDelimitValues)
{
    struct Case
    {
        const char16_t* text;
        const char* attributes;
    };
    // After "=" everything up to the next double quote is skipped. In a='1' b="2" that takes in
    // '1' b= as well, so the only entry is a with the value 2. A name without "=" gives no entry,
    // and of two equal names the later value stays.
    const Case cases[] = {
        {u"", ""},
        {u"horiz-adv-x=\"1536\" units-per-em=\"1792\"", "[horiz-adv-x=1536][units-per-em=1792]"},
        {u"  name  =  \"v\"  ", "[name=v]"},
        {u"unicode=\"&#xf000;\"", "[unicode=&#xf000;]"},
        {u"d=\"M0 0 = L1 1\"", "[d=M0 0 = L1 1]"},
        {u"a=\"\"", "[a=]"},
        {u"a='1' b=\"2\"", "[a=2]"},
        {u"a=x\"1\"", "[a=1]"},
        {u"a=\"1\" a=\"2\"", "[a=2]"},
        {u"Case=\"1\" case=\"2\"", "[Case=1][case=2]"},
        {u"a=\"1\" flag", "[a=1]"},
        {u"=\"v\"", "[=v]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttributesOf(c.text), c.attributes) << CString(c.text).ToUtf8();
}

TEST(XmlElementParseAttributes, MissingQuoteEndsTheValueAtTheEndOfTheText)
{
    struct Case
    {
        const char16_t* text;
        const char* attributes;
    };
    // With no closing quote the value runs to the end of the text. With no opening quote either
    // there is still an entry, but its value is empty.
    const Case cases[] = {
        {u"a=\"1", "[a=1]"}, {u"a=\"1\" b=\"2", "[a=1][b=2]"}, {u"a=\"", "[a=]"},
        {u"a=1", "[a=]"},    {u"a=\"1\" b=2", "[a=1][b=]"},    {u"a=", "[a=]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttributesOf(c.text), c.attributes) << CString(c.text).ToUtf8();
}

TEST(XmlElementDecodeEntities, ReplacesNamedAndDecimalReferences)
{
    struct Case
    {
        const char16_t* text;
        const char16_t* decoded;
    };
    // Numbers are read as decimal and cut to 16 bits: 65601 - 65536 is 65, the letter A. Reading
    // stops at the first character that is no digit and the rest up to ";" is dropped, so a
    // hexadecimal reference yields nothing. Names match in either case, and unknown ones stay as
    // written.
    const Case cases[] = {
        {u"A&amp;B&LT;&#65;&#x41;&copy;x", u"A&B<A&copy;x"},
        {u"&quot;&apos;&nbsp;&gt;&Amp;", u"\"' >&"},
        {u"&#61440;", u"\uF000"},
        {u"&#65601;", u"A"},
        {u"&#65;&#66;", u"AB"},
        {u"&# 67;", u"C"},
        {u"&#66x;y", u"By"},
        {u"&#x41;z", u"z"},
        {u"& x", u"& x"},
        {u"&amp", u"&amp"},
        {u"plain", u"plain"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CXmlElement::DecodeEntities(c.text), c.decoded) << CString(c.text).ToUtf8();
}

TEST(XmlElementDecodeEntities, UnfinishedReferenceEndsTheText)
{
    struct Case
    {
        const char16_t* text;
        const char16_t* decoded;
    };
    // Digits already read still count when the ";" is missing, but whatever follows them is lost.
    const Case cases[] = {
        {u"a&", u"a"}, {u"a&#", u"a"}, {u"&#66", u"B"}, {u"&#66 rest", u"B"}, {u"x&#y", u"x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CXmlElement::DecodeEntities(c.text), c.decoded) << CString(c.text).ToUtf8();
}

TEST(XmlElementGetValue, DecodesTheStoredText)
{
    CXmlElement element;
    element.m_strValue = u"3d &amp; &#82;otation";
    EXPECT_EQ(element.GetValue(), u"3d & Rotation");
    EXPECT_EQ(element.m_strValue, u"3d &amp; &#82;otation");
}
