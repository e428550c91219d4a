// set: names, value forms, refusals, and editing at a breakpoint.
#include "HostFixture.h"

// One command gives twenty-eight settings, and the result is checked twice: first the page's text
// against a record filled field by field, then the lines that show prints. A value stored in a
// neighbouring field fails the first check, even where show would read it back from the same wrong
// place.
TEST_F(HostTest, SetWritesEachSettingIntoItsRecordField)
{
    std::string page = NewPage();
    // The two icon names stand before the icon font they belong to. "folder open" and "insert
    // drive file" are names of Material Icons, so the command passes only if names are judged by
    // the font of the whole command and not by the one the page held when they were read.
    ProgramRun run = RunBrindle({"set",
                                 page,
                                 "folder=media/",
                                 "file-types=png",
                                 "target=",
                                 "expand-tree=0",
                                 "font-family=Times New Roman",
                                 "font-size=12",
                                 "folder-color=#FF0000",
                                 "background-color=none",
                                 "file-color=#00ff00",
                                 "folder-icon-color=#0000FF",
                                 "file-icon-color=#123456",
                                 "line-color=#ABCDEF",
                                 "border-color=#010203",
                                 "border-width=2",
                                 "folder-style=bold italic",
                                 "file-style=1",
                                 "overflow=Visible",
                                 "reserved=-7",
                                 "folder-icon=folder open",
                                 "file-icon=insert drive file",
                                 "icon-size=25",
                                 "display-mode=4",
                                 "line-height=30",
                                 "sublevel-indent=12",
                                 "padding=0",
                                 "text-indent=6",
                                 "icon-font=Material Icons",
                                 "skip-font-library=1"});
    // The comparisons below mean nothing if set refused the command, so the test stops here and
    // prints the refusal.
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "");

    // The same names are filled with values already converted to strings, numbers and colours, so
    // the comparison tests how set converts its texts.
    StoredSettings expected;
    expected.Set("folder", CString(u"media/"));
    expected.Set("file-types", CString(u"png"));
    expected.Set("target", CString(u""));
    expected.Set("expand-tree", 0);
    expected.Set("font-family", CString(u"Times New Roman"));
    expected.Set("font-size", 12);
    // #RRGGBB names red first; the stored colour has red in its low byte.
    expected.Set("folder-color", COLORREF(0x0000FF));
    // The value for none has bits above the 24 that a colour uses, so it cannot be mistaken for
    // white, which is 0xFFFFFF.
    expected.Set("background-color", COLORREF(0xFFFFFFFF));
    expected.Set("file-color", COLORREF(0x00FF00));
    expected.Set("folder-icon-color", COLORREF(0xFF0000));
    // The digit pairs of #123456 are 12 red, 34 green and 56 blue; with red lowest they read
    // 0x563412. Three different pairs show a wrong order, which #00FF00 could not, as it reads the
    // same both ways.
    expected.Set("file-icon-color", COLORREF(0x563412));
    expected.Set("line-color", COLORREF(0xEFCDAB));
    expected.Set("border-color", COLORREF(0x030201));
    expected.Set("border-width", 2);
    // The style codes run normal 0, italic 1, bold 2, bold italic 3, so a name on the command line
    // ends up as a number in the record.
    expected.Set("folder-style", 3);
    // This one was given as the code itself; show prints it below as italic.
    expected.Set("file-style", 1);
    // The command wrote "Visible" with a capital: the name is matched in any case and stored as
    // its code 0.
    expected.Set("overflow", 0);
    // The output of show below has no line for reserved or display-mode, so the record comparison
    // is what covers these two.
    expected.Set("reserved", -7);
    expected.Set("folder-icon", CString(u"folder open"));
    expected.Set("file-icon", CString(u"insert drive file"));
    expected.Set("icon-size", 25);
    expected.Set("display-mode", 4);
    expected.Set("line-height", 30);
    expected.Set("sublevel-indent", 12);
    expected.Set("padding", 0);
    expected.Set("text-indent", 6);
    expected.Set("icon-font", CString(u"Material Icons"));
    expected.Set("skip-font-library", 1);
    // The edit is recorded for the base layout, as the property sheet records it on OK.
    expected.breakpoints = {{u"-1", u"12|25|30|12|0|6"}};
    // The whole text of the page is compared, so a change outside the listing's record would fail
    // here too.
    EXPECT_EQ(Read(page), PageText({{"listing1", expected.Record()}}));

    // The output is in a normal form and need not repeat what was typed: #00ff00 comes back as
    // #00FF00, style code 1 as italic and Visible as visible. The listing's settings come first,
    // then the layouts, then the settings of the page.
    EXPECT_EQ(RunBrindle({"show", page}).out, "folder=media/\n"
                                              "file-types=png\n"
                                              "target=\n"
                                              "expand-tree=0\n"
                                              "font-family=Times New Roman\n"
                                              "font-size=12\n"
                                              "folder-color=#FF0000\n"
                                              "background-color=none\n"
                                              "file-color=#00FF00\n"
                                              "folder-icon-color=#0000FF\n"
                                              "file-icon-color=#123456\n"
                                              "line-color=#ABCDEF\n"
                                              "border-color=#010203\n"
                                              "border-width=2\n"
                                              "folder-style=bold italic\n"
                                              "file-style=italic\n"
                                              "overflow=visible\n"
                                              "folder-icon=folder open\n"
                                              "file-icon=insert drive file\n"
                                              "icon-size=25\n"
                                              "line-height=30\n"
                                              "sublevel-indent=12\n"
                                              "padding=0\n"
                                              "text-indent=6\n"
                                              "icon-font=Material Icons\n"
                                              "skip-font-library=1\n"
                                              "breakpoint -1, the base layout: font-size=12 "
                                              "icon-size=25 line-height=30 sublevel-indent=12 "
                                              "padding=0 text-indent=6\n"
                                              "page-breakpoints=768,480\npage-lang=en\npage-cache=on\n");
}

