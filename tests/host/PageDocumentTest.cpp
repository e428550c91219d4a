/*
 * Checks the text form in which a page is stored: a version line, then one entry per line for the
 * page's settings, its breakpoints and its listings. Most tests build a PageDocument, compare
 * FormatPageDocument's text with the exact lines and read it back with ParsePageDocument, so both
 * directions have to change together. Others feed in text the formatter would not write, either to
 * be accepted and put in order or to be refused with a line number and a message. The last ones
 * cover the rules for identifiers and finding a listing.
 */
#include "host/document/PageDocument.h"

#include <gtest/gtest.h>

TEST(PageDocumentTest, TextFormRoundTrips)
{
    // New gives the breakpoints 768 and 480 and no listing, so the listings have to be added
    // before the text can be read back.
    PageDocument document = PageDocument::New();
    // The index is stored, not derived from the position, so 7 may follow 1, and the widths need
    // not be sorted.
    document.breakpoints.push_back({7, 1200});
    // The zero byte and FF check that each byte becomes two hex digits, leading zero included, and
    // that a zero does not end the record.
    document.listings.push_back({"first", {0x64, 0x00, 0xFF, 0xAB}});
    document.listings.push_back({"Second_2", {0x01}});
    std::string text = FormatPageDocument(document);
    EXPECT_EQ(text, "brindle-page 1\n"
                    "breakpoint 0 768\n"
                    "breakpoint 1 480\n"
                    "breakpoint 7 1200\n"
                    "listing first 6400FFAB\n"
                    "listing Second_2 01\n");
    EXPECT_EQ(ParsePageDocument(text), document);
    std::string windowsText;
    for (char ch : text)
        windowsText += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    EXPECT_EQ(ParsePageDocument(windowsText), document);
    // Lower-case hex and a missing final line end read the same.
    EXPECT_EQ(ParsePageDocument("brindle-page 1\nlisting a 0aFf").listings.front().record,
              (std::vector<BYTE>{0x0A, 0xFF}));
}

TEST(PageDocumentTest, PlacesFollowTheRecordAndDocumentsWithoutThemStillRead)
{
    PageDocument document = PageDocument::New();
    // The four numbers are edges: 5 10 395 310 is a place 390 wide and 300 high. A listing without
    // a place ends after its record, which reads back as no place and not as one at 0.
    document.listings.push_back({"placed", {0x64}, ListingPlace{5, 10, 395, 310}});
    document.listings.push_back({"unplaced", {0x01}});
    std::string text = FormatPageDocument(document);
    EXPECT_EQ(text, "brindle-page 1\n"
                    "breakpoint 0 768\n"
                    "breakpoint 1 480\n"
                    "listing placed 64 5 10 395 310\n"
                    "listing unplaced 01\n");
    EXPECT_EQ(ParsePageDocument(text), document);
}

// Each direction is moved on its own and keeps its length where it can. The place of a at
// breakpoint 0 is 648 wide and goes to 0..648, but from -10 to 1000000 it is longer than the page
// allows and is cut to 0..1000000.
TEST(PageDocumentTest, PlacesOutsideThePageRangeAreReadMovedInside)
{
    // As older brindles could store them: near the end of the int range, empty there, before 0.
    PageDocument document = ParsePageDocument("brindle-page 1\nbreakpoint 0 768\n"
                                              "listing a 00 2147483642 20 2147483647 220\n"
                                              "place a 0 -2147483648 -10 -2147483000 1000000\n"
                                              "listing b 00 2147483647 20 2147483647 220\n"
                                              "listing c 00 -5 0 -1 0\n");
    EXPECT_EQ(document.listings[0].place, (ListingPlace{999995, 20, 1000000, 220}));
    EXPECT_EQ(document.listings[0].breakpointPlaces.at(0), (ListingPlace{0, 0, 648, 1000000}));
    EXPECT_EQ(document.listings[1].place, (ListingPlace{999999, 20, 1000000, 220}));
    // c is 4 wide, from -5 to -1, and has no height, so it becomes 4 by 1. In a place already
    // within the range, such as 0 10 10 10, an empty side is refused instead.
    EXPECT_EQ(document.listings[2].place, (ListingPlace{0, 0, 4, 1}));
    // Moved places lie within the range, so storing and reading them again changes nothing more.
    EXPECT_EQ(ParsePageDocument(FormatPageDocument(document)), document);
}

