// Named values and ranges: set, show and import take the names the property sheet shows, and
// every number setting the range its control allows.
#include "HostFixture.h"

#include "extension/Settings.h"

namespace
{
// Returns the first line of the text that begins with the given start, without its line break, or
// an empty string if there is none. A line is found by the line break before it, so callers put
// one in front of the output to let its first line match too.
std::string Line(const std::string& text, const std::string& start)
{
    // For "\nfolder=a\nfont-size=9\n" and "font-size=" the match is at 9. The line then runs from
    // 10 up to the line break at 21, giving "font-size=9".
    size_t at = text.find("\n" + start);
    if (at == std::string::npos)
        return "";
    at += 1;
    return text.substr(at, text.find('\n', at) - at);
}
} // namespace

// The limits come from the program's own table of settings, so a new number setting with a range
// is tested without a change here.
TEST_F(HostTest, EveryNumberSettingTakesItsRangeAndRefusesJustOutsideIt)
{
    const std::string page = NewPage();
    for (const SettingInfo& setting : g_Settings)
    {
        // A setting that reaches down to INT_MIN has no number below it to refuse, and lowest - 1
        // further down would overflow.
        if (setting.kind != SettingKind::Number || setting.domain.lowest == INT_MIN)
            continue;
        const std::string name(setting.hostName);
        const std::string range = "; it takes a whole number from " + std::to_string(setting.domain.lowest) +
                                  " to " + std::to_string(setting.domain.highest);
        // Both ends belong to the range and must be stored and shown unchanged.
        for (int value : {setting.domain.lowest, setting.domain.highest})
        {
            SCOPED_TRACE(name + "=" + std::to_string(value));
            ProgramRun run = RunBrindle({"set", page, name + "=" + std::to_string(value)});
            EXPECT_EQ(run.exitStatus, 0) << run.err;
            EXPECT_EQ(Line("\n" + RunBrindle({"show", page}).out, name + "="),
                      name + "=" + std::to_string(value));
        }
        // Taken after the two accepted values, so the page holds the highest one while the
        // refusals are tried.
        const std::string before = Read(page);
        // The nearest numbers outside are tried: for padding, which runs from 0 to 99, these are
        // -1 and 100.
        for (int value : {setting.domain.lowest - 1, setting.domain.highest + 1})
        {
            SCOPED_TRACE(name + "=" + std::to_string(value));
            ProgramRun run = RunBrindle({"set", page, name + "=" + std::to_string(value)});
            EXPECT_EQ(run.exitStatus, 1);
            // A number that can be read but lies outside gets this wording. Text that is no
            // number, such as "12px", gets the "is not a whole number" form instead.
            EXPECT_EQ(run.err,
                      "brindle: " + name + ": " + std::to_string(value) + " is out of range" + range + "\n");
            EXPECT_EQ(Read(page), before);
        }
    }
    // The sizes kept per breakpoint have the same range there.
    ProgramRun run = RunBrindle({"set", page, "--breakpoint", "1", "font-size=97"});
    EXPECT_EQ(run.err, "brindle: font-size: 97 is out of range; it takes a whole number from 6 to 96\n");
    // The two fields the listing only stores keep any number.
    EXPECT_EQ(RunBrindle({"set", page, "reserved=-2147483648", "display-mode=2147483647"}).exitStatus, 0);
}

