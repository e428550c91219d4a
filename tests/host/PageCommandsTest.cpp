// list, remove and --version.
#include "HostFixture.h"

// The whole output is compared, so a change in wording, indent or order shows up here. Each
// listing comes with its base layout and one line per breakpoint, and the breakpoints' widths
// follow after the last listing.
TEST_F(HostTest, ListPrintsTheListingsWithTheirFoldersThenTheBreakpoints)
{
    std::string page = NewPage();
    ASSERT_EQ(RunBrindle({"add", page, "--id", "docs"}).exitStatus, 0);
    // The folder ends in a backslash, a line break and an x. list prints the line break as \x0A,
    // so the entry stays on one line, and leaves the backslashes undoubled.
    ASSERT_EQ(RunBrindle({"set", page, "--listing", "docs", "folder=files\\docs\\\nx"}).exitStatus, 0);
    std::string before = Read(page);
    ProgramRun run = RunBrindle({"list", page});
    EXPECT_EQ(run.exitStatus, 0);
    // listing1 spans 20 to 320, and a gap of 20 puts docs at 340 with its right edge at 640. That
    // fits 768 px but not 480, so at breakpoint 1 docs takes the full width and starts at 220, the
    // bottom edge of listing1 (20 + 200). listing1 ends at 320 and keeps its place throughout.
    EXPECT_EQ(run.out,
              "listing listing1 folder=./files/\n"
              "  base layout: at 20,20 size 300x200, beside the others (not stored)\n"
              "  breakpoint 0: at 20,20 size 300x200, the base layout's\n"
              "  breakpoint 1: at 20,20 size 300x200, breakpoint 0's\n"
              "listing docs folder=files\\docs\\\\x0Ax\n"
              "  base layout: at 340,20 size 300x200, beside the others (not stored)\n"
              "  breakpoint 0: at 340,20 size 300x200, the base layout's\n"
              "  breakpoint 1: at 0,220 size 480x200, stacked, as breakpoint 0's does not fit 480 px\n"
              "breakpoint 0 max-width=768px\n"
              "breakpoint 1 max-width=480px\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Read(page), before);
}

// place stores a place at one layout, list shows where each listing stands in every layout.
TEST_F(HostTest, PlaceSetsAPlaceAtALayoutAndRefusesWhatIsNoPlace)
{
    std::string page = NewPage();
    ASSERT_EQ(RunBrindle({"add", page, "--id", "docs"}).exitStatus, 0);
    // Without --breakpoint the place is set at the base layout, so the first run moves listing1
    // there and the second touches docs at breakpoint 1 only.
    for (std::vector<std::string> arguments :
         {std::vector<std::string>{"--listing", "listing1", "--at", "600,40", "--size", "250x120"},
          {"--listing", "docs", "--breakpoint", "1", "--at", "10,0", "--size", "100x100"}})
    {
        arguments.insert(arguments.begin(), {"place", page});
        ProgramRun run = RunBrindle(arguments);
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(run.out + run.err, "");
    }
    std::string placed = Read(page);
    // The first place stores the places every listing was shown at.
    EXPECT_NE(placed.find(" 600 40 850 160\nlisting docs "), std::string::npos) << placed;
    // Places are stored as four edges, not as a corner and a size: 10,0 with 100x100 becomes 10 0
    // 110 100.
    EXPECT_TRUE(placed.ends_with(" 340 20 640 220\nplace docs 1 10 0 110 100\n")) << placed;
    ProgramRun list = RunBrindle({"list", page});
    // listing1 now ends at 600 + 250 = 850, too wide for 768 px, so breakpoint 0 stacks it below
    // docs, whose bottom edge is 220. That stacked place is 768 wide and does not fit 480 px
    // either; there docs has its own place ending at 100, so listing1 starts at 100. A listing is
    // thus stacked below one that comes later in the document.
    EXPECT_EQ(list.out,
              "listing listing1 folder=./files/\n"
              "  base layout: at 600,40 size 250x120, its own\n"
              "  breakpoint 0: at 0,220 size 768x120, stacked, as the base layout's does not fit 768 px\n"
              "  breakpoint 1: at 0,100 size 480x120, stacked, as breakpoint 0's does not fit 480 px\n"
              "listing docs folder=./files/\n"
              "  base layout: at 340,20 size 300x200, its own\n"
              "  breakpoint 0: at 340,20 size 300x200, the base layout's\n"
              "  breakpoint 1: at 10,0 size 100x100, its own\n"
              "breakpoint 0 max-width=768px\n"
              "breakpoint 1 max-width=480px\n");

    // In this table status 1 stands for a value or name that cannot be used on this page, and
    // status 2 for a missing option, whose message also points to the command's help.
    struct Case
    {
        std::vector<std::string> arguments;
        int exitStatus;
        // A size of 0 is within the range the option reads, so 300x0 only fails at the minimum
        // size, while 1000001x300 fails at the range. 999900 and 300 each pass alone, but their
        // right edge would be 1000200.
        std::string message;
    } cases[] = {
        {{"--listing", "docs", "--at", "0,0", "--size", "99x300"},
         1,
         "brindle: --size 99x300 is smaller than the listing's minimum size 100x100\n"},
        {{"--listing", "docs", "--at", "0,0", "--size", "300x0"},
         1,
         "brindle: --size 300x0 is smaller than the listing's minimum size 100x100\n"},
        {{"--listing", "docs", "--at", "-1,0", "--size", "300x300"},
         1,
         "brindle: --at: '-1,0' is not LEFT,TOP in whole pixels from 0 to 1000000\n"},
        {{"--listing", "docs", "--at", "5", "--size", "300x300"},
         1,
         "brindle: --at: '5' is not LEFT,TOP in whole pixels from 0 to 1000000\n"},
        {{"--listing", "docs", "--at", "0,0", "--size", "1000001x300"},
         1,
         "brindle: --size: '1000001x300' is not WxH in whole pixels from 0 to 1000000\n"},
        {{"--listing", "docs", "--at", "999900,0", "--size", "300x300"},
         1,
         "brindle: --at 999900,0 --size 300x300 reaches beyond 1000000 px, the largest place on a page\n"},
        {{"--listing", "docs", "--breakpoint", "7", "--at", "0,0", "--size", "300x300"},
         1,
         "brindle: " + page +
             " has no breakpoint 7; its breakpoints are: -1 (the base layout), 0 (max-width 768px), 1 "
             "(max-width 480px)\n"},
        {{"--listing", "nope", "--at", "0,0", "--size", "300x300"},
         1,
         "brindle: " + page + " has no listing 'nope'; its listings are: listing1, docs\n"},
        {{"--at", "0,0", "--size", "300x300"},
         2,
         "brindle: 'place' needs --listing ID\nTry 'brindle place --help'.\n"},
        {{"--listing", "docs", "--size", "300x300"},
         2,
         "brindle: 'place' needs --at LEFT,TOP\nTry 'brindle place --help'.\n"},
    };
    // The reference is not const because the command and page are put in front of each case's own
    // options.
    for (Case& c : cases)
    {
        c.arguments.insert(c.arguments.begin(), {"place", page});
        ProgramRun refused = RunBrindle(c.arguments);
        EXPECT_EQ(refused.exitStatus, c.exitStatus);
        EXPECT_EQ(refused.err, c.message);
    }
    EXPECT_EQ(Read(page), placed);
}

TEST_F(HostTest, PlacesAtTheEndOfTheIntRangeAreReadAndStoredWithinThePage)
{
    // A place an older brindle stored at the end of the int range, and one beside it that it
    // stored empty there; then a listing without a place, which is placed beside them.
    std::string page = NewPage();
    std::string text = Read(page);
    // The record is cut out of a new page: "listing listing1 " is 17 characters, and the rest of
    // the line is the record. This relies on a new page storing no place, which would stand after
    // the record in the same line.
    const std::string listing = text.substr(text.find("listing listing1 "));
    const std::string record = listing.substr(17, listing.find('\n') - 17);
    Write(page, text.substr(0, text.find("listing ")) + "listing a " + record +
                    " 2147483642 20 2147483647 220\n" + "listing b " + record +
                    " 2147483647 20 2147483647 220\nlisting c " + record + "\n");

    // Only a is placed, and only at breakpoint 1, yet the run writes base places for a, b and c
    // too.
    ProgramRun placed = RunBrindle(
        {"place", page, "--listing", "a", "--breakpoint", "1", "--at", "0,0", "--size", "300x200"});
    ASSERT_EQ(placed.exitStatus, 0) << placed.err;
    std::string stored = Read(page);
    // a was 5 px wide and stays so, moved left until it ends at 1000000.
    EXPECT_NE(stored.find(" 999995 20 1000000 220\nplace a 1 0 0 300 200\n"), std::string::npos) << stored;
    // b had equal left and right edges and is given 1 px.
    EXPECT_NE(stored.find(" 999999 20 1000000 220\nlisting c "), std::string::npos) << stored;
    // There is no room to the right of a and b, so c keeps its 300 px width and ends at the limit,
    // 1000000 - 300 = 999700, overlapping them.
    EXPECT_TRUE(stored.ends_with(" 999700 20 1000000 220\n")) << stored;
    for (std::vector<std::string> command :
         {std::vector<std::string>{"list", page}, {"output", page, "html"}})
    {
        ProgramRun run = RunBrindle(command);
        EXPECT_EQ(run.exitStatus, 0) << command[0] << ": " << run.err;
    }
    // The stored width of 5 is below the minimum of 100, so list shows the listing 100 px wide and
    // moved left to 999900 to stay on the page.
    EXPECT_NE(RunBrindle({"list", page}).out.find("  base layout: at 999900,20 size 100x200, its own\n"),
              std::string::npos);
}

TEST_F(HostTest, RemoveTakesOneListingOutOfThePage)
{
    std::string page = NewPage();
    ASSERT_EQ(RunBrindle({"add", page, "--id", "docs"}).exitStatus, 0);
    ASSERT_EQ(RunBrindle({"add", page, "--id", "more"}).exitStatus, 0);
    ProgramRun run = RunBrindle({"remove", page, "--listing", "docs"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    // The expected page holds no places: neither add nor remove stores the ones list would work
    // out.
    EXPECT_EQ(Read(page), PageText({{"listing1", StoredSettings::NewListing().Record()},
                                    {"more", StoredSettings::NewListing().Record()}}));

    // These cases run while two listings are left, because the messages name both. MORE shows that
    // identifiers are matched with their case.
    struct Case
    {
        std::vector<std::string> arguments;
        int exitStatus;
        std::string message;
    } cases[] = {
        {{"remove", page, "--listing", "docs"},
         1,
         "brindle: " + page + " has no listing 'docs'; its listings are: listing1, more\n"},
        {{"remove", page, "--listing", "MORE"},
         1,
         "brindle: " + page + " has no listing 'MORE'; its listings are: listing1, more\n"},
        {{"remove", page}, 2, "brindle: 'remove' needs --listing ID\nTry 'brindle remove --help'.\n"},
    };
    for (const Case& c : cases)
    {
        ProgramRun refused = RunBrindle(c.arguments);
        EXPECT_EQ(refused.exitStatus, c.exitStatus);
        EXPECT_EQ(refused.err, c.message);
    }
    ASSERT_EQ(RunBrindle({"remove", page, "--listing", "listing1"}).exitStatus, 0);
    // Taken after the removal that succeeds, so the comparison below shows that the refused one
    // wrote nothing. The refusal matters because a document without a listing can no longer be
    // read.
    std::string last = Read(page);
    run = RunBrindle({"remove", page, "--listing", "more"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "brindle: 'more' is the only listing of " + page + "; a page holds at least one\n");
    EXPECT_EQ(Read(page), last);
}

TEST_F(HostTest, VersionIsPrinted)
{
    ProgramRun run = RunBrindle({"--version"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, "brindle 0.1.0\n");
}

// page shows the page's texts without writing, changes them, and refuses text that is not one line
// of UTF-8 or options that name nothing to change, leaving the document as it was.
TEST_F(HostTest, PageShowsAndChangesTheTitleDescriptionLanguageAndLabels)
{
    std::string page = Path("page.brindle");
    // The label given to new goes to the page's first listing, listing1.
    ASSERT_EQ(RunBrindle({"new", page, "--title", "Files", "--label", "All files"}).exitStatus, 0);
    ASSERT_EQ(RunBrindle({"add", page, "--id", "docs", "--label", "Documents"}).exitStatus, 0);
    std::string before = Read(page);
    ProgramRun shown = RunBrindle({"page", page});
    EXPECT_EQ(shown.exitStatus, 0) << shown.err;
    // A text that is not set still gets its line, as the empty description does.
    EXPECT_EQ(shown.out, "title=Files\ndescription=\nlang=en\nfile=index.php\nlabel listing1=All "
                         "files\nlabel docs=Documents\n");
    EXPECT_EQ(Read(page), before) << "showing writes nothing";

    // An empty --title clears the title instead of counting as not given, and one run can change
    // several texts along with one listing's label.
    ProgramRun changed = RunBrindle({"page", page, "--title", "", "--description", "Reports <2024>", "--lang",
                                     "fr", "--listing", "docs", "--label", "Rapports"});
    EXPECT_EQ(changed.exitStatus, 0) << changed.err;
    EXPECT_EQ(changed.out + changed.err, "");
    EXPECT_EQ(RunBrindle({"page", page}).out,
              "title=\ndescription=Reports <2024>\nlang=fr\nfile=index.php\nlabel listing1=All files\nlabel "
              "docs=Rapports\n");
    // Read again, since the refusals below must leave the changed document alone, not the first
    // one.
    before = Read(page);

    struct Case
    {
        std::vector<std::string> arguments;
        int status;
        // Kept without the leading "brindle: " and the last line end, which the loop adds. In the
        // UTF-8 case the byte C3 announces a second byte, and the bracket after it cannot be one.
        std::string message;
    } cases[] = {
        {{"--title", "two\nlines"},
         2,
         "--title holds a control character, such as a line break; it is one line of text\nTry 'brindle page "
         "--help'."},
        {{"--description", "\xC3("}, 2, "--description is not UTF-8 text\nTry 'brindle page --help'."},
        {{"--lang", "en_US"},
         2,
         "--lang: 'en_US' is not a language tag (such as en, de-CH or zh-Hant-TW: letters and digits in "
         "subtags joined by -)\nTry 'brindle page --help'."},
        {{"--listing", "docs"},
         2,
         "--listing names the listing whose --label to set; give --label TEXT too\nTry 'brindle page "
         "--help'."},
        {{"--listing", "nope", "--label", "x"},
         1,
         page + " has no listing 'nope'; its listings are: listing1, docs"},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> arguments = {"page", page};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        ProgramRun run = RunBrindle(arguments);
        EXPECT_EQ(run.exitStatus, c.status) << c.message;
        EXPECT_EQ(run.err, "brindle: " + c.message + "\n");
        EXPECT_EQ(Read(page), before) << c.message;
    }
}