TEST(PageDocumentTest, BreakpointPlacesFollowTheirListing)
{
    PageDocument document = PageDocument::New();
    // The places are given with breakpoint 1 first and written in order of their index, so equal
    // documents give equal text.
    document.listings.push_back(
        {"a", {0x64}, ListingPlace{0, 0, 300, 200}, {{1, {5, 6, 105, 206}}, {0, {1, 2, 301, 402}}}});
    // A listing may have a place at a breakpoint and none at the base layout; the two are stored
    // on separate lines.
    document.listings.push_back({"b", {0x01}, std::nullopt, {{1, {0, 0, 100, 100}}}});
    std::string text = FormatPageDocument(document);
    EXPECT_EQ(text, "brindle-page 1\n"
                    "breakpoint 0 768\n"
                    "breakpoint 1 480\n"
                    "listing a 64 0 0 300 200\n"
                    "place a 0 1 2 301 402\n"
                    "place a 1 5 6 105 206\n"
                    "listing b 01\n"
                    "place b 1 0 0 100 100\n");
    EXPECT_EQ(ParsePageDocument(text), document);
}

TEST(PageDocumentTest, TheSiteFolderIsAnOptionalLineOfItsOwn)
{
    // Widths passed to New replace the usual two, with indices counted from 0.
    PageDocument document = PageDocument::New({600});
    document.listings.push_back({"a", {0x64}});
    const std::string without = FormatPageDocument(document);
    EXPECT_EQ(without, "brindle-page 1\nbreakpoint 0 600\nlisting a 64\n");
    EXPECT_EQ(ParsePageDocument(without).site, "");

    // The rest of the line, spaces and all.
    document.site = "../my site/ public";
    const std::string with = FormatPageDocument(document);
    EXPECT_EQ(with, "brindle-page 1\nsite ../my site/ public\nbreakpoint 0 600\nlisting a 64\n");
    EXPECT_EQ(ParsePageDocument(with), document);
    // The formatter puts the site right after the version line, but the parser also takes it after
    // a listing.
    EXPECT_EQ(ParsePageDocument("brindle-page 1\nlisting a 64\nsite /srv/www\n").site, "/srv/www");
}

TEST(PageDocumentTest, TheLanguageIsWrittenOnlyWhenNotEnglishAndDocumentsWithoutOneAreEnglish)
{
    PageDocument document = PageDocument::New();
    document.listings.push_back({"a", {0x64}});
    EXPECT_EQ(FormatPageDocument(document),
              "brindle-page 1\nbreakpoint 0 768\nbreakpoint 1 480\nlisting a 64\n");
    EXPECT_EQ(ParsePageDocument("brindle-page 1\nlisting a 64\n").language, "en");

    document.language = "de-CH";
    std::string text = FormatPageDocument(document);
    EXPECT_EQ(text, "brindle-page 1\nbreakpoint 0 768\nbreakpoint 1 480\nlanguage de-CH\nlisting a 64\n");
    EXPECT_EQ(ParsePageDocument(text), document);
}

TEST(PageDocumentTest, TheCacheLineIsWrittenOnlyWhenOffAndDocumentsWithoutOneKeepTheCache)
{
    PageDocument document = PageDocument::New();
    document.listings.push_back({"a", {0x64}});
    EXPECT_TRUE(ParsePageDocument(FormatPageDocument(document)).cache);
    EXPECT_EQ(FormatPageDocument(document).find("cache"), std::string::npos);

    document.cache = false;
    std::string text = FormatPageDocument(document);
    EXPECT_EQ(text, "brindle-page 1\nbreakpoint 0 768\nbreakpoint 1 480\ncache off\nlisting a 64\n");
    EXPECT_EQ(ParsePageDocument(text), document);
    // The formatter leaves this line out, yet the parser accepts it.
    EXPECT_TRUE(ParsePageDocument("brindle-page 1\ncache on\nlisting a 64\n").cache);
}

