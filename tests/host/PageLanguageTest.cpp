/*
 * Checks the language side of publishing: whether a tag is written right to left, which words the
 * host uses for it, and which CSS a right-to-left page adds. The functions share no state, so each
 * test walks a table and names the input that failed. MirroredRules returns just the overriding
 * rules, and its text is compared byte for byte, so indentation and CRLF line ends count.
 */
#include "host/publish/PageLanguage.h"
#include "host/publish/MirroredRules.h"

#include <gtest/gtest.h>

TEST(PageLanguageTest, RightToLeftByScriptWhenGivenElseByLanguage)
{
    for (const char* tag : {"ar", "he", "HE-il", "fa-IR", "ur", "ps", "sd", "yi", "dv", "ckb", "ug", "iw",
                            "az-Arab", "pa-Arab-PK", "zh-yue-Hebr"})
        EXPECT_TRUE(IsRightToLeft(tag)) << tag;
    // A script subtag decides before the language does: ar-Latn is left to right although ar is
    // not. Subtags must match whole, so arn and hel do not pass for ar and he.
    for (const char* tag : {"en", "de-CH", "zh-Hant-TW", "ar-Latn", "ku-Latn", "sr-Latn-RS", "x-klingon",
                            "es-419", "arn", "hel"})
        EXPECT_FALSE(IsRightToLeft(tag)) << tag;
}

TEST(PageLanguageTest, TheHostsWordsFollowThePrimaryLanguageAndFallBackToEnglish)
{
    // The first subtag is looked up without regard to case: FR gives the French words, es-419 the
    // Spanish ones, and a language without words of its own, such as tlh, the English ones.
    struct Case
    {
        const char* tag;
        const char* folder;
    } cases[] = {{"de-CH", "%s, Ordner"},      {"FR", "%s, dossier"},   {"es-419", "%s, carpeta"},
                 {"zh-Hant-TW", "%s，文件夹"}, {"en-GB", "%s, folder"}, {"x-klingon", "%s, folder"},
                 {"tlh", "%s, folder"}};
    for (const Case& c : cases)
        EXPECT_EQ(WordsFor(c.tag).folder, c.folder) << c.tag;
    for (const char* language : {"de", "fr", "es", "it", "nl", "pt", "pl", "sv", "ja", "zh"})
    {
        EXPECT_NE(WordsFor(language).emptyFolder, WordsFor("en").emptyFolder) << language;
        EXPECT_NE(WordsFor(language).emptyFolder.find("%s"), std::string_view::npos) << language;
    }
}

TEST(MirroredRulesTest, EachSideMovesToTheOtherUnderTheRightToLeftPage)
{
    // A value that moves must also clear the side it left, because the original rule still applies
    // to the page: margin-left: 10px becomes margin-right: 10px and margin-left: initial.
    // Four-value padding swaps its second and fourth values, 1 2 3 4 to 1 4 3 2. Declarations
    // without a side, such as color, are dropped, and a rule left with none gives no output.
    struct Case
    {
        const char* css;
        const char* mirrored;
    } cases[] = {
        {"#a ul\r\n{\r\n   margin-left: 10px;\r\n   border-left: 1px dashed #D3D3D3;\r\n   color: "
         "red;\r\n}\r\n",
         "html[dir=\"rtl\"] #a ul\r\n{\r\n   margin-right: 10px;\r\n   margin-left: initial;\r\n"
         "   border-right: 1px dashed #D3D3D3;\r\n   border-left: initial;\r\n}\r\n"},
        // Both sides given: each takes the other's value, none is cleared.
        {"#a li:before { margin-left: 2px; margin-right: 5px }",
         "html[dir=\"rtl\"] #a li:before\r\n{\r\n   margin-right: 2px;\r\n   margin-left: 5px;\r\n}\r\n"},
        {"#tq_a, #a .x:not(.y, .z) { text-align: left; float: right; padding: 1px 2px 3px 4px }",
         "html[dir=\"rtl\"] #tq_a,\r\nhtml[dir=\"rtl\"] #a .x:not(.y, .z)\r\n{\r\n   text-align: right;\r\n"
         "   float: left;\r\n   padding: 1px 4px 3px 2px;\r\n}\r\n"},
        // A semicolon inside a quoted value does not end the declaration.
        {"#a li:before { background-image: url(\"data:image/svg+xml;utf8,<svg/>\"); padding-left: 3px }",
         "html[dir=\"rtl\"] #a li:before\r\n{\r\n   padding-right: 3px;\r\n   padding-left: "
         "initial;\r\n}\r\n"},
        {"@media (max-width: 480px) { #a ul { padding-left: 8px } #a { color: red } }",
         "@media (max-width: 480px)\r\n{\r\nhtml[dir=\"rtl\"] #a ul\r\n{\r\n   padding-right: 8px;\r\n"
         "   padding-left: initial;\r\n}\r\n}\r\n"},
        {"/* margin-left: 1px */ @font-face { font-family: x; src: url(x.ttf) } #a { margin: 0; "
         "padding: 10px; border-top: 1px solid; text-align: center }",
         ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MirroredRules(c.css), c.mirrored) << c.css;
}
