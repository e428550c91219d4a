// new, add, import and show against the real module.
#include "HostFixture.h"

#include <algorithm>

namespace
{
// The module's defaults, but for the text colours new gives a listing so that it reads well.
const std::string kDefaultShow = "folder=./files/\n"
                                 "file-types=jpg,mp3,pdf\n"
                                 "target=_blank\n"
                                 "expand-tree=1\n"
                                 "font-family=Arial\n"
                                 "font-size=10\n"
                                 "folder-color=#595959\n"
                                 "background-color=#FFFFFF\n"
                                 "file-color=#767676\n"
                                 "folder-icon-color=#F4D26E\n"
                                 "file-icon-color=#D3D3D3\n"
                                 "line-color=#D3D3D3\n"
                                 "border-color=#D3D3D3\n"
                                 "border-width=0\n"
                                 "folder-style=bold\n"
                                 "file-style=normal\n"
                                 "overflow=auto\n"
                                 "folder-icon=folder\n"
                                 "file-icon=file\n"
                                 "icon-size=20\n"
                                 "line-height=24\n"
                                 "sublevel-indent=10\n"
                                 "padding=10\n"
                                 "text-indent=5\n"
                                 "icon-font=Font Awesome\n"
                                 "skip-font-library=0\n"
                                 "breakpoint -1, the base layout: font-size=10 icon-size=20 "
                                 "line-height=24 sublevel-indent=10 padding=10 text-indent=5\n"
                                 "page-breakpoints=768,480\n"
                                 "page-lang=en\npage-cache=on\n";
} // namespace

// Whole documents are compared, so an additional line or a changed order fails too. The expected
// record is NewListing's rather than a plain StoredSettings, because new gives a listing other
// text colours than the module does.
TEST_F(HostTest, NewStoresOneDefaultListingAndTwoBreakpoints)
{
    ProgramRun run = RunBrindle({"new", Path("page.brindle")});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Read(Path("page.brindle")), PageText({{"listing1", StoredSettings::NewListing().Record()}}));

    ASSERT_EQ(RunBrindle({"new", Path("named.brindle"), "--id", "Tree_2"}).exitStatus, 0);
    EXPECT_EQ(Read(Path("named.brindle")), PageText({{"Tree_2", StoredSettings::NewListing().Record()}}));
}

TEST_F(HostTest, ShowPrintsEverySettingOfTheDefaultListing)
{
    ProgramRun run = RunBrindle({"show", NewPage()});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, kDefaultShow);
    EXPECT_EQ(run.err, "");
}

TEST_F(HostTest, ListingIdentifiersOutsideLetterThenWordCharactersAreRefused)
{
    // The literal with the two bytes of é is split because a hex escape takes as many hex digits
    // as follow, and the "e" is one. The empty identifier is a given value, so it must be refused
    // rather than replaced by the default listing1.
    for (std::string id : {"1tree", "_tree", "tree-1", "tree 1", "",
                           "tr\xC3\xA9"
                           "e",
                           "$ID$"})
    {
        SCOPED_TRACE(id);
        ProgramRun run = RunBrindle({"new", Path("page.brindle"), "--id", id});
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.err, "brindle: '" + id +
                               "' is not a valid listing identifier (a letter, then letters, digits or _)\n");
        EXPECT_FALSE(Exists(Path("page.brindle")));
    }
    std::string page = NewPage();
    ProgramRun run = RunBrindle({"add", page, "--id", "9"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err,
              "brindle: '9' is not a valid listing identifier (a letter, then letters, digits or _)\n");
}

TEST_F(HostTest, NewAndImportNeverReplaceAnExistingDocument)
{
    std::string page = NewPage();
    // Both temporaries live until the end of the full expression, so the pointer from the first is
    // still valid while the string copies from it. The record is a good one, which leaves the
    // existing document as the only reason for import to refuse.
    Write(Path("rec"), std::string(reinterpret_cast<const char*>(StoredSettings().Record().data()),
                                   StoredSettings().Record().size()));
    std::string before = Read(page);
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"new", page}, std::vector<std::string>{"import", page, Path("rec")}})
    {
        ProgramRun run = RunBrindle(arguments);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.err, "brindle: " + page + " already exists\n");
        EXPECT_EQ(Read(page), before);
    }
}

