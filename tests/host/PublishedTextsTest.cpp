// output and publish with the listing's published look: style sheets, head script, resources, and
// the page's own breakpoints.
#include "HostFixture.h"

#include "extension/TesseraExtension.h"

#include <filesystem>

namespace
{
// Joined by the compiler, so BRINDLE_BINARY_DIR has to be a string literal. The font file compared
// after publishing is read from under this folder too.
const std::string kCommandFolder = BRINDLE_BINARY_DIR "/bin";

// An object as the host command's new sets one up, with its default font folders and the text
// colours it gives a new listing.
CTesseraExtension HostedObject()
{
    CTesseraExtension object;
    // Both colours are greys, with three equal bytes, so they read the same in COLORREF's
    // blue-green-red order as in CSS.
    object.m_clrFolder = 0x595959;
    object.m_clrFile = 0x767676;
    object.SetFontLibraryFolder(CString::FromUtf8(kCommandFolder + "/fontlibrary/"),
                                CString::FromUtf8(kCommandFolder + "/fontawesome/"));
    return object;
}
} // namespace

TEST_F(HostTest, OutputPrintsWhatTheObjectReturns)
{
    std::string page = NewPage();
    // Changing one setting at breakpoint 1 alone makes its text differ from breakpoint 0's, so
    // output that mixed the two up would fail.
    ASSERT_EQ(RunBrindle({"set", page, "--breakpoint", "1", "font-size=8"}).exitStatus, 0);
    CTesseraExtension object = HostedObject();
    // The expected texts come from an object in this process with default settings, the one for
    // breakpoint 1 included; the loop puts in the font size that was set there.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"css"}, object.GetCSS().ToUtf8()},
        {{"head"}, object.GetHeaderHtml().ToUtf8()},
        {{"breakpoint", "0"}, object.GetBreakPointCSS(0, 0, 0, 0).ToUtf8()},
        {{"breakpoint", "1"}, object.GetBreakPointCSS(0, 0, 0, 0).ToUtf8()},
        {{"resources"}, "fontawesome-webfont.ttf\n"},
    };
    // Bound by value, because expected is edited for breakpoint 1 while the table stays const.
    for (auto [kind, expected] : cases)
    {
        if (kind.back() == "1")
        {
            // Sizes are in points and the CSS in pixels at 96 dpi: the default 10 pt is 10 * 96 /
            // 72 = 13.3, written as 13px, and 8 pt is 10.7, written as 11px. The replaced text is
            // 16 characters long.
            size_t at = expected.find("font-size: 13px;");
            ASSERT_NE(at, std::string::npos);
            expected.replace(at, 16, "font-size: 11px;");
        }
        std::vector<std::string> arguments = {"output", page};
        arguments.insert(arguments.end(), kind.begin(), kind.end());
        ProgramRun run = RunBrindle(arguments);
        EXPECT_EQ(run.exitStatus, 0) << kind[0];
        EXPECT_EQ(run.out, expected) << kind.back();
    }
    // Two texts that both lacked their icons would still have compared equal above, so the path
    // data is looked for as well. Find gives -1 when there is none.
    EXPECT_NE(object.GetCSS().Find(u"d='M"), -1) << "the icons were found in the command's font folders";

    // With this icon font the listing names no resource file, so the output is empty, without even
    // a line end.
    ASSERT_EQ(RunBrindle({"set", page, "icon-font=Material Icons"}).exitStatus, 0);
    EXPECT_EQ(RunBrindle({"output", page, "resources"}).out, "");
}

