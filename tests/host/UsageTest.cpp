// The command line of the real command: help, unknown words, missing parts.
#include "HostFixture.h"

// Prefix lengths are counted by hand, so a change to a usage line means changing the number too:
// 32 is the length of the whole literal on the overview's first line.
TEST_F(HostTest, HelpIsOfferedForTheCommandAndEverySubcommand)
{
    ProgramRun overview = RunBrindle({"--help"});
    EXPECT_EQ(overview.exitStatus, 0);
    EXPECT_EQ(overview.out.substr(0, 32), "Usage: brindle COMMAND [OPTIONS]");
    for (std::string command : {"new", "add", "import", "list", "remove", "show", "set", "output", "publish",
                                "serve", "fonts", "icons"})
    {
        SCOPED_TRACE(command);
        // The leading newline and two blanks pin the command to the start of a list entry, so a
        // mention of the word inside a description does not count.
        EXPECT_NE(overview.out.find("\n  " + command + " "), std::string::npos);
        ProgramRun help = RunBrindle({command, "--help"});
        EXPECT_EQ(help.exitStatus, 0);
        // "Usage: brindle " has 15 characters and the blank after the command makes 16, so for
        // "new" the first 19 are compared.
        EXPECT_EQ(help.out.substr(0, 16 + command.size()), "Usage: brindle " + command + " ");
        EXPECT_NE(help.out.find("  --module PATH"), std::string::npos);
        EXPECT_EQ(help.err, "");
    }
}

// A new listing's text colours are not the module's defaults: new makes them readable.
TEST_F(HostTest, SetHelpGivesEachSettingsValuesAndTheDefaultShowPrints)
{
    // The help text is the reference, and each line that show prints is looked up in it. A setting
    // that show prints but the help lacks therefore fails here.
    std::string setHelp = RunBrindle({"set", "--help"}).out;
    std::string page = NewPage();
    ASSERT_EQ(RunBrindle({"set", page, "folder-color=#777777", "file-color=#888888"}).exitStatus, 0);
    std::string shown = RunBrindle({"show", page}).out;
    // Walks the lines by their newlines; text after the last newline would not be looked at.
    for (size_t start = 0, end; (end = shown.find('\n', start)) != std::string::npos; start = end + 1)
    {
        std::string line = shown.substr(start, end - start);
        if (line.starts_with("breakpoint ") || line.starts_with("page-"))
            continue;
        std::string name = line.substr(0, line.find('='));
        // Names are padded to a column of 21, so "overflow" is followed by 13 blanks. A name
        // longer than 21 would wrap the unsigned subtraction round and make the string constructor
        // throw.
        size_t entry = setHelp.find("\n  " + name + std::string(21 - name.size(), ' '));
        ASSERT_NE(entry, std::string::npos) << name;
        // The match starts at the newline before the entry, so 1 + 2 + 21 = 24 characters precede
        // the description. The search for the line's end starts at entry + 1 to step over that
        // first newline.
        std::string described = setHelp.substr(entry + 24, setHelp.find('\n', entry + 1) - entry - 24);
        // Skips the name and its "=", so "padding=10" asks for a description ending in "; default
        // 10".
        EXPECT_TRUE(described.ends_with("; default " + line.substr(name.size() + 1))) << described;
    }
    for (std::string entry :
         {"  folder-icon-color    #RRGGBB, #RGB, a CSS colour name or none; default #F4D26E\n",
          "  skip-font-library    0 or 1; default 0\n",
          "  folder-style         normal, italic, bold or bold italic (or its code, 0 to 3); default bold\n",
          "  overflow             visible, hidden, scroll or auto (or its code, 0 to 3); default auto\n",
          "  font-size            a whole number from 6 to 96; default 10\n",
          "  padding              a whole number from 0 to 99; default 10\n",
          "\nKept per breakpoint of the page (set --breakpoint N):\n"
          "  font-size, icon-size, line-height, sublevel-indent, padding, text-indent.\n"})
        EXPECT_NE(setHelp.find(entry), std::string::npos) << entry;
}