// A new listing goes after the existing ones, and an identifier already used by any of them is
// refused with the document unchanged.
TEST_F(HostTest, AddAppendsListingsWithUniqueIdentifiers)
{
    std::string page = NewPage();
    ASSERT_EQ(RunBrindle({"add", page, "--id", "second"}).exitStatus, 0);
    std::string twoListings = PageText({{"listing1", StoredSettings::NewListing().Record()},
                                        {"second", StoredSettings::NewListing().Record()}});
    EXPECT_EQ(Read(page), twoListings);

    for (std::string id : {"second", "listing1"})
    {
        ProgramRun run = RunBrindle({"add", page, "--id", id});
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.err, "brindle: " + page + " already has a listing '" + id + "'\n");
        EXPECT_EQ(Read(page), twoListings);
    }

    // --listing picks one; without it the first is meant.
    ASSERT_EQ(RunBrindle({"set", page, "--listing", "second", "folder=docs/"}).exitStatus, 0);
    // The lengths fit the expected text exactly: "folder=./files/" and its line end are 16
    // characters. The first listing is read as well, to show that setting the second left it
    // alone.
    EXPECT_EQ(RunBrindle({"show", page}).out.substr(0, 16), "folder=./files/\n");
    EXPECT_EQ(RunBrindle({"show", page, "--listing", "second"}).out.substr(0, 12), "folder=docs/");

    ProgramRun missing = RunBrindle({"show", page, "--listing", "third"});
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_EQ(missing.err,
              "brindle: " + page + " has no listing 'third'; its listings are: listing1, second\n");
}

