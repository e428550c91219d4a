/*
 * Checks how the texts of a page and its listings are put together into one published HTML
 * document. The first test compares a whole page, taking the host's own pieces from the functions
 * that make them and spelling out the rest, so it pins order, escaping and line ends but not the
 * content of those pieces. The second looks for single passages in right-to-left pages. Both call
 * ComposePublishedPage directly and need no files.
 */
#include "host/publish/PageComposition.h"

#include "host/publish/MirroredRules.h"
#include "host/publish/VisitorPage.h"

#include <gtest/gtest.h>

TEST(PublishedPageTest, TextsStandInTheirPlacesWithTheWidestMediaQueryFirstAndTheLayoutAfter)
{
    // Given narrowest first on purpose, while the page must come out widest first. At 400 px both
    // media queries match, and of two equal rules the later one wins, so the 480 px rules have to
    // stand after the 768 px ones.
    std::vector<PageBreakpoint> breakpoints = {{1, 480}, {0, 768}};
    // Each listing's breakpoint styles are in the order of the breakpoints above, so its first is
    // for 480 px. Listing b leaves out some line ends and has no 480 px rules: the page adds a
    // missing line end, does not double one that is there, and writes no blank line for an empty
    // text.
    std::vector<PublishedListing> listings = {
        {"a",
         "Files & <more>",
         "<ul id=\"a\">\r\n</ul>\r\n",
         "#a { }\r\n",
         "<script>a</script>\r\n",
         {"#a{480}\r\n", "#a{768}\r\n"},
         "./files"},
        {"b", "b", "<ul id=\"b\"></ul>", "", "", {"", "#b{768}"}, "./files"},
    };
    // The host's own pieces, whose effect the browser tests show, stand around the listings' texts.
    const std::vector<std::string> ids = {"a", "b"};
    // Title, description and labels are escaped, so the PHP opening tag in the title stands as
    // plain text and the quotes cannot end an attribute. The sections' ids carry the prefix tq_,
    // which keeps them apart from the ids a and b that the lists themselves use.
    EXPECT_EQ(ComposePublishedPage({"My <?php page ?> & \"more\"", "All <b>files</b>", "de-CH"}, breakpoints,
                                   listings, "#layout{}\r\n", false),
              std::string(kPublishedPageMark) + CompressionPrologue() +
                  "<!DOCTYPE html>\r\n"
                  "<html lang=\"de-CH\">\r\n"
                  "<head>\r\n"
                  "<meta charset=\"utf-8\">\r\n"
                  "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
                  "<title>My &lt;?php page ?&gt; &amp; &quot;more&quot;</title>\r\n"
                  "<meta name=\"description\" content=\"All &lt;b&gt;files&lt;/b&gt;\">\r\n" +
                  InlineIconLink() +
                  "<style>\r\n"
                  "#a { }\r\n"
                  "@media (max-width: 768px)\r\n"
                  "{\r\n"
                  "#a{768}\r\n"
                  "#b{768}\r\n"
                  "}\r\n"
                  "@media (max-width: 480px)\r\n"
                  "{\r\n"
                  "#a{480}\r\n"
                  "}\r\n"
                  "#layout{}\r\n" +
                  PageStyleRules() + VisitorStyleRules(ids) + "</style>\r\n" + NoScriptOpenLists(ids) +
                  "<script>a</script>\r\n" + DisclosureScript(ids, WordsFor("de-CH")) +
                  "</head>\r\n"
                  "<body>\r\n"
                  "<main>\r\n"
                  "<h1 class=\"tq-hidden\">My &lt;?php page ?&gt; &amp; &quot;more&quot;</h1>\r\n"
                  "<div class=\"tq-page\">\r\n"
                  "<section id=\"tq_a\" aria-label=\"Files &amp; &lt;more&gt;\">\r\n"
                  "<ul id=\"a\">\r\n"
                  "</ul>\r\n"
                  "</section>\r\n"
                  "<section id=\"tq_b\" aria-label=\"b\">\r\n"
                  "<ul id=\"b\"></ul>\r\n"
                  "</section>\r\n"
                  "</div>\r\n"
                  "</main>\r\n"
                  "</body>\r\n"
                  "</html>\r\n");
}

// A right-to-left page says so and mirrors each style sheet right after it, the breakpoint's inside
// its media query; a page without a description has no meta description.
TEST(PublishedPageTest, ARightToLeftPageMirrorsEachStyleSheetWhereItStands)
{
    const std::string css = "#a ul\r\n{\r\n   margin-left: 10px;\r\n}\r\n";
    // Differs from the base style only in its margin, so the search below can tell which sheet
    // stands where.
    const std::string narrow = "#a ul\r\n{\r\n   margin-left: 8px;\r\n}\r\n";
    std::vector<PublishedListing> listings = {{"a", "a", "<ul id=\"a\"></ul>", css, "", {narrow}, "./files"}};
    const std::string page = ComposePublishedPage({"t", "", "he"}, {{0, 480}}, listings, "", false);
    EXPECT_NE(page.find("<html lang=\"he\" dir=\"rtl\">"), std::string::npos);
    // One search for the joined text proves the order as well: base rules, their mirror, then the
    // narrow rules and their mirror before the media query closes. A mirror placed outside the
    // query would apply at every width.
    EXPECT_NE(page.find(css + MirroredRules(css) + "@media (max-width: 480px)\r\n{\r\n" + narrow +
                        MirroredRules(narrow) + "}\r\n"),
              std::string::npos);
    EXPECT_EQ(page.find("name=\"description\""), std::string::npos);
    // Hebrew in Latin script runs left to right, so the script in the tag decides and not the
    // language alone. The call also shows that a page can be composed without listings or
    // breakpoints.
    EXPECT_EQ(ComposePublishedPage({"t", "", "he-Latn"}, {}, {}, "", false).find("dir="), std::string::npos);
}