// The hint points to the help of the command the line names, once it names one.
TEST_F(HostTest, WrongCommandLinesAreRefusedWithAHint)
{
    // The last two fields are only the varying parts of the error text; the loop below adds the
    // program's name and the "Try" line around them.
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
        // Relative operands such as "a" resolve against this working folder, so a refused command
        // that still wrote its document would leave it there.
        ProgramRun run = RunBrindle(c.arguments, {.workingFolder = Path("")});
        EXPECT_EQ(run.exitStatus, 2);
        // Comparing the whole text also proves that one mistake gives one message, with nothing
        // printed after the hint.
        EXPECT_EQ(run.err, "brindle: " + c.message + "\nTry '" + c.help + "'.\n");
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{});
}

// Each option of each command, mistyped as people do (two letters swapped, a letter left out, a
// longer or shorter word), is offered back.
TEST_F(HostTest, EveryMistypedOptionOfEveryCommandIsOfferedBack)
{
    // Blank lines are kept as empty strings, because the scan for the command list relies on them
    // to see where a section ends.
    auto lines = [](const std::string& text)
    {
        std::vector<std::string> found;
        for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            found.push_back(text.substr(start, end - start));
        return found;
    };
    std::vector<std::string> commands;
    bool inCommands = false;
    for (const std::string& line : lines(RunBrindle({"--help"}).out))
    {
        // The heading switches collecting on and a blank line switches it off; neither is itself
        // collected.
        if (line == "Commands:" || line.empty())
            inCommands = line == "Commands:";
        else if (inCommands)
            commands.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
    // Stops the test if the overview's layout changes and the scan finds too little, since the
    // loops below would otherwise pass without trying anything.
    ASSERT_GE(commands.size(), 16u);

    size_t tried = 0;
    for (const std::string& command : commands)
    {
        for (const std::string& line : lines(RunBrindle({command, "--help"}).out))
        {
            if (!line.starts_with("  --"))
                continue;
            // Cuts the option out between the indent and the next blank: "  --module PATH" has
            // that blank at 10, and 10 - 2 = 8 characters give "--module".
            const std::string option = line.substr(2, line.find(' ', 2) - 2);
            const std::string name = option.substr(2);
            // For "--module" these are "--modules" and "--modulx"; the swap of the second and
            // third letters below adds "--mdoule".
            std::vector<std::string> mistakes = {option + "s", "--" + name.substr(0, name.size() - 1) + "x"};
            // A two-letter name such as "id" has no third letter to swap, and substr(3) would
            // throw on it.
            if (name.size() >= 3)
                mistakes.push_back("--" + name.substr(0, 1) + name.substr(2, 1) + name.substr(1, 1) +
                                   name.substr(3));
            for (const std::string& mistake : mistakes)
            {
                SCOPED_TRACE(command + " " + mistake);
                // No operands are given, so this also requires the unknown option to be reported
                // ahead of any missing operand.
                ProgramRun run = RunBrindle({command, mistake});
                EXPECT_EQ(run.exitStatus, 2);
                const size_t hint = run.err.find("; did you mean ");
                ASSERT_NE(hint, std::string::npos) << run.err;
                // Searched from the hint onwards, because the message quotes the mistake first and
                // "--modules" already contains "--module".
                EXPECT_NE(run.err.find(option, hint), std::string::npos) << run.err;
                ++tried;
            }
        }
    }
    // Guards against help whose option lines no longer start with two blanks and "--", which would
    // leave nothing tried.
    EXPECT_GT(tried, 100u);
    // Words that begin with the option, or that it begins with.
    for (const auto& [arguments, offered] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"publish", "a", "--output", "b"}, "--out"},
             {{"serve", "a", "--verb"}, "--verbose"},
             {{"new", "a", "--language", "de"}, "--lang"},
             {{"preview", "a", "--output", "b.png"}, "--out"}})
    {
        ProgramRun run = RunBrindle(arguments);
        // Only the first line is compared, leaving out the "Try" line. In each row the command is
        // argument 0 and the mistyped option is argument 2.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "brindle: unknown option '" + arguments[2] +
                                                             "' for '" + arguments[0] + "'; did you mean " +
                                                             offered + "?");
    }
}