// The page's own setting goes into the document's cache line, beside the listing's settings.
TEST_F(HostTest, SetTurnsThePagesStoreOfWalksOffAndOn)
{
    std::string page = NewPage();
    // A setting of the page and one of the listing go into the same command, which must sort each
    // to its own place.
    ASSERT_EQ(RunBrindle({"set", page, "page-cache=off", "font-size=12"}).exitStatus, 0);
    // The line breaks on both sides make sure that "cache off" is a line of its own and not part
    // of another.
    EXPECT_NE(Read(page).find("\ncache off\n"), std::string::npos);
    std::string shown = RunBrindle({"show", page}).out;
    // The leading line break keeps the search to the setting's own line; in the summary of a
    // layout a space stands before font-size.
    EXPECT_NE(shown.find("\nfont-size=12\n"), std::string::npos);
    EXPECT_TRUE(shown.ends_with("\npage-cache=off\n"));
    ASSERT_EQ(RunBrindle({"set", page, "page-cache=on"}).exitStatus, 0);
    // Turning the store on again removes the line and writes no "cache on", so the word must be
    // gone from the document altogether.
    EXPECT_EQ(Read(page).find("cache"), std::string::npos);
    EXPECT_TRUE(RunBrindle({"show", page}).out.ends_with("\npage-cache=on\n"));
}