TEST_F(HostTest, PublishWritesEachListingsTextsAndCopiesTheFontFile)
{
    std::string page = Path("page.brindle");
    // Three widths instead of the default two, so index 2 is the 480 px breakpoint that gets its
    // own line height on the next line.
    ASSERT_EQ(RunBrindle({"new", page, "--breakpoints", "1024,768,480"}).exitStatus, 0);
    ASSERT_EQ(RunBrindle({"set", page, "--breakpoint", "2", "line-height=18"}).exitStatus, 0);
    ASSERT_EQ(RunBrindle({"add", page, "--id", "docs"}).exitStatus, 0);
    ASSERT_EQ(RunBrindle({"set", page, "--listing", "docs", "icon-font=Material Icons",
                          "file-icon=insert drive file"})
                  .exitStatus,
              0);
    std::string site = Path("site");
    std::filesystem::create_directories(site + "/files");
    ProgramRun run = RunBrindle({"publish", page, "--out", site});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // The whole of the error output is compared, so this must be the only warning: the other
    // layouts and the docs listing give none.
    EXPECT_EQ(run.err, "brindle: warning: listing 'listing1': line-height 18 at breakpoint 2 (max-width 480 "
                       "px) makes link targets 18 px tall, below the 24 px they need; line-height=24 would "
                       "pass\n");

    std::string published = Read(site + "/index.php");
    for (const std::string id : {"listing1", "docs"})
    {
        SCOPED_TRACE(id);
        EXPECT_EQ(Count(published, "#tq_" + id + "\r\n{\r\n   background-color"), 1u) << "the style sheet";
        // Four are the base layout and the three breakpoints.
        EXPECT_EQ(Count(published, "#tq_" + id + "\r\n{\r\n   left: "), 4u) << "its place in each layout";
        EXPECT_EQ(Count(published, "#" + id + " li ul.open\r\n"), 1u);
        // The # stands directly before the id, so rules for the wrapper, which start with #tq_,
        // are not counted here.
        EXPECT_EQ(Count(published, "#" + id + " li:before\r\n{\r\n   margin-right"), 4u)
            << "the style sheet and the three breakpoints'";
        EXPECT_EQ(Count(published, "document.querySelectorAll(\"#" + id + " li > ul\");"), 1u)
            << "the script";
    }
    // Offsets of the three media queries, widest first. A 400 px window matches all of them and
    // the later of two equal rules wins in CSS, so the narrowest has to come last.
    std::vector<size_t> queries;
    for (const char* width : {"1024", "768", "480"})
        queries.push_back(published.find(std::string("@media (max-width: ") + width + "px)\r\n{\r\n"));
    // The docs listing is the second one, so finding its base rules before the first query shows
    // that both listings' style sheets come ahead of all the breakpoints.
    EXPECT_LT(published.find("#docs li.folder:before"), queries[0]);
    EXPECT_LT(queries[0], queries[1]);
    EXPECT_LT(queries[1], queries[2]);
    // If the 480 px query were missing, its offset would be npos; the comparison above would still
    // hold, but a search starting at npos finds nothing and fails here.
    EXPECT_NE(published.find("line-height: 18px;\r\n}\r\n", queries[2]), std::string::npos);
    // The first match in the whole page equals the first one after the last query, so no earlier
    // layout has it.
    EXPECT_EQ(published.find("line-height: 18px;"), published.find("line-height: 18px;", queries[2]))
        << "only breakpoint 2 has the line height";
    // The script closes directly before the head does, ahead of the body.
    EXPECT_LT(published.find("</script>\r\n</head>"), published.find("<body>"));

    // Compares the contents, so an empty or cut-off copy fails too. Only listing1 uses this font,
    // since docs was switched to another.
    EXPECT_EQ(Read(site + "/fontawesome-webfont.ttf"),
              Read(kCommandFolder + "/fontawesome/fontawesome-webfont.ttf"));
}

