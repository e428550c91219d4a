// The command line of the real command: help, unknown words, missing parts.
#include "HostFixture.h"

TEST_F(HostTest, HelpIsOfferedForTheCommandAndEverySubcommand)
{
    ProgramRun overview = RunBrindle({"--help"});
    EXPECT_EQ(overview.exitStatus, 0);
    EXPECT_EQ(overview.out.substr(0, 32), "Usage: brindle COMMAND [OPTIONS]");
    for (std::string command : {"new", "add", "import", "show", "set", "output", "publish", "fonts", "icons"})
    {
        SCOPED_TRACE(command);
        EXPECT_NE(overview.out.find("\n  " + command + " "), std::string::npos);
        ProgramRun help = RunBrindle({command, "--help"});
        EXPECT_EQ(help.exitStatus, 0);
        EXPECT_EQ(help.out.substr(0, 16 + command.size()), "Usage: brindle " + command + " ");
        EXPECT_NE(help.out.find("  --module PATH"), std::string::npos);
        EXPECT_EQ(help.err, "");
    }
    // The settings list of set's help names every setting show prints.
    std::string setHelp = RunBrindle({"set", "--help"}).out;
    EXPECT_NE(setHelp.find("  folder-icon-color    #RRGGBB or none\n"), std::string::npos);
    EXPECT_NE(setHelp.find("  skip-font-library    0 or 1\n"), std::string::npos);
}

TEST_F(HostTest, WrongCommandLinesAreRefusedWithAHint)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{}, "no command given"},
        {{"frob"}, "unknown command 'frob'"},
        {{"new"}, "missing operands; usage: brindle new DOC [--id ID] [--breakpoints WIDTH,...]"},
        {{"new", "a", "b"},
         "unexpected operand 'b'; usage: brindle new DOC [--id ID] [--breakpoints WIDTH,...]"},
        {{"new", "a", "--listing", "x"}, "unknown option '--listing' for 'new'"},
        {{"--id", "x", "new", "a"}, "unknown option '--id'"},
        {{"new", "a", "--id"}, "option '--id' needs a value (ID)"},
        {{"new", "a", "--id", "x", "--id=y"}, "option '--id' given twice"},
        {{"new", "a", "--help=yes"}, "option '--help' takes no value"},
        {{"add", "a"}, "'add' needs --id ID"},
        {{"set", "a"},
         "missing operands; usage: brindle set DOC [--listing ID] [--breakpoint N] NAME=VALUE..."},
        {{"publish", "a"}, "'publish' needs --out DIR"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        ProgramRun run = RunBrindle(c.arguments, {.workingFolder = Path("")});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.err, "brindle: " + c.message + "\nTry 'brindle --help'.\n");
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{});
}
