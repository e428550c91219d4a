// The command line of the real command: help, unknown words, missing parts.
#include "HostFixture.h"

TEST_F(HostTest, HelpIsOfferedForTheCommandAndEverySubcommand)
{
    ProgramRun overview = RunBrindle({"--help"});
    EXPECT_EQ(overview.exitStatus, 0);
    EXPECT_EQ(overview.out.substr(0, 32), "Usage: brindle COMMAND [OPTIONS]");
    for (std::string command : {"new", "add", "import", "list", "remove", "show", "set", "output", "publish",
                                "serve", "fonts", "icons"})
    {
        SCOPED_TRACE(command);
        EXPECT_NE(overview.out.find("\n  " + command + " "), std::string::npos);
        ProgramRun help = RunBrindle({command, "--help"});
        EXPECT_EQ(help.exitStatus, 0);
        EXPECT_EQ(help.out.substr(0, 16 + command.size()), "Usage: brindle " + command + " ");
        EXPECT_NE(help.out.find("  --module PATH"), std::string::npos);
        EXPECT_EQ(help.err, "");
    }
}

// A new listing's text colours are not the module's defaults: new makes them readable.
TEST_F(HostTest, SetHelpGivesEachSettingsValuesAndTheDefaultShowPrints)
{
    std::string setHelp = RunBrindle({"set", "--help"}).out;
    std::string page = NewPage();
    ASSERT_EQ(RunBrindle({"set", page, "folder-color=#777777", "file-color=#888888"}).exitStatus, 0);
    std::string shown = RunBrindle({"show", page}).out;
    for (size_t start = 0, end; (end = shown.find('\n', start)) != std::string::npos; start = end + 1)
    {
        std::string line = shown.substr(start, end - start);
        if (line.starts_with("breakpoint ") || line.starts_with("page-"))
            continue;
        std::string name = line.substr(0, line.find('='));
        size_t entry = setHelp.find("\n  " + name + std::string(21 - name.size(), ' '));
        ASSERT_NE(entry, std::string::npos) << name;
        std::string described = setHelp.substr(entry + 24, setHelp.find('\n', entry + 1) - entry - 24);
        EXPECT_TRUE(described.ends_with("; default " + line.substr(name.size() + 1))) << described;
    }
    for (std::string entry :
         {"  folder-icon-color    #RRGGBB or none; default #F4D26E\n",
          "  skip-font-library    0 or 1; default 0\n",
          "  folder-style         0 normal, 1 italic, 2 bold, 3 bold italic; default 2\n",
          "  overflow             0 visible, 1 hidden, 2 scroll, 3 auto; default 3\n",
          "\nKept per breakpoint of the page (set --breakpoint N):\n"
          "  font-size, icon-size, line-height, sublevel-indent, padding, text-indent.\n"})
        EXPECT_NE(setHelp.find(entry), std::string::npos) << entry;
}

// The hint points to the help of the command the line names, once it names one.
TEST_F(HostTest, WrongCommandLinesAreRefusedWithAHint)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string message;
        std::string help;
    } cases[] = {
        {{}, "no command given", "brindle --help"},
        {{"frob"}, "unknown command 'frob'", "brindle --help"},
        {{"pubilsh", "a"}, "unknown command 'pubilsh'; did you mean publish?", "brindle --help"},
        {{"new"},
         "missing operands; usage: brindle new DOC [--id ID] [--breakpoints WIDTH,...] [--site DIR] [--lang "
         "TAG] [--title TEXT] [--description TEXT] [--label TEXT]",
         "brindle new --help"},
        {{"new", "a", "b"},
         "unexpected operand 'b'; usage: brindle new DOC [--id ID] [--breakpoints WIDTH,...] [--site DIR] "
         "[--lang TAG] [--title TEXT] [--description TEXT] [--label TEXT]",
         "brindle new --help"},
        {{"new", "a", "--listing", "x"}, "unknown option '--listing' for 'new'", "brindle new --help"},
        {{"new", "a", "--breakpoint", "x"},
         "unknown option '--breakpoint' for 'new'; did you mean --breakpoints?",
         "brindle new --help"},
        {{"--id", "x", "new", "a"}, "unknown option '--id'", "brindle --help"},
        {{"new", "a", "--id"}, "option '--id' needs a value (ID)", "brindle new --help"},
        {{"new", "a", "--id", "x", "--id=y"}, "option '--id' given twice", "brindle new --help"},
        {{"new", "a", "--help=yes"}, "option '--help' takes no value", "brindle new --help"},
        {{"add", "a"}, "'add' needs --id ID", "brindle add --help"},
        {{"set", "a"},
         "missing operands; usage: brindle set DOC [--listing ID] [--breakpoint N] NAME=VALUE...",
         "brindle set --help"},
        {{"preview", "a"}, "'preview' needs --out FILE.png", "brindle preview --help"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        ProgramRun run = RunBrindle(c.arguments, {.workingFolder = Path("")});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.err, "brindle: " + c.message + "\nTry '" + c.help + "'.\n");
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{});
}