TEST_F(HostTest, NewTakesThePagesBreakpointWidths)
{
    struct Case
    {
        std::string widths;
        std::string document; // the breakpoint lines
        std::string shown;
    };
    const Case cases[] = {
        {"1024,768,480", "breakpoint 0 1024\nbreakpoint 1 768\nbreakpoint 2 480\n",
         "page-breakpoints=1024,768,480\n"},
        {"600", "breakpoint 0 600\n", "page-breakpoints=600\n"},
        {"", "breakpoint 0 768\nbreakpoint 1 480\n", "page-breakpoints=768,480\n"}, // the default
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.widths);
        // The position in the table names the file, so each case has its own document; page0 and
        // page1 are used again after the loop.
        std::string page = Path("page" + std::to_string(&c - cases) + ".brindle");
        std::vector<std::string> arguments = {"new", page};
        // An empty entry stands for leaving the option out. Passing it with an empty value is an
        // error, which the next test covers.
        if (!c.widths.empty())
            arguments.insert(arguments.end(), {"--breakpoints", c.widths});
        ASSERT_EQ(RunBrindle(arguments).exitStatus, 0);
        std::string text = Read(page);
        // Everything before the first listing line is compared, so an extra or reordered line in
        // the document's head fails.
        EXPECT_EQ(text.substr(0, text.find("listing ")), "brindle-page 1\n" + c.document);
        std::string shown = RunBrindle({"show", page}).out;
        EXPECT_EQ(shown.substr(shown.find("page-breakpoints=")), c.shown + "page-lang=en\npage-cache=on\n");
    }
    // The valid breakpoint indexes follow from the widths given: page0 has three, so 2 is
    // accepted, while page1 has only index 0 and refuses 1.
    EXPECT_EQ(RunBrindle({"set", Path("page0.brindle"), "--breakpoint", "2", "font-size=8"}).exitStatus, 0);
    EXPECT_EQ(RunBrindle({"set", Path("page1.brindle"), "--breakpoint", "1", "font-size=8"}).err,
              "brindle: " + Path("page1.brindle") +
                  " has no breakpoint 1; its breakpoints are: -1 (the base layout), 0 (max-width 600px)\n");
}

TEST_F(HostTest, NewRefusesWidthsThatAreNotNarrowerEachTime)
{
    // Equal widths are refused as well as rising ones. An empty value counts as one empty width,
    // and a gap between two commas as an empty width in the list.
    const std::pair<const char*, std::string> cases[] = {
        {"768,1024", "the widths go from the widest to the narrowest, each narrower than the one before"},
        {"768,768", "the widths go from the widest to the narrowest, each narrower than the one before"},
        {"768,,480", "'' is not a width in pixels above 0"},
        {"", "'' is not a width in pixels above 0"},
        {"0", "'0' is not a width in pixels above 0"},
        {"-5", "'-5' is not a width in pixels above 0"},
        {"768px", "'768px' is not a width in pixels above 0"},
    };
    for (const auto& [widths, message] : cases)
    {
        ProgramRun run = RunBrindle({"new", Path("page.brindle"), "--breakpoints", widths});
        EXPECT_EQ(run.exitStatus, 2) << widths;
        EXPECT_EQ(run.err, "brindle: --breakpoints: " + message + "\nTry 'brindle new --help'.\n");
        // A refused command must leave no document behind. The cases share one path, so a file
        // written by any of them would fail the later ones too.
        EXPECT_FALSE(Exists(Path("page.brindle")));
    }
}

// Documents keep the format they had: one written before the page's widths could be chosen opens
// with its 768 and 480 px breakpoints.
TEST_F(HostTest, EarlierDocumentsKeepTheirBreakpoints)
{
    std::string page = Path("page.brindle");
    // Written straight to disk without the new command, so the widths shown below come from
    // opening the document.
    Write(page, PageText({{"listing1", StoredSettings().Record()}}));
    std::string shown = RunBrindle({"show", page}).out;
    EXPECT_EQ(shown.substr(shown.find("page-breakpoints")),
              "page-breakpoints=768,480\npage-lang=en\npage-cache=on\n");
    ASSERT_EQ(RunBrindle({"publish", page, "--out", Path("site")}).exitStatus, 0);
    std::string published = Read(Path("site/index.php"));
    EXPECT_LT(published.find("@media (max-width: 768px)"), published.find("@media (max-width: 480px)"));
}

