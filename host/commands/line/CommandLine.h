// The command line: a command word, its operands and its options, checked against the
// command's own table of options.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct OptionInfo
{
    std::string_view name;      // without the leading "--"
    std::string_view valueName; // empty for an option without a value
    std::string_view help;
};

struct CommandLine;

struct CommandInfo
{
    std::string_view name;
    std::string_view operands; // as shown in the usage line, e.g. "DOC --id ID"
    std::string_view summary;
    std::string_view description;
    std::vector<OptionInfo> options;
    size_t minOperands;
    size_t maxOperands;
    void (*run)(const CommandLine& line) = nullptr; // throws HostError or UsageError when it fails
};

struct CommandLine
{
    const CommandInfo* command = nullptr; // null when no command word was given
    std::vector<std::string> operands;
    std::map<std::string, std::string, std::less<>> options;
    bool help = false;
    bool version = false;

    bool Has(std::string_view option) const { return options.contains(option); }
    std::optional<std::string> Value(std::string_view option) const;
};

// Options every command takes (the host's environment), and --help.
std::span<const OptionInfo> GlobalOptions();

// Null for a name the table does not hold.
const CommandInfo* FindCommand(std::span<const CommandInfo> commands, std::string_view name);
// The option named (without "--") among the global options and, when given, the command's own;
// null for none.
const OptionInfo* FindOption(const CommandInfo* command, std::string_view name);
// "--NAME" for each global option and each of the command's own, when given.
std::vector<std::string> OptionNames(const CommandInfo* command);

// Options take their value as the next word or after "=" ("--id x", "--id=x"). Options may
// stand before or after the command word. Throws UsageError for an unknown command or
// option, a missing value, an option given twice or a wrong number of operands (the count
// is not checked when --help or --version is given).
CommandLine ParseCommandLine(std::span<const std::string> words, std::span<const CommandInfo> commands);