TEST_F(HostTest, NamedValuesGoInByNameAndComeOutByName)
{
    const std::string page = NewPage();
    struct Case
    {
        std::string name;
        // The position in the list is the code, so the order matters: "scroll" is third and stands
        // for 2.
        std::vector<std::string> values; // in code order
    } cases[] = {
        {"overflow", {"visible", "hidden", "scroll", "auto"}},
        {"folder-style", {"normal", "italic", "bold", "bold italic"}},
        {"file-style", {"normal", "italic", "bold", "bold italic"}},
    };
    for (const Case& c : cases)
        for (size_t code = 0; code < c.values.size(); ++code)
        {
            const std::string& value = c.values[code];
            SCOPED_TRACE(c.name + "=" + value);
            ASSERT_EQ(RunBrindle({"set", page, c.name + "=" + value}).exitStatus, 0);
            EXPECT_EQ(Line("\n" + RunBrindle({"show", page}).out, c.name + "="), c.name + "=" + value);
            // With --codes the same stored value is printed as its number, which shows that the
            // name was turned into the right code and not merely kept as text.
            EXPECT_EQ(Line("\n" + RunBrindle({"show", page, "--codes"}).out, c.name + "="),
                      c.name + "=" + std::to_string(code));

            // A record written with the code reads back by name.
            StoredSettings stored;
            stored.Set(c.name, int(code));
            const Bytes record = stored.Record();
            Write(Path("record.bin"), std::string(record.begin(), record.end()));
            // The setting and the code are part of the file name, so each round imports into a
            // page of its own.
            const std::string imported = Path("imported-" + c.name + std::to_string(code) + ".brindle");
            ASSERT_EQ(RunBrindle({"import", imported, Path("record.bin")}).exitStatus, 0);
            EXPECT_EQ(Line("\n" + RunBrindle({"show", imported}).out, c.name + "="), c.name + "=" + value);
        }
    // Colours by CSS name, the sheet's names, and the short form; shown as #RRGGBB.
    ASSERT_EQ(RunBrindle({"set", page, "folder-color=navy", "file-color=Midnight Blue",
                          "background-color=#fe9", "line-color=rebeccapurple"})
                  .exitStatus,
              0);
    // The line break is put in front once here, as the four checks below search the same output.
    const std::string shown = "\n" + RunBrindle({"show", page}).out;
    EXPECT_EQ(Line(shown, "folder-color="), "folder-color=#000080");
    EXPECT_EQ(Line(shown, "file-color="), "file-color=#191970");
    // Each digit of the short form is doubled: #fe9 gives FF, EE and 99.
    EXPECT_EQ(Line(shown, "background-color="), "background-color=#FFEE99");
    EXPECT_EQ(Line(shown, "line-color="), "line-color=#663399");
}

// Values outside the ranges that a document holds from before still open and show; publish warns
// about each, at the base layout and at a breakpoint; import refuses a record holding them.
TEST_F(HostTest, HeldValuesOutsideTheRangesOpenAndPublishWarnsAboutThem)
{
    StoredSettings held;
    held.Set("font-size", -5);
    held.Set("overflow", 7);
    // The fifth number is the padding, so breakpoint 0 holds 100, one above the highest allowed.
    // The base layout's entry repeats the font size of -5 from the field above.
    held.breakpoints = {{u"-1", u"-5|20|24|10|10|5"}, {u"0", u"9|18|20|8|100|4"}};
    const Bytes record = held.Record();
    Write(Path("record.bin"), std::string(record.begin(), record.end()));
    const std::string page = Path("page.brindle");
    // The page's text is written directly, because import refuses this record, as the end of the
    // test shows.
    Write(page, PageText({{"listing1", record}}));

    ProgramRun show = RunBrindle({"show", page});
    EXPECT_EQ(show.exitStatus, 0) << show.err;
    EXPECT_EQ(Line("\n" + show.out, "font-size="), "font-size=-5");
    // No name belongs to code 7, so show prints the number.
    EXPECT_EQ(Line("\n" + show.out, "overflow="), "overflow=7");
    // A change elsewhere keeps them and says nothing of them.
    ProgramRun set = RunBrindle({"set", page, "folder-color=#595959", "file-color=#595959"});
    EXPECT_EQ(set.exitStatus, 0);
    EXPECT_EQ(set.err, "");

    const std::string range = "is out of range; it takes a whole number from ";
    ProgramRun publish = RunBrindle({"publish", page, "--out", Path("site")});
    EXPECT_EQ(publish.exitStatus, 0) << publish.err;
    // The messages are searched for one by one, since publish also warns about other things, such
    // as a missing folder. The second is made a std::string because the elements of such a list
    // must have one type.
    for (const std::string& warning :
         {"brindle: warning: listing 'listing1': font-size: -5 " + range + "6 to 96\n",
          std::string("brindle: warning: listing 'listing1': overflow: 7 is out of range; it takes visible, "
                      "hidden, scroll or auto (or its code, 0 to 3)\n"),
          "brindle: warning: listing 'listing1': breakpoint 0: padding: 100 " + range + "0 to 99\n"})
        EXPECT_NE(publish.err.find(warning), std::string::npos) << warning << publish.err;

    ProgramRun import = RunBrindle({"import", Path("imported.brindle"), Path("record.bin")});
    EXPECT_EQ(import.exitStatus, 1);
    const std::string source = "brindle: " + Path("record.bin") + ": ";
    // Import reports all three values at once, the fields first and then the breakpoint. The font
    // size appears once although both the field and the base layout's entry hold -5.
    EXPECT_EQ(import.err,
              source + "font-size: -5 " + range + "6 to 96\n" + source +
                  "overflow: 7 is out of range; it takes visible, hidden, scroll or auto (or its code, "
                  "0 to 3)\n" +
                  source + "breakpoint 0: padding: 100 " + range + "0 to 99\n");
    // A refused record must not leave a new document behind.
    EXPECT_FALSE(Exists(Path("imported.brindle")));
}
