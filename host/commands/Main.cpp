// brindle: the host command. Keeps a page document and drives the Brindle module's objects.
#include "Commands.h"
#include "host/base/HostError.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// Each line of the message with the command's name before it, as a message of several faults has
// one a line.
void PrintFault(const char* message)
{
    std::string_view text = message;
    do
    {
        const size_t end = std::min(text.find('\n'), text.size());
        std::fprintf(stderr, "brindle: %.*s\n", static_cast<int>(end), text.data());
        text.remove_prefix(std::min(end + 1, text.size()));
    } while (!text.empty());
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> words(argv + 1, argv + argc);
    std::string command; // once the line is read: the command it names, for the hint to its help
    try
    {
        if (!words.empty() && words[0] == "__complete")
            return RunCompletion(std::span(words).subspan(1));
        CommandLine line = ParseCommandLine(words, CommandTable());
        if (line.command)
            command = line.command->name;
        if (line.help)
        {
            PrintHelp(stdout, line.command);
            return 0;
        }
        if (line.version)
        {
            std::printf("brindle %s\n", BRINDLE_VERSION);
            return 0;
        }
        RunCommand(line);
        return 0;
    }
    catch (const UsageError& fault)
    {
        if (!fault.Command().empty())
            command = fault.Command();
        PrintFault(fault.what());
        std::fprintf(stderr, "Try 'brindle %s%s--help'.\n", command.c_str(), command.empty() ? "" : " ");
        return fault.ExitStatus();
    }
    catch (const HostError& fault)
    {
        PrintFault(fault.what());
        return fault.ExitStatus();
    }
    catch (const std::exception& fault)
    {
        PrintFault(fault.what());
        return kExitFailure;
    }
}