TEST_F(HostTest, ThePagesLanguageIsChosenAtNewShownAndGivenToTheBrowser)
{
    // An empty option list runs new without --lang and expects the default, en.
    struct Case
    {
        std::vector<std::string> option;
        std::string language;
    } cases[] = {{{}, "en"}, {{"--lang", "de-CH"}, "de-CH"}, {{"--lang", "zh-Hant-TW"}, "zh-Hant-TW"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.language);
        // The language names both the document and the site folder, so no case reads a page
        // published by another.
        std::string page = Path(c.language + ".brindle");
        std::vector<std::string> arguments = {"new", page};
        arguments.insert(arguments.end(), c.option.begin(), c.option.end());
        ASSERT_EQ(RunBrindle(arguments).exitStatus, 0);
        std::string shown = RunBrindle({"show", page}).out;
        EXPECT_EQ(shown.substr(shown.find("page-lang=")), "page-lang=" + c.language + "\npage-cache=on\n");
        ASSERT_EQ(RunBrindle({"publish", page, "--out", Path(c.language)}).exitStatus, 0);
        EXPECT_NE(Read(Path(c.language + "/index.php")).find("<html lang=\"" + c.language + "\">"),
                  std::string::npos);
    }
    // In turn: no tag at all, an underscore as separator, an empty last subtag, characters that
    // would end the lang attribute the tag is written into, and a digit in the primary subtag.
    for (const char* tag : {"", "en_US", "de-", "\"><script>", "e1"})
    {
        ProgramRun run = RunBrindle({"new", Path("bad.brindle"), "--lang", tag});
        EXPECT_EQ(run.exitStatus, 2) << tag;
        EXPECT_EQ(run.err, "brindle: --lang: '" + std::string(tag) +
                               "' is not a language tag (such as en, de-CH or zh-Hant-TW: letters and digits "
                               "in subtags joined by -)\nTry 'brindle new --help'.\n");
        EXPECT_FALSE(Exists(Path("bad.brindle")));
    }
}

// Each warning names the listing, the setting, what it gives and a value that passes; the white
// page stands behind a listing without a background.
TEST_F(HostTest, PublishWarnsOfFaintColoursAndLowLinesWithValuesThatPass)
{
    const std::string prefix = "brindle: warning: listing 'listing1': ";
    struct Case
    {
        std::vector<std::string> settings;
        // Empty when all settings pass. The colour offered moves away from the background: darker
        // on white, #AAAAAA to #767676, and lighter on #000040, #4060A0 to #5779BC. A line height
        // set in the base layout also holds at breakpoints without their own, so 23 is reported
        // three times, once per layout.
        std::string warnings;
    } cases[] = {
        {{"folder-color=#767676", "file-color=#3B6EA8"}, ""},
        {{"folder-color=#767676", "file-color=#AAAAAA", "background-color=none"},
         prefix +
             "file-color #AAAAAA has a contrast of 2.32:1 against the white page (background-color none), "
             "below the 4.5:1 text needs; file-color=#767676 would pass\n"},
        {{"folder-color=#4060A0", "file-color=#EEEEEE", "background-color=#000040"},
         prefix + "folder-color #4060A0 has a contrast of 3.16:1 against background-color #000040, below the "
                  "4.5:1 text needs; folder-color=#5779BC would pass\n"},
        {{"folder-color=#000000", "file-color=#000000", "line-height=23"},
         prefix +
             "line-height 23 in the base layout makes link targets 23 px tall, below the 24 px they "
             "need; line-height=24 would pass\n" +
             prefix +
             "line-height 23 at breakpoint 0 (max-width 768 px) makes link targets 23 px tall, below "
             "the 24 px they need; line-height=24 would pass\n" +
             prefix +
             "line-height 23 at breakpoint 1 (max-width 480 px) makes link targets 23 px tall, below "
             "the 24 px they need; line-height=24 would pass\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.settings.back());
        std::string page = Path("page" + std::to_string(&c - cases) + ".brindle");
        ASSERT_EQ(RunBrindle({"new", page}).exitStatus, 0);
        std::vector<std::string> set = {"set", page};
        // All settings of a case go into one run of set, so publish sees them together.
        set.insert(set.end(), c.settings.begin(), c.settings.end());
        ASSERT_EQ(RunBrindle(set).exitStatus, 0);
        std::filesystem::create_directories(Path("site/files"));
        ProgramRun run = RunBrindle({"publish", page, "--out", Path("site")});
        // Warnings do not make publish fail: the status stays 0 in the cases that print them.
        EXPECT_EQ(run.exitStatus, 0);
        // Compared as a whole, so an extra warning, a missing one or a different order fails.
        EXPECT_EQ(run.err, c.warnings);
    }
}