// The cases share one page. Since each must leave it as it was, they cannot influence one another,
// and the first that does write shows up in its own comparison.
TEST_F(HostTest, RefusedSettingsLeaveTheDocumentByteIdentical)
{
    // The ends of messages that several cases share are kept once, so that a case shows just the
    // value and what is particular to it.
    const std::string kFamilyRule = "which a font family cannot hold (it would end the style sheet's value); "
                                    "use names, or quoted names, separated by commas";
    const std::string kStyles = "normal, italic, bold or bold italic (or its code, 0 to 3)";
    const std::string kColours = "#RRGGBB, #RGB, a CSS colour name or none";
    std::string page = NewPage();
    std::string before = Read(page);
    // A misspelling near a known name gets a suggestion, as "hiden" gets hidden, and "gren" gets
    // both green and grey. One that is near nothing, as "reddish", gets the rule alone. Numbers
    // are refused for a unit, a leading space, empty text, or a value too large for an int:
    // 2147483648 is one more than the largest.
    struct Case
    {
        // These follow "set" and the page on the command line, so options such as --listing and
        // --breakpoint are also tested after the page.
        std::vector<std::string> arguments;
        // The text lacks the leading "brindle: " and the final line break, which the loop adds. A
        // case with two refusals therefore writes the second "brindle: " itself.
        std::string message;
    } cases[] = {
        {{"colour=#FFFFFF"}, "unknown setting 'colour'; 'brindle set --help' lists the settings"},
        {{"Font-Size=9"}, "unknown setting 'Font-Size'; did you mean font-size?"},
        {{"font-szie=9"}, "unknown setting 'font-szie'; did you mean font-size?"},
        {{"--listing", "nope", "font-size=9"}, page + " has no listing 'nope'; its listings are: listing1"},
        // Icon fonts and icons the published page could not draw; names are matched exactly.
        {{"icon-font=Wingdings"},
         "icon-font: 'Wingdings' is not an icon font of the font library; the fonts there are: Font Awesome, "
         "Material Icons"},
        {{"icon-font=material icons"},
         "icon-font: 'material icons' is not an icon font of the font library; did you mean Material Icons?"},
        {{"folder-icon=folder-opn"},
         "folder-icon: 'folder-opn' is not an icon of Font Awesome; did you mean "
         "folder-open?"},
        {{"folder-icon=Folder"},
         "folder-icon: 'Folder' is not an icon of Font Awesome; did you mean folder?"},
        {{"file-icon=nosuchicon"},
         "file-icon: 'nosuchicon' is not an icon of Font Awesome; 'brindle icons \"Font Awesome\"' lists "
         "them"},
        {{"folder-icon=fodler", "file-icon=flie"},
         "folder-icon: 'fodler' is not an icon of Font Awesome; did you mean folder?\n"
         "brindle: file-icon: 'flie' is not an icon of Font Awesome; did you mean file?"},
        // Names given with a new icon font are those of the new font.
        {{"folder-icon=folder-open", "icon-font=Material Icons", "file-icon=insert drive file"},
         "folder-icon: 'folder-open' is not an icon of Material Icons; did you mean folder open?"},
        {{"font-size"}, "'font-size' is not NAME=VALUE"},
        {{"font-size=12px"}, "font-size: '12px' is not a whole number from 6 to 96"},
        {{"font-size= 12"}, "font-size: ' 12' is not a whole number from 6 to 96"},
        {{"font-size=2147483648"}, "font-size: '2147483648' is not a whole number from 6 to 96"},
        {{"padding="}, "padding: '' is not a whole number from 0 to 99"},
        {{"reserved=2147483648"},
         "reserved: '2147483648' is not a whole number from -2147483648 to 2147483647"},
        {{"expand-tree=2"}, "expand-tree: '2' is not 0 or 1"},
        {{"skip-font-library=true"}, "skip-font-library: 'true' is not 0 or 1"},
        {{"folder-style=4"}, "folder-style: '4' is not " + kStyles},
        {{"file-style=bold-italic"},
         "file-style: 'bold-italic' is not " + kStyles + "; did you mean bold italic?"},
        {{"overflow=-1"}, "overflow: '-1' is not visible, hidden, scroll or auto (or its code, 0 to 3)"},
        {{"overflow=hiden"},
         "overflow: 'hiden' is not visible, hidden, scroll or auto (or its code, 0 to 3); did you mean "
         "hidden?"},
        {{"line-color=gren"}, "line-color: 'gren' is not " + kColours + "; did you mean green or grey?"},
        {{"line-color=#12345"}, "line-color: '#12345' is not " + kColours},
        {{"line-color=reddish"}, "line-color: 'reddish' is not " + kColours},
        {{"line-color=#GG0000"}, "line-color: '#GG0000' is not " + kColours},
        {{"folder=\xFF"
          "files"},
         "folder: '\xFF"
         "files' is not UTF-8 text"},
        // A family that the style sheet would have to escape; its first such character is named.
        {{"font-family=Arial;}</style><?php echo 1; ?>"},
         "font-family: 'Arial;}</style><?php echo 1; ?>' holds ';', " + kFamilyRule},
        {{"font-family=Open\\x0ASans"}, "font-family: 'Open\\x0ASans' holds '\\x0A', " + kFamilyRule},
        {{"font-family=\"Segoe UI\", O'Neil"},
         "font-family: '\"Segoe UI\", O'Neil' holds ''', " + kFamilyRule},
        {{"font-family=Arial\\"}, "font-family: 'Arial\\' holds '\\', " + kFamilyRule},
        // One bad value refuses the whole command, also after good ones.
        {{"font-size=12", "folder=x/", "overflow=9"},
         "overflow: '9' is not visible, hidden, scroll or auto (or its code, 0 to 3)"},
        {{"--breakpoint", "7", "font-size=8"},
         page + " has no breakpoint 7; its breakpoints are: -1 (the base layout), 0 (max-width 768px), 1 "
                "(max-width 480px)"},
        {{"--breakpoint", "one", "font-size=8"}, "--breakpoint: 'one' is not a whole number"},
        {{"page-cache=maybe"}, "page-cache: 'maybe' is not on or off"},
        {{"page-cache=off", "overflow=9"},
         "overflow: '9' is not visible, hidden, scroll or auto (or its code, 0 to 3)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        std::vector<std::string> arguments = {"set", page};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        ProgramRun run = RunBrindle(arguments);
        EXPECT_EQ(run.exitStatus, 1);
        // The error output is compared whole, so a second message, a warning or a note beside the
        // refusal fails the case.
        EXPECT_EQ(run.err, "brindle: " + c.message + "\n");
        // This also covers the cases that start with good values: with font-size=12 and folder=x/
        // before overflow=9, neither of the first two may reach the page.
        EXPECT_EQ(Read(page), before);
    }
}

// A value the document already holds stays, as the object falls back on its own; a new icon font
// that lacks the kept icon names is taken with a warning, so the icons can be chosen from its list
// next; publish warns about every such value.
TEST_F(HostTest, HeldIconValuesStayWithWarningsAndPublishNamesThem)
{
    // The font name comes in through a record because set itself refuses "Wingdings", as the test
    // above shows. Import takes it.
    StoredSettings held;
    held.Set("icon-font", CString(u"Wingdings"));
    const Bytes record = held.Record();
    // The record is copied by its begin and end, so zero bytes inside it do not cut it short.
    Write(Path("record.bin"), std::string(record.begin(), record.end()));
    const std::string page = Path("page.brindle");
    ASSERT_EQ(RunBrindle({"import", page, Path("record.bin")}).exitStatus, 0);
    // Colours readable enough that publish warns of the icon values alone.
    ProgramRun run = RunBrindle({"set", page, "font-size=12", "folder-color=#595959", "file-color=#595959"});
    EXPECT_EQ(run.exitStatus, 0);
    // The command touches neither the icon font nor an icon name, so nothing is said of the held
    // font.
    EXPECT_EQ(run.err, "");

    const std::string site = Path("site");
    // The folder is missing from the site in each of the three publish runs below, so its warning
    // comes first each time and is kept here once.
    const std::string folderWarning = "brindle: warning: listing 'listing1': folder './files/' is not a "
                                      "folder in " +
                                      site + " yet: the page lists nothing until it is\n";
    run = RunBrindle({"publish", page, "--out", site});
    EXPECT_EQ(run.exitStatus, 0);
    // With a font that the library lacks, just the font is named. The icon names have no list to
    // be compared with and get no warning of their own.
    EXPECT_EQ(run.err, folderWarning +
                           "brindle: warning: listing 'listing1': icon-font: 'Wingdings' is not an icon font "
                           "of the font library; the fonts there are: Font Awesome, Material Icons\n");

    // The new font is good, but the file icon that the page already holds is not among its names.
    // An icon name given in the command itself would be refused; a kept one is only warned about,
    // and the font is stored.
    run = RunBrindle({"set", page, "icon-font=Material Icons"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "brindle: warning: file-icon: 'file' is not an icon of Material Icons; did you mean "
                       "filter?\n");
    run = RunBrindle({"publish", page, "--out", site});
    // Publish finds the same value again and puts the listing's name before the message, since a
    // page may be published long after the edit that warned.
    EXPECT_EQ(run.err, folderWarning +
                           "brindle: warning: listing 'listing1': file-icon: 'file' is not an icon "
                           "of Material Icons; did you mean filter?\n");
    // The last unfit value is replaced, so set is silent here and publish is left with the folder
    // warning alone.
    ASSERT_EQ(RunBrindle({"set", page, "file-icon=insert drive file"}).err, "");
    EXPECT_EQ(RunBrindle({"publish", page, "--out", site}).err, folderWarning);
}

// An entry for a breakpoint holds six sizes, not just the edited ones. The commands below show
// where the other sizes come from: the base layout at the first edit, the entry itself at later
// ones.
TEST_F(HostTest, SetAtABreakpointRecordsTheSizesThereAndKeepsTheBaseLayout)
{
    std::string page = NewPage();
    ASSERT_EQ(
        RunBrindle({"set", page, "--breakpoint", "0", "font-size=8", "icon-size=16", "padding=4"}).exitStatus,
        0);
    // Breakpoint 1 has no entry yet: its edit starts from the base layout's sizes.
    ASSERT_EQ(RunBrindle({"set", page, "--breakpoint", "1", "line-height=18"}).exitStatus, 0);
    // Breakpoint 0 now has an entry: its edit starts from the sizes recorded there.
    ASSERT_EQ(RunBrindle({"set", page, "--breakpoint=0", "text-indent=2"}).exitStatus, 0);
    // Shared settings edited at a breakpoint apply everywhere.
    ASSERT_EQ(RunBrindle({"set", page, "--breakpoint", "1", "file-color=#000000"}).exitStatus, 0);

    // The expected record starts from that of a new listing, because these commands set few of its
    // fields and the rest must stay as NewPage made them.
    StoredSettings expected = StoredSettings::NewListing();
    expected.Set("file-color", COLORREF(0));
    // The order is font size, icon size, line height, sublevel indent, padding, text indent.
    // Breakpoint 0 starts as 10|20|24|10|10|5, becomes 8|16|24|10|4|5 with the first command and
    // 8|16|24|10|4|2 with text-indent=2. Had the second edit started from the base layout again,
    // the 8, 16 and 4 would be lost.
    expected.breakpoints = {
        {u"-1", u"10|20|24|10|10|5"}, {u"0", u"8|16|24|10|4|2"}, {u"1", u"10|20|18|10|10|5"}};
    ProgramRun record = RunBrindle({"output", page, "record"});
    EXPECT_EQ(record.exitStatus, 0);
    Bytes bytes = expected.Record();
    // Output writes the bare record, so its bytes are compared without the page's text around
    // them; the next check finds the same record inside the page.
    EXPECT_EQ(record.out, std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(Read(page), PageText({{"listing1", bytes}}));

    std::string shown = RunBrindle({"show", page}).out;
    // The line among the plain settings is the base layout's, still 10 although breakpoint 0 has
    // 8. The line break after the number rules out the summaries, where a space follows.
    EXPECT_NE(shown.find("font-size=10\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("file-color=#000000\n"), std::string::npos);
    // The rest of the output from the first layout on is compared, so an extra or missing layout
    // fails as well. "page-breakpoints" does not match the search, as no space follows
    // "breakpoint" there.
    EXPECT_EQ(shown.substr(shown.find("breakpoint ")),
              "breakpoint -1, the base layout: font-size=10 icon-size=20 line-height=24 sublevel-indent=10 "
              "padding=10 text-indent=5\n"
              "breakpoint 0, max-width 768px: font-size=8 icon-size=16 line-height=24 sublevel-indent=10 "
              "padding=4 text-indent=2\n"
              "breakpoint 1, max-width 480px: font-size=10 icon-size=20 line-height=18 sublevel-indent=10 "
              "padding=10 text-indent=5\n"
              "page-breakpoints=768,480\npage-lang=en\npage-cache=on\n");
    // One layout's sizes, in the form set takes them.
    EXPECT_EQ(RunBrindle({"show", page, "--breakpoint", "0"}).out,
              "font-size=8\nicon-size=16\nline-height=24\nsublevel-indent=10\npadding=4\ntext-indent=2\n");

    // The base layout edited again keeps the breakpoints' entries.
    ASSERT_EQ(RunBrindle({"set", page, "--breakpoint", "-1", "font-size=11"}).exitStatus, 0);
    shown = RunBrindle({"show", page}).out;
    // Breakpoint 1 keeps font-size=10 although the base layout is now 11. Its 10 was copied when
    // the entry was made and does not follow the base layout afterwards.
    EXPECT_EQ(shown.substr(shown.find("breakpoint ")),
              "breakpoint -1, the base layout: font-size=11 icon-size=20 line-height=24 sublevel-indent=10 "
              "padding=10 text-indent=5\n"
              "breakpoint 0, max-width 768px: font-size=8 icon-size=16 line-height=24 sublevel-indent=10 "
              "padding=4 text-indent=2\n"
              "breakpoint 1, max-width 480px: font-size=10 icon-size=20 line-height=18 sublevel-indent=10 "
              "padding=10 text-indent=5\n"
              "page-breakpoints=768,480\npage-lang=en\npage-cache=on\n");
}

TEST_F(HostTest, WhatShowPrintsOfAControlCharacterSetTakesAgain)
{
    std::string page = NewPage();
    // The folder holds a real line break and also a backslash followed by x. The second must be
    // escaped too, or it would read like the start of an escape.
    ASSERT_EQ(RunBrindle({"set", page, "folder=a\nb\\x/", "target=\t"}).exitStatus, 0);
    std::string record = Read(page);
    std::string shown = RunBrindle({"show", page}).out;
    // The line break becomes \x0A, and the backslash before x becomes \x5C. The 38 characters are
    // this first line with its end, 20, and 18 of the next, which shows that the folder stayed on
    // one line.
    EXPECT_EQ(shown.substr(0, 38), "folder=a\\x0Ab\\x5Cx/\nfile-types=jpg,mp3");
    EXPECT_NE(shown.find("\ntarget=\\x09\n"), std::string::npos);

    // Each setting line of show, given to set, changes nothing.
    std::string other = Path("other.brindle");
    ASSERT_EQ(RunBrindle({"new", other}).exitStatus, 0);
    std::vector<std::string> arguments = {"set", other};
    // The output is cut at line breaks, which works because a line break inside a value is
    // escaped. The summaries of the layouts are left out since they are not NAME=VALUE, and so are
    // the settings of the page itself.
    for (size_t start = 0, end; (end = shown.find('\n', start)) != std::string::npos; start = end + 1)
        if (shown.compare(start, 11, "breakpoint ") != 0 && !shown.substr(start).starts_with("page-"))
            arguments.push_back(shown.substr(start, end - start));
    ProgramRun run = RunBrindle(arguments);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // Both pages began as new ones, so equal texts mean that the lines of show carried over both
    // edited values exactly and changed no other field.
    EXPECT_EQ(Read(other), record);
}

TEST_F(HostTest, SetAtABreakpointSaysWhichSettingsChangedTheBaseLayout)
{
    std::string page = NewPage();
    // Of these three settings font-size is one of the six sizes kept per breakpoint; folder and
    // overflow exist once for the listing.
    ProgramRun run =
        RunBrindle({"set", page, "--breakpoint", "1", "font-size=8", "folder=./b/", "overflow=1"});
    EXPECT_EQ(run.exitStatus, 0);
    // The notes go to the error output although the command succeeds, one for each shared setting
    // and none for font-size.
    EXPECT_EQ(run.err,
              "brindle: note: folder is not kept per breakpoint; it changed the base layout, for every "
              "breakpoint\n"
              "brindle: note: overflow is not kept per breakpoint; it changed the base layout, for every "
              "breakpoint\n");
    std::string shown = RunBrindle({"show", page}).out;
    EXPECT_EQ(shown.substr(0, 18), "folder=./b/\nfile-t");
    // The base layout keeps its size of 10, while breakpoint 1 takes the 8 in its own entry.
    EXPECT_NE(shown.find("\nfont-size=10\n"), std::string::npos);
    EXPECT_NE(shown.find("\nbreakpoint 1, max-width 480px: font-size=8 icon-size=20 line-height=24 "
                         "sublevel-indent=10 padding=10 text-indent=5\n"),
              std::string::npos);
    // Without --breakpoint the base layout is what the user is editing, so there is nothing to
    // note.
    EXPECT_EQ(RunBrindle({"set", page, "folder=./c/"}).err, "");
}