// Title, description and labels are optional lines of UTF-8 text, each kept to the byte.
TEST(PageDocumentTest, TitleDescriptionAndLabelsAreOptionalLinesOfText)
{
    PageDocument document = PageDocument::New({600});
    // The place is only 10 by 10: the document format has no minimum size, unlike the place
    // command, which refuses anything below 100x100.
    document.listings.push_back(
        {"a", {0x64}, ListingPlace{0, 0, 10, 10}, {{0, {1, 1, 9, 9}}}, "Photos & <more>"});
    document.listings.push_back({"b", {0x64}});
    // The spaces at both ends belong to the title. Only the first space after the word title
    // separates, which is why the expected line has two in a row.
    document.title = " <?php echo 1; ?>  Ünïcode ";
    document.description = "Files, photos and notes";
    const std::string text = FormatPageDocument(document);
    EXPECT_EQ(text, "brindle-page 1\nbreakpoint 0 600\ntitle  <?php echo 1; ?>  Ünïcode \n"
                    "description Files, photos and notes\nlisting a 64 0 0 10 10\nplace a 0 1 1 9 9\n"
                    "label a Photos & <more>\nlisting b 64\n");
    EXPECT_EQ(ParsePageDocument(text), document);
    EXPECT_EQ(ParsePageDocument("brindle-page 1\nlisting a 64\n").title, "");

    EXPECT_EQ(PageTextFault("--title", "Tab\there"),
              "--title holds a control character, such as a line break; it is one line of text");
    // C2 85 is the UTF-8 form of U+0085, a control character above the ASCII range, and must be
    // refused just like 7F.
    EXPECT_EQ(PageTextFault("--title", "\xC2\x85"), PageTextFault("--title", "\x7F"));
    EXPECT_EQ(PageTextFault("--label", "\xC3"), "--label is not UTF-8 text");
    // An empty result means that the text has no fault.
    EXPECT_EQ(PageTextFault("--label", "é ✓ 😀"), "");
}

