/*
 * Turns the words of a command line into a CommandLine, checked against the caller's table of
 * commands and the global options here. ParseCommandLine goes through the words once from left to
 * right: the first word without "--" picks the command, later ones become operands, and each
 * option is looked up with the command known so far. Operands are counted only after that pass.
 * Faults leave through Fail as UsageError, with suggestions for a misspelt name. The result points
 * into the caller's table of commands, which must outlive it.
 */
#include "CommandLine.h"

#include "host/base/ClosestNames.h"
#include "host/base/HostError.h"

#include <algorithm>

namespace
{
// ParseCommandLine asks for "help" and "version" by these names, so renaming one here needs the
// same change there.
constexpr OptionInfo kGlobalOptions[] = {
    {"module", "PATH",
     "the module file to load (default: Brindle.tqx64 in ../lib/brindle or beside this command)"},
    {"font-library", "DIR", "the font library folder (default: fontlibrary beside the default module)"},
    {"fontawesome", "DIR", "the Font Awesome folder (default: fontawesome beside the default module)"},
    {"help", "", "show this help"},
    {"version", "", "print the version of this command"},
};

const OptionInfo* FindIn(std::span<const OptionInfo> options, std::string_view name)
{
    auto found =
        std::find_if(options.begin(), options.end(), [&](const OptionInfo& o) { return o.name == name; });
    // The pointer leads into the table itself, so it is good only as long as the table lives.
    return found == options.end() ? nullptr : &*found;
}

std::vector<std::string> CommandNames(std::span<const CommandInfo> commands)
{
    std::vector<std::string> names;
    for (const CommandInfo& command : commands)
        names.emplace_back(command.name);
    return names;
}

// The nearest options by spelling; else those the given name begins with or is the beginning of
// ("--output" for --out, "--verb" for --verbose), which spelling alone finds too far off.
std::string SuggestOption(const std::string& given, const std::vector<std::string>& names)
{
    if (std::string hint = DidYouMean(given, names); !hint.empty())
        return hint;
    std::vector<std::string> related;
    for (const std::string& name : names)
    {
        // The given name may be the longer or the shorter one: for "--output" the shorter is the
        // known "--out", for "--verb" it is the given name itself.
        const std::string& shorter = name.size() < given.size() ? name : given;
        const std::string& longer = name.size() < given.size() ? given : name;
        // "--" and at least three letters, so that "--v" offers nothing of its own accord.
        if (shorter.size() >= 5 && longer.starts_with(shorter))
            related.push_back(name);
    }
    // Worded to be appended directly to an error message; empty when nothing is related.
    return related.empty() ? std::string() : "; did you mean " + JoinAlternatives(related) + "?";
}

// The hint after the message points to the help of the command when the line names it by now.
[[noreturn]] void Fail(const CommandLine& line, const std::string& message)
{
    throw UsageError(message, line.command ? std::string(line.command->name) : std::string());
}

std::string Usage(const CommandInfo& command)
{
    return "usage: brindle " + std::string(command.name) + " " + std::string(command.operands);
}
} // namespace

std::optional<std::string> CommandLine::Value(std::string_view option) const
{
    // The map's transparent std::less<> lets a string_view be looked up without building a string.
    auto found = options.find(option);
    if (found == options.end())
        return std::nullopt;
    // An option that takes no value yields an empty string here, not nullopt, which is kept for an
    // option not given.
    return found->second;
}

std::span<const OptionInfo> GlobalOptions()
{
    return kGlobalOptions;
}

const CommandInfo* FindCommand(std::span<const CommandInfo> commands, std::string_view name)
{
    auto found =
        std::find_if(commands.begin(), commands.end(), [&](const CommandInfo& c) { return c.name == name; });
    return found == commands.end() ? nullptr : &*found;
}

const OptionInfo* FindOption(const CommandInfo* command, std::string_view name)
{
    // Global options come first, so a command's own option of the same name would never be found.
    // Without a command only the global ones are known.
    const OptionInfo* option = FindIn(kGlobalOptions, name);
    return option || !command ? option : FindIn(command->options, name);
}

std::vector<std::string> OptionNames(const CommandInfo* command)
{
    // The dashes are included because SuggestOption compares whole words, and its least length
    // counts them.
    std::vector<std::string> names;
    for (const OptionInfo& option : kGlobalOptions)
        names.push_back("--" + std::string(option.name));
    if (command)
        for (const OptionInfo& option : command->options)
            names.push_back("--" + std::string(option.name));
    return names;
}

CommandLine ParseCommandLine(std::span<const std::string> words, std::span<const CommandInfo> commands)
{
    CommandLine line;
    for (size_t i = 0; i < words.size(); ++i)
    {
        const std::string& word = words[i];
        // A word with a single dash, such as "-v", is no option here: it is taken as the command
        // or an operand.
        if (!word.starts_with("--"))
        {
            if (line.command)
                line.operands.push_back(word);
            else if (!(line.command = FindCommand(commands, word)))
                Fail(line, "unknown command '" + word + "'" + DidYouMean(word, CommandNames(commands)));
            continue;
        }

        // For "--id=x" the "=" is at 4, so the name is the 2 characters from position 2. Only the
        // first "=" divides; later ones belong to the value. The subtraction cannot wrap, as the
        // word begins with "--".
        size_t equals = word.find('=');
        std::string name = word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        // Before the command word line.command is still null, so only global options are
        // recognised there.
        const OptionInfo* option = FindOption(line.command, name);
        if (!option)
            Fail(line, "unknown option '--" + name + "'" +
                           (line.command ? " for '" + std::string(line.command->name) + "'" : std::string()) +
                           SuggestOption("--" + name, OptionNames(line.command)));
        if (line.options.contains(name))
            Fail(line, "option '--" + name + "' given twice");

        // A value after "=" may be empty, as in "--id=". Otherwise the next word is taken whatever
        // it looks like, even one beginning with "--", and ++i keeps the loop from reading it
        // again.
        std::string value;
        if (option->valueName.empty())
        {
            if (equals != std::string::npos)
                Fail(line, "option '--" + name + "' takes no value");
        }
        else if (equals != std::string::npos)
            value = word.substr(equals + 1);
        else if (i + 1 < words.size())
            value = words[++i];
        else
            Fail(line, "option '--" + name + "' needs a value (" + std::string(option->valueName) + ")");
        line.options.emplace(name, value);
    }

    // Set after the loop, so an unknown word or a repeated option is reported even when --help is
    // given.
    line.help = line.Has("help");
    line.version = line.Has("version");
    // The command may still be null in a line returned here.
    if (line.help || line.version)
        return line;
    if (!line.command)
        Fail(line, "no command given");
    if (line.operands.size() < line.command->minOperands)
        Fail(line, "missing operands; " + Usage(*line.command));
    // The count is above the maximum, so this index exists and names the first operand too many:
    // with a maximum of 1 and operands "a b", it is "b".
    if (line.operands.size() > line.command->maxOperands)
        Fail(line, "unexpected operand '" + line.operands[line.command->maxOperands] + "'; " +
                       Usage(*line.command));
    return line;
}
