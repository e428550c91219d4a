// The help texts, built from the command table.
#include "Commands.h"
#include "host/listing/SettingNames.h"

#include <string>

namespace
{
// Prints one line per option: two spaces, the name with its value name if it takes one, padded to
// 20 columns, then the help. A longer left part is not cut; it only pushes its help further right.
void PrintOptions(std::FILE* out, std::span<const OptionInfo> options)
{
    for (const OptionInfo& option : options)
    {
        std::string left = "--";
        left += option.name;
        if (!option.valueName.empty())
        {
            left += ' ';
            left += option.valueName;
        }
        // The help goes out by its length, so it needs no terminating null.
        std::fprintf(out, "  %-20s %.*s\n", left.c_str(), static_cast<int>(option.help.size()),
                     option.help.data());
    }
}

// Goes through g_Settings once, printing each setting and gathering on the way the names kept per
// breakpoint, which the closing paragraph lists.
void PrintSettingNames(std::FILE* out)
{
    std::fprintf(out, "\nSettings (NAME: its values; its default):\n");
    std::string perBreakpoint;
    for (const SettingInfo& setting : g_Settings)
    {
        std::string text = DescribeSettingForm(setting) + "; default " + FormatSettingDefault(setting) +
                           (IsInternalSetting(setting) ? " (stored only; 'show' leaves it out)" : "");
        std::fprintf(out, "  %-20.*s %s\n", static_cast<int>(setting.hostName.size()),
                     setting.hostName.data(), text.c_str());
        // The first name gets no separator, so the list reads "a, b, c" without a stray comma.
        if (IsKeptPerBreakpoint(setting))
            perBreakpoint += (perBreakpoint.empty() ? "" : ", ") + std::string(setting.hostName);
    }
    // Written apart from the loop, as it belongs to the whole page and not to one listing.
    std::fprintf(out, "  %-20s %s\n", kPageCacheSetting.c_str(),
                 "on or off; default on (the whole page's: it keeps its walks)");
    std::fprintf(out,
                 "\nA listing made by 'new', 'add' or the studio's Add starts with these defaults, but for\n"
                 "folder-color and file-color: darkened (lightened on a dark background) until they pass\n"
                 "the contrast check 'publish' makes.\n");
    std::fprintf(out,
                 "\nKept per breakpoint of the page (set --breakpoint N):\n  %s.\n"
                 "Every other setting belongs to the base layout, whatever the breakpoint.\n",
                 perBreakpoint.c_str());
}
} // namespace

// Prints the general help when command is null, otherwise the help of that one command, to the
// stream the caller chose.
void PrintHelp(std::FILE* out, const CommandInfo* command)
{
    if (!command)
    {
        std::fprintf(out,
                     "Usage: brindle COMMAND [OPTIONS]\n\n"
                     "Keeps a page of Brindle folder listings in a page document and drives the Brindle\n"
                     "module to edit, show and publish it.\n\nCommands:\n");
        // The loop's command hides the parameter of the same name, which is null in this branch.
        for (const CommandInfo& command : CommandTable())
            std::fprintf(out, "  %-10.*s %.*s\n", static_cast<int>(command.name.size()), command.name.data(),
                         static_cast<int>(command.summary.size()), command.summary.data());
        std::fprintf(out, "\nOptions for every command:\n");
        PrintOptions(out, GlobalOptions());
        std::fprintf(out, "\nRun 'brindle COMMAND --help' for the operands and options of a command;\n"
                          "the manual, 'man brindle', has them all with examples and the files used.\n");
        // The code below dereferences command, so the null case must end here.
        return;
    }
    std::fprintf(out, "Usage: brindle %.*s %.*s\n\n%.*s\n\nOptions:\n",
                 static_cast<int>(command->name.size()), command->name.data(),
                 static_cast<int>(command->operands.size()), command->operands.data(),
                 static_cast<int>(command->description.size()), command->description.data());
    // The command's own options come first, then those that hold for every command.
    PrintOptions(out, command->options);
    PrintOptions(out, GlobalOptions());
    // Only these two commands get the table of settings after their options.
    if (command->name == "set" || command->name == "show")
        PrintSettingNames(out);
}
