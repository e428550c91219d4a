// brindle __complete WORD...: what fits the last word of a command line, for the shell's
// completion. The shell's script asks the command itself, so commands, options, setting names and
// their values, listing identifiers, breakpoints and icon fonts never drift from what it takes.
#include "Commands.h"

#include "host/document/DocumentFile.h"
#include "host/listing/HostedListing.h"
#include "host/listing/IconFontList.h"
#include "host/listing/SettingNames.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{
// What the shell is to offer: file names, folder names, or the words that follow.
enum class Offer
{
    Words,
    Files,
    Folders,
};

struct Completion
{
    Offer offer = Offer::Words;
    std::vector<std::string> words;
};

// The line before the word being completed, read as the command line reads it, but never failing:
// a word it cannot place is passed over.
struct ReadLine
{
    const CommandInfo* command = nullptr;
    std::vector<std::string> operands;
    CommandLine options; // its options alone, for the host's and --listing's values
};

ReadLine Read(std::span<const std::string> words)
{
    ReadLine line;
    for (size_t i = 0; i < words.size(); ++i)
    {
        const std::string& word = words[i];
        if (!word.starts_with("--"))
        {
            if (line.command)
                line.operands.push_back(word);
            else
                line.command = FindCommand(CommandTable(), word);
            continue;
        }
        const size_t equals = word.find('=');
        const std::string name = word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const OptionInfo* option = FindOption(line.command, name);
        if (!option || option->valueName.empty())
            continue;
        if (equals != std::string::npos)
            line.options.options[name] = word.substr(equals + 1);
        else if (i + 1 < words.size())
            line.options.options[name] = words[++i];
    }
    return line;
}

std::vector<std::string> IconFonts(const ReadLine& line)
{
    Host host(HostOptionsOf(line.options));
    std::unique_ptr<HostedListing> listing = host.Open(kDefaultListingId, nullptr, "");
    return IconFontNames(listing->Object().m_strFontLibraryFolder);
}

// The document the line names first; nothing to offer from it when it cannot be read.
std::optional<PageDocument> Document(const ReadLine& line)
{
    if (line.operands.empty())
        return std::nullopt;
    try
    {
        return LoadPageDocument(line.operands[0]);
    }
    catch (const HostError&)
    {
        return std::nullopt;
    }
}

std::vector<std::string> Breakpoints(const ReadLine& line, bool withBaseLayout)
{
    std::vector<std::string> indices;
    if (withBaseLayout)
        indices.push_back(std::to_string(kBaseLayout));
    if (std::optional<PageDocument> document = Document(line))
        for (const PageBreakpoint& breakpoint : document->breakpoints)
            indices.push_back(std::to_string(breakpoint.index));
    return indices;
}

Completion OptionValue(const ReadLine& line, const OptionInfo& option)
{
    if (option.valueName == "DIR")
        return {Offer::Folders, {}};
    if (option.valueName == "PATH" || option.valueName.ends_with(".png"))
        return {Offer::Files, {}};
    if (option.name == "listing")
    {
        std::vector<std::string> ids;
        if (std::optional<PageDocument> document = Document(line))
            for (const PageListing& listing : document->listings)
                ids.push_back(listing.id);
        return {Offer::Words, ids};
    }
    if (option.name == "breakpoint")
        return {Offer::Words, Breakpoints(line, true)};
    return {};
}

// After "set DOC": the setting names (the page's own last), or after NAME= the values that have names.
std::vector<std::string> SettingWords(const ReadLine& line, const std::string& word)
{
    std::vector<std::string> words;
    const size_t equals = word.find('=');
    if (equals == std::string::npos)
    {
        for (const SettingInfo& setting : g_Settings)
            if (!IsInternalSetting(setting))
                words.push_back(std::string(setting.hostName) + "=");
        words.push_back(kPageCacheSetting + "=");
        return words;
    }
    const std::string name = word.substr(0, equals);
    if (name == kPageCacheSetting)
        return {name + "=on", name + "=off"};
    const SettingInfo* setting = FindSetting(name);
    if (!setting)
        return words;
    if (setting->kind == SettingKind::Code || setting->kind == SettingKind::Colour)
        words = NamedSettingValues(*setting);
    else if (setting->kind == SettingKind::Flag)
        words = {"0", "1"};
    else if (setting->hostName == "icon-font")
        words = IconFonts(line);
    for (std::string& value : words)
        value = name + "=" + value;
    return words;
}

Completion Complete(std::span<const std::string> before, const std::string& word)
{
    const ReadLine line = Read(before);
    // The value of an option: the word after it, or after its "=".
    if (!before.empty() && before.back().starts_with("--") && before.back().find('=') == std::string::npos)
        if (const OptionInfo* option = FindOption(line.command, before.back().substr(2));
            option && !option->valueName.empty())
            return OptionValue(line, *option);
    if (word.starts_with("--"))
    {
        if (const size_t equals = word.find('='); equals != std::string::npos)
        {
            const OptionInfo* option = FindOption(line.command, word.substr(2, equals - 2));
            Completion value = option ? OptionValue(line, *option) : Completion{};
            for (std::string& each : value.words)
                each = word.substr(0, equals + 1) + each;
            return value;
        }
        return {Offer::Words, OptionNames(line.command)};
    }
    if (!line.command)
    {
        std::vector<std::string> names;
        for (const CommandInfo& command : CommandTable())
            names.emplace_back(command.name);
        return {Offer::Words, names};
    }
    const std::string_view command = line.command->name;
    const size_t operand = line.operands.size();
    if (command == "output" && operand == 1)
        return {Offer::Words, OutputKinds()};
    if (command == "output" && operand == 2 && OutputKindTakesBreakpoint(line.operands[1]))
        return {Offer::Words, Breakpoints(line, false)};
    if (command == "icons" && operand == 0)
        return {Offer::Words, IconFonts(line)};
    if (command == "set" && operand >= 1)
        return {Offer::Words, SettingWords(line, word)};
    if (operand >= line.command->maxOperands)
        return {};
    return {Offer::Files, {}};
}
} // namespace

int RunCompletion(std::span<const std::string> words)
{
    if (words.empty())
        return 0;
    const std::string& word = words.back();
    Completion completion;
    try
    {
        completion = Complete(words.first(words.size() - 1), word);
    }
    catch (const HostError&)
    {
        // A module or font library that cannot be read offers nothing; the command says why.
    }
    std::puts(completion.offer == Offer::Files     ? "files"
              : completion.offer == Offer::Folders ? "folders"
                                                   : "words");
    // One a line: a word holding a line break (a font folder may) cannot be offered.
    for (const std::string& each : completion.words)
        if (each.starts_with(word) && each.find_first_of("\r\n") == std::string::npos)
            std::puts(each.c_str());
    return 0;
}