TEST(PageDocumentTest, MalformedDocumentsNameTheLineAndTheFault)
{
    // Shared by several cases below, as a missing tag, a tag with a space and one with markup get
    // the same message.
    const std::string kBadLanguage = "the page's language needs one language tag, such as en or de-CH";
    // Meant for four values that do not form a place. With only three, the line has the wrong
    // number of fields and gets the message about identifier and record.
    const std::string kBadPlace =
        "a listing's place is LEFT TOP RIGHT BOTTOM in whole pixels, left of the right and above the bottom";
    struct Case
    {
        // Fields are split at single spaces, so two in a row make an empty field, and an empty
        // line is an unknown entry. Only one carriage return goes with the line end: in 00
        // followed by two, one stays and makes three characters, an odd number of digits.
        std::string text;
        int line;
        // A place or label must follow its own listing's entry, and a place's breakpoint must have
        // been given before it. -1 is refused there too, because the base layout's place belongs
        // on the listing line.
        std::string message;
    } cases[] = {
        {"", 1, "not a Brindle page document"},
        {"brindle-page\nlisting a 00\n", 1, "not a Brindle page document"},
        {"<html>\n", 1, "not a Brindle page document"},
        {"brindle-page 2\nlisting a 00\n", 1,
         "document version 2 is not supported (this brindle reads version 1)"},
        {"brindle-page 1\n", 0, "the page holds no listing"},
        {"brindle-page 1\nbreakpoint 0 768\n", 0, "the page holds no listing"},
        {"brindle-page 1\nlisting a 00\n\n", 3, "unknown entry ''"},
        {"brindle-page 1\nListing a 00\n", 2, "unknown entry 'Listing'"},
        {"brindle-page 1\nbreakpoint 0\n", 2,
         "a breakpoint needs an index and a max-width in pixels above 0"},
        {"brindle-page 1\nbreakpoint 0 0\n", 2,
         "a breakpoint needs an index and a max-width in pixels above 0"},
        {"brindle-page 1\nbreakpoint x 480\n", 2,
         "a breakpoint needs an index and a max-width in pixels above 0"},
        {"brindle-page 1\nbreakpoint 0  480\n", 2,
         "a breakpoint needs an index and a max-width in pixels above 0"},
        {"brindle-page 1\nbreakpoint -1 480\n", 2,
         "breakpoint -1 is the base layout and cannot have a media query"},
        {"brindle-page 1\nbreakpoint 3 480\nbreakpoint 3 300\n", 3, "breakpoint 3 is given twice"},
        {"brindle-page 1\nlisting a\n", 2, "a listing needs an identifier and a settings record"},
        {"brindle-page 1\nlisting a 00 11\n", 2, "a listing needs an identifier and a settings record"},
        {"brindle-page 1\nlisting a 00 1 2 3\n", 2, "a listing needs an identifier and a settings record"},
        {"brindle-page 1\nlisting a 00 0 0 0 10\n", 2, kBadPlace},
        {"brindle-page 1\nlisting a 00 0 10 10 10\n", 2, kBadPlace},
        {"brindle-page 1\nlisting a 00 0 0 x 10\n", 2, kBadPlace},
        {"brindle-page 1\nlisting 1a 00\n", 2,
         "'1a' is not a valid listing identifier (a letter, then letters, digits or _)"},
        {"brindle-page 1\nlisting a 00\nlisting a 01\n", 3, "listing 'a' is given twice"},
        {"brindle-page 1\nlisting a \n", 2, "the listing's settings record is empty"},
        {"brindle-page 1\nlisting a 640\n", 2,
         "the listing's settings record has an odd number of hex digits"},
        {"brindle-page 1\nlisting a 6G\n", 2, "the listing's settings record is not hex text"},
        {"brindle-page 1\r\nlisting a 00\r\r\n", 2,
         "the listing's settings record has an odd number of hex digits"},
        {"brindle-page 1\nlisting " + std::string(65, 'a') + " 00\n", 2,
         "a listing identifier has at most 64 characters; this one has 65"},
        {"brindle-page 1\nbreakpoint 0 768\nlisting a 00\nplace a 0 0 0 10\n", 4,
         "a place needs a listing, a breakpoint and LEFT TOP RIGHT BOTTOM"},
        {"brindle-page 1\nbreakpoint 0 768\nplace a 0 0 0 10 10\nlisting a 00\n", 3,
         "a place names listing 'a', which is not the listing entry before it"},
        {"brindle-page 1\nbreakpoint 0 768\nlisting a 00\nplace  0 0 0 10 10\n", 4,
         "a place names listing '', which is not the listing entry before it"},
        {"brindle-page 1\nbreakpoint 0 768\nlisting a 00\nplace a 1 0 0 10 10\n", 4,
         "a place names breakpoint '1', which no breakpoint entry before it holds"},
        {"brindle-page 1\nbreakpoint 0 768\nlisting a 00\nplace a -1 0 0 10 10\n", 4,
         "a place names breakpoint '-1', which no breakpoint entry before it holds"},
        {"brindle-page 1\nbreakpoint 0 768\nlisting a 00\nplace a 0 0 0 10 10\nplace a 0 0 0 20 20\n", 5,
         "listing 'a' has two places at breakpoint 0"},
        {"brindle-page 1\nbreakpoint 0 768\nlisting a 00\nplace a 0 10 0 10 10\n", 4, kBadPlace},
        {"brindle-page 1\nbreakpoint 0 768\nlisting a 00\nlisting b 00\nplace a 0 0 0 10 10\n", 5,
         "a place names listing 'a', which is not the listing entry before it"},
        {"brindle-page 1\nsite\nlisting a 00\n", 2, "a site line needs the site folder's path"},
        {"brindle-page 1\nsite \nlisting a 00\n", 2, "a site line needs the site folder's path"},
        {"brindle-page 1\nsite a\nsite b\nlisting a 00\n", 3, "the site folder is given twice"},
        {"brindle-page 1\nsite a\r\r\nlisting a 00\n", 2, "the site folder's path holds a carriage return"},
        {"brindle-page 1\nlanguage\nlisting a 00\n", 2, kBadLanguage},
        {"brindle-page 1\nlanguage en US\nlisting a 00\n", 2, kBadLanguage},
        {"brindle-page 1\nlanguage \"><b>\nlisting a 00\n", 2, kBadLanguage},
        {"brindle-page 1\nlanguage fr\nlanguage de\nlisting a 00\n", 3, "the page's language is given twice"},
        {"brindle-page 1\ncache\nlisting a 00\n", 2, "the page's cache is on or off"},
        {"brindle-page 1\ncache no\nlisting a 00\n", 2, "the page's cache is on or off"},
        {"brindle-page 1\ncache off\ncache on\nlisting a 00\n", 3, "the page's cache is given twice"},
        {"brindle-page 1\ntitle \nlisting a 00\n", 2, "a title line needs its text"},
        {"brindle-page 1\ntitle a\ntitle b\nlisting a 00\n", 3, "the page's title is given twice"},
        {"brindle-page 1\ndescription a\tb\nlisting a 00\n", 2,
         "description holds a control character, such as a line break; it is one line of text"},
        {"brindle-page 1\nlisting a 00\nlabel b x\n", 3,
         "a label names listing 'b', which is not the listing entry before it"},
        {"brindle-page 1\nlisting a 00\nlabel a\n", 3, "a label line needs its text"},
        {"brindle-page 1\nlisting a 00\nlabel a x\nlabel a y\n", 4, "listing 'a' has two labels"},
    };
    for (const Case& c : cases)
    {
        // Adds the document's text to a failure, as the checks alone would not tell which case it
        // was.
        SCOPED_TRACE(c.text);
        try
        {
            ParsePageDocument(c.text);
            // Reached only if the parser did not throw; without it a malformed document that is
            // read would pass unnoticed.
            ADD_FAILURE() << "accepted";
        }
        catch (const MalformedDocument& fault)
        {
            EXPECT_EQ(fault.Line(), c.line);
            EXPECT_EQ(fault.what(), c.message);
        }
    }
}

