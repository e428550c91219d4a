// Raw-string templates of the published texts: placeholders and line ends.
#include "output/TextTemplate.h"

#include <gtest/gtest.h>

namespace
{
struct Case
{
    const char* what;
    std::u16string_view text;
    std::string expected;
};

const Case kCases[] = {
    {"plain text is kept", u"a { b: c; }", "a { b: c; }"},
    {"line ends become CR LF", u"one\ntwo\n", "one\r\ntwo\r\n"},
    {"a placeholder is replaced", u"width: {{size}}px;", "width: 12px;"},
    {"a placeholder may repeat", u"{{size}}/{{size}}", "12/12"},
    {"values are not scanned again", u"{{braces}}", "{{size}}"},
    {"single braces are text", u"{ {size} }", "{ {size} }"},
};

TEST(FillTemplate, ReplacesPlaceholdersAndLineEnds)
{
    for (const Case& c : kCases)
    {
        // Every case gets both values, so a value that the text doesn't use is accepted. The one
        // for "braces" looks like a placeholder itself and must come out as "{{size}}", not "12".
        CString filled = FillTemplate(c.text, {{u"size", u"12"}, {u"braces", u"{{size}}"}});
        EXPECT_EQ(filled.ToUtf8(), c.expected) << c.what;
    }
}

TEST(FillTemplateDeathTest, StopsAtAPlaceholderWithoutValue)
{
    // The text is a regular expression matched against the dying child process's error output,
    // hence the escaped braces.
    EXPECT_DEATH(FillTemplate(u"{{colour}}", {{u"color", u"red"}}),
                 "placeholder \\{\\{colour\\}\\} has no value");
    // An unclosed placeholder also stops the program, even though "size" has a value.
    EXPECT_DEATH(FillTemplate(u"open {{size", {{u"size", u"1"}}), "has no value");
}
} // namespace