TEST_F(HostTest, ImportLoadsARecordAndStoresItAsTheObjectWritesIt)
{
    // Version 0 and an 8-bit string (Windows-1252 0xE9 is é) load like any record; the
    // document then holds the wide form the object writes, with version 100.
    StoredSettings imported;
    imported.version = 0;
    imported.Set("font-size", 14);
    // This value means no colour, which show prints as "none".
    imported.Set("background-color", COLORREF(0xFFFFFFFF));
    imported.breakpoints = {{u"0", u"9|18|20|8|6|4"}};
    Bytes record = imported.Record();
    // The default folder as stored: marker FF FE FF, length 8, then eight UTF-16 characters, 20
    // bytes in all. They are replaced below by 4 bytes, a length of 3 and three ANSI characters.
    const Bytes wideFolder = {0xFF, 0xFE, 0xFF, 0x08, '.', 0, '/', 0, 'f', 0,
                              'i',  0,    'l',  0,    'e', 0, 's', 0, '/', 0};
    auto at = std::search(record.begin(), record.end(), wideFolder.begin(), wideFolder.end());
    // Has to stop the test, as erasing from the end of the record would be undefined.
    ASSERT_NE(at, record.end());
    // Erasing invalidates iterators from that point on, so the returned one, which marks where the
    // folder stood, is used for the insertion.
    at = record.erase(at, at + wideFolder.size());
    const Bytes narrowFolder = {0x03, 'd', 0xE9, '/'};
    record.insert(at, narrowFolder.begin(), narrowFolder.end());
    Write(Path("record.bin"), std::string(record.begin(), record.end()));

    ProgramRun run = RunBrindle({"import", Path("page.brindle"), Path("record.bin"), "--id", "old"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;

    StoredSettings expected = imported;
    expected.version = 100;
    expected.Set("folder", CString(u"d\u00E9/"));
    // The imported record held only breakpoint "0". The entry "-1" comes from the constructor of
    // the object it was loaded into, and loading adds to that map instead of clearing it.
    expected.breakpoints = {{u"-1", u"10|20|24|10|10|5"}, {u"0", u"9|18|20|8|6|4"}};
    EXPECT_EQ(Read(Path("page.brindle")), PageText({{"old", expected.Record()}}));
    std::string shown = RunBrindle({"show", Path("page.brindle")}).out;
    EXPECT_NE(shown.find("folder=d\xC3\xA9/\n"), std::string::npos);
    // The font size exists twice: the setting itself, 14 from the record, and the first number of
    // breakpoint -1, still 10. Import brings neither into line with the other, so both values are
    // shown.
    EXPECT_NE(shown.find("font-size=14\n"), std::string::npos);
    EXPECT_NE(shown.find("background-color=none\n"), std::string::npos);
    // Breakpoint 0 takes its width of 768px from the page's list, while its six numbers come from
    // the record: "9|18|20|8|6|4" reads as font size 9, icon size 18 and so on to text indent 4.
    EXPECT_NE(shown.find("breakpoint -1, the base layout: font-size=10 icon-size=20 line-height=24 "
                         "sublevel-indent=10 padding=10 text-indent=5\n"
                         "breakpoint 0, max-width 768px: font-size=9 icon-size=18 line-height=20 "
                         "sublevel-indent=8 padding=6 text-indent=4\n"),
              std::string::npos);
}

TEST_F(HostTest, ImportRefusesFaultyRecordsAndWritesNoDocument)
{
    Bytes record = StoredSettings().Record();
    // Marker, length 6 and the first two letters are enough to find the icon. Cutting 6 bytes
    // after its start keeps the 4-byte prefix and one character, so the length is read but the
    // text is incomplete.
    const Bytes folderIcon = {0xFF, 0xFE, 0xFF, 0x06, 'f', 0, 'o', 0};
    size_t folderIconAt =
        std::search(record.begin(), record.end(), folderIcon.begin(), folderIcon.end()) - record.begin();
    struct Case
    {
        const char* name;
        Bytes bytes;
        std::string message;
    } cases[] = {
        {"empty", {}, "the settings record ends early"},
        {"inside the folder icon", Bytes(record.begin(), record.begin() + folderIconAt + 6),
         "the settings record ends early"},
        {"inside the breakpoint map", Bytes(record.begin(), record.end() - 3),
         "the settings record ends early"},
        {"two bytes more",
         [&]
         {
             // Bytes after a complete record are refused too: the record must fill the file
             // exactly.
             Bytes longer = record;
             longer.insert(longer.end(), {1, 2});
             return longer;
         }(),
         "2 bytes follow the end of the settings record"},
        {"a font family the style sheet would have to escape",
         StoredSettings().Set("font-family", CString(u"Arial</style>")).Record(),
         "font-family: 'Arial</style>' holds '<', which a font family cannot hold (it would end the style "
         "sheet's value); use names, or quoted names, separated by commas"},
    };
    // The message starts with the record's path, not the document's, since the fault lies there.
    // The font family case is a well-formed record refused for its value, so import checks
    // settings as well as structure.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Write(Path("record.bin"), std::string(c.bytes.begin(), c.bytes.end()));
        ProgramRun run = RunBrindle({"import", Path("page.brindle"), Path("record.bin")});
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.err, "brindle: " + Path("record.bin") + ": " + c.message + "\n");
        EXPECT_FALSE(Exists(Path("page.brindle")));
    }
    ProgramRun missing = RunBrindle({"import", Path("page.brindle"), Path("nothing.bin")});
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_EQ(missing.err, "brindle: cannot read " + Path("nothing.bin") + ": No such file or directory\n");
}

TEST_F(HostTest, MalformedDocumentsAreReportedWithTheirLine)
{
    std::string page = Path("page.brindle");
    Write(page, "brindle-page 1\nbreakpoint 0 768\nlisting a 6400\nfrob\n");
    ProgramRun run = RunBrindle({"show", page});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "brindle: " + page + ":4: unknown entry 'frob'\n");

    // A record in the document that ends early names its listing.
    Write(page, "brindle-page 1\nlisting a 6400\n");
    // With the lines in order the short record comes to light. Its message names the listing
    // instead of a line, and show leaves the file as it was.
    run = RunBrindle({"show", page});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "brindle: " + page + ": listing 'a': the settings record ends early\n");
    EXPECT_EQ(Read(page), "brindle-page 1\nlisting a 6400\n");
}
