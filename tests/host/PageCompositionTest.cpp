#include "host/publish/PageComposition.h"

#include "host/publish/VisitorPage.h"

#include <gtest/gtest.h>

TEST(PublishedPageTest, TextsStandInTheirPlacesWithTheWidestMediaQueryFirstAndTheLayoutAfter)
{
    std::vector<PageBreakpoint> breakpoints = {{1, 480}, {0, 768}};
    std::vector<PublishedListing> listings = {
        {"a",
         "<ul id=\"a\">\r\n</ul>\r\n",
         "#a { }\r\n",
         "<script>a</script>\r\n",
         {"#a{480}\r\n", "#a{768}\r\n"}},
        {"b", "<ul id=\"b\"></ul>", "", "", {"", "#b{768}"}},
    };
    // The host's own pieces, whose effect the browser tests show, stand around the listings' texts.
    const std::vector<std::string> ids = {"a", "b"};
    EXPECT_EQ(ComposePublishedPage("My <page> & \"more\"", "de-CH", breakpoints, listings, "#layout{}\r\n"),
              std::string(kPublishedPageMark) + CompressionPrologue() +
                  "<!DOCTYPE html>\r\n"
                  "<html lang=\"de-CH\">\r\n"
                  "<head>\r\n"
                  "<meta charset=\"utf-8\">\r\n"
                  "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
                  "<title>My &lt;page&gt; &amp; &quot;more&quot;</title>\r\n" +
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
                  VisitorStyleRules(ids) + "</style>\r\n" + NoScriptOpenLists(ids) +
                  "<script>a</script>\r\n" + DisclosureScript(ids) +
                  "</head>\r\n"
                  "<body>\r\n"
                  "<div class=\"tq-page\">\r\n"
                  "<div id=\"tq_a\">\r\n"
                  "<ul id=\"a\">\r\n"
                  "</ul>\r\n"
                  "</div>\r\n"
                  "<div id=\"tq_b\">\r\n"
                  "<ul id=\"b\"></ul>\r\n"
                  "</div>\r\n"
                  "</div>\r\n"
                  "</body>\r\n"
                  "</html>\r\n");
}
