/*
 * Checks how ParseCommandLine sorts words into a command, its options and its operands, and what
 * it says when they don't fit. A small command table stands in place of the program's own, so the
 * expected messages depend on these two entries and the options the parser knows by itself, such
 * as --module and --help. Accepted lines are inspected through Parse; refused ones go through
 * ErrorOf, which turns the exception into one comparable string.
 */
#include "host/commands/line/CommandLine.h"
#include "host/base/HostError.h"

#include <gtest/gtest.h>

namespace
{
// The closing numbers are the fewest and most operands: set takes 2 to 5, so a sixth is refused.
// An option with an empty value name, like dry, is a flag and takes no value.
const CommandInfo kCommands[] = {
    {"set", "DOC NAME=VALUE...", "", "", {{"listing", "ID", ""}, {"dry", "", ""}}, 2, 5},
    {"show", "DOC", "", "", {}, 1, 1},
};

CommandLine Parse(const std::vector<std::string>& words)
{
    return ParseCommandLine(words, kCommands);
}

// The message, and after "|" the command whose help the hint points to.
std::string ErrorOf(const std::vector<std::string>& words)
{
    try
    {
        Parse(words);
    }
    catch (const UsageError& fault)
    {
        // The parentheses build a std::string first; without them two character pointers would be
        // added, which does not compile.
        return fault.what() + ("|" + fault.Command());
    }
    return "(accepted)";
}
} // namespace

TEST(CommandLineTest, OptionsTakeTheirValueEitherWayAndMayPrecedeOrFollowOperands)
{
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"set", "--listing", "b", "doc", "x=1"},
          {"set", "doc", "--listing=b", "x=1"},
          {"--module", "m.so", "set", "doc", "x=1", "--listing", "b"}})
    {
        CommandLine line = Parse(words);
        EXPECT_EQ(line.command->name, "set");
        EXPECT_EQ(line.operands, (std::vector<std::string>{"doc", "x=1"}));
        EXPECT_EQ(line.Value("listing"), "b");
    }
    // Only the first "=" of an option separates its value, and "--listing=" counts as given with
    // an empty value. Operands such as "b==" are kept whole.
    CommandLine line = Parse({"--module=m.so", "set", "doc", "a=-1", "--dry", "b==", "--listing="});
    EXPECT_EQ(line.Value("module"), "m.so");
    EXPECT_TRUE(line.Has("dry"));
    EXPECT_EQ(line.Value("listing"), "");
    // Words with one dash are operands: negative numbers stay usable.
    EXPECT_EQ(line.operands, (std::vector<std::string>{"doc", "a=-1", "b=="}));
}

TEST(CommandLineTest, HelpSkipsTheOperandCount)
{
    CommandLine line = Parse({"set", "--help"});
    EXPECT_TRUE(line.help);
    EXPECT_EQ(line.command->name, "set");
    EXPECT_EQ(Parse({"--help"}).command, nullptr);
}

// An option of one command is unknown before the command's name, as the "--listing" that precedes
// "set" shows, whereas --module is accepted there. Faults found before a command is known leave
// nothing after the "|".
TEST(CommandLineTest, FaultsAreNamed)
{
    struct Case
    {
        std::vector<std::string> words;
        std::string message;
    } cases[] = {
        {{}, "no command given|"},
        {{"sett", "doc"}, "unknown command 'sett'; did you mean set?|"},
        {{"frob", "doc"}, "unknown command 'frob'|"},
        {{"show", "doc", "--listing", "a"}, "unknown option '--listing' for 'show'|show"},
        {{"set", "doc", "--lisitng", "a"},
         "unknown option '--lisitng' for 'set'; did you mean --listing?|set"},
        {{"--listing", "a", "set", "doc", "x=1"}, "unknown option '--listing'|"},
        {{"set", "doc", "x=1", "--listing"}, "option '--listing' needs a value (ID)|set"},
        {{"set", "doc", "x=1", "--dry=1"}, "option '--dry' takes no value|set"},
        {{"set", "doc", "x=1", "--dry", "--dry"}, "option '--dry' given twice|set"},
        {{"set", "doc"}, "missing operands; usage: brindle set DOC NAME=VALUE...|set"},
        {{"show", "a", "b"}, "unexpected operand 'b'; usage: brindle show DOC|show"},
        {{"set", "d", "1", "2", "3", "4", "5"},
         "unexpected operand '5'; usage: brindle set DOC NAME=VALUE...|set"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.words), c.message);
}
