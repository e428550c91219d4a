/*
 * Turns the words of the command line into a CommandLine or throws UsageError. ParseCommandLine
 * walks the words once, left to right: the first word that is neither an option nor an option's
 * value picks the command, and later ones become its operands. Options are looked up in the global
 * table first, then in the chosen command's own. Operand counts are checked only after the walk.
 * The chosen command is a pointer into the caller's table, so that table must outlive the result.
 */
#include "CommandLine.h"

#include "HostError.h"

#include <algorithm>

namespace
{
constexpr OptionInfo kGlobalOptions[] = {
    {"module", "PATH", "the module file to load (default: Brindle.tqx64 beside this command)"},
    {"font-library", "DIR", "the font library folder (default: fontlibrary beside this command)"},
    {"fontawesome", "DIR", "the Font Awesome folder (default: fontawesome beside this command)"},
    {"help", "", "show this help"},
    {"version", "", "print the version of this command"},
};

const OptionInfo* FindOption(std::span<const OptionInfo> options, std::string_view name)
{
    auto found =
        std::find_if(options.begin(), options.end(), [&](const OptionInfo& o) { return o.name == name; });
    return found == options.end() ? nullptr : &*found;
}

const CommandInfo* FindCommand(std::span<const CommandInfo> commands, std::string_view name)
{
    auto found =
        std::find_if(commands.begin(), commands.end(), [&](const CommandInfo& c) { return c.name == name; });
    return found == commands.end() ? nullptr : &*found;
}

std::string Usage(const CommandInfo& command)
{
    return "usage: brindle " + std::string(command.name) + " " + std::string(command.operands);
}
} // namespace

std::optional<std::string> CommandLine::Value(std::string_view option) const
{
    // An option given with an empty value, such as --id=, is found here and yields an empty
    // string, so a caller's value_or fallback applies only when the option is absent.
    auto found = options.find(option);
    if (found == options.end())
        return std::nullopt;
    return found->second;
}

std::span<const OptionInfo> GlobalOptions()
{
    return kGlobalOptions;
}

CommandLine ParseCommandLine(std::span<const std::string> words, std::span<const CommandInfo> commands)
{
    CommandLine line;
    for (size_t i = 0; i < words.size(); ++i)
    {
        const std::string& word = words[i];
        if (!word.starts_with("--"))
        {
            if (line.command)
                line.operands.push_back(word);
            else if (!(line.command = FindCommand(commands, word)))
                throw UsageError("unknown command '" + word + "'");
            continue;
        }

        size_t equals = word.find('=');
        // For --id=a=b the first '=' is at 4, so the name is the 2 characters from position 2,
        // "id", and the value below becomes "a=b".
        std::string name = word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const OptionInfo* option = FindOption(kGlobalOptions, name);
        // A command's own options are known only once its word has been read, so they must follow
        // it; global options may stand anywhere.
        if (!option && line.command)
            option = FindOption(line.command->options, name);
        if (!option)
            throw UsageError(
                "unknown option '--" + name + "'" +
                (line.command ? " for '" + std::string(line.command->name) + "'" : std::string()));
        if (line.options.contains(name))
            throw UsageError("option '--" + name + "' given twice");

        // Without '=', the next word is taken as the value whatever it begins with, so
        // --breakpoint -1 works; stepping i keeps that word from being read again as an operand.
        std::string value;
        if (option->valueName.empty())
        {
            if (equals != std::string::npos)
                throw UsageError("option '--" + name + "' takes no value");
        }
        else if (equals != std::string::npos)
            value = word.substr(equals + 1);
        else if (i + 1 < words.size())
            value = words[++i];
        else
            throw UsageError("option '--" + name + "' needs a value (" + std::string(option->valueName) +
                             ")");
        line.options.emplace(name, value);
    }

    // Help and version return before the command and operand checks, so command may be null in
    // such a result.
    line.help = line.Has("help");
    line.version = line.Has("version");
    if (line.help || line.version)
        return line;
    if (!line.command)
        throw UsageError("no command given");
    if (line.operands.size() < line.command->minOperands)
        throw UsageError("missing operands; " + Usage(*line.command));
    if (line.operands.size() > line.command->maxOperands)
        throw UsageError("unexpected operand '" + line.operands[line.command->maxOperands] + "'; " +
                         Usage(*line.command));
    return line;
}