TEST(PageDocumentTest, IdentifiersAreALetterThenWordCharacters)
{
    // 64 characters is the longest identifier allowed, and the list below has the same with 65.
    for (const std::string& id :
         std::vector<std::string>{"a", "Z", "listing1", "a_b_9", "A1_", std::string(64, 'z')})
        EXPECT_TRUE(IsListingIdentifier(id)) << id;
    // Letters are ASCII only, so é is refused both as the first character and after a letter.
    for (const std::string& id : std::vector<std::string>{"", "1", "_a", "a-b", "a b", "a.b", "\xC3\xA9",
                                                          "a\xC3\xA9", std::string(65, 'z')})
        EXPECT_FALSE(IsListingIdentifier(id)) << id;
}

TEST(PageDocumentTest, AnEmptyIdentifierFindsTheFirstListing)
{
    PageDocument document = PageDocument::New();
    // With no listing there is no first one either, so callers have to check for null even when
    // they pass an empty identifier.
    EXPECT_EQ(document.FindListing(""), nullptr);
    document.listings = {{"a", {1}}, {"b", {2}}};
    EXPECT_EQ(document.FindListing("")->id, "a");
    EXPECT_EQ(document.FindListing("b")->id, "b");
    EXPECT_EQ(document.FindListing("c"), nullptr);
}
