// brindle: the host command. Keeps a page document and drives the Brindle module's objects.
#include "Commands.h"
#include "HostError.h"

#include <cstdio>
#include <string>
#include <vector>

// Parses the words, then prints help, prints the version or runs the command, and turns what is
// thrown into a message and an exit status. UsageError is caught before HostError, its base class,
// or its hint would never be printed.
int main(int argc, char** argv)
{
    std::vector<std::string> words(argv + 1, argv + argc);
    try
    {
        // Parsing stands inside the try so that a fault in the words is reported below too.
        CommandLine line = ParseCommandLine(words, CommandTable());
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
        std::fprintf(stderr, "brindle: %s\nTry 'brindle --help'.\n", fault.what());
        return fault.ExitStatus();
    }
    catch (const HostError& fault)
    {
        std::fprintf(stderr, "brindle: %s\n", fault.what());
        return fault.ExitStatus();
    }
    catch (const std::exception& fault)
    {
        std::fprintf(stderr, "brindle: %s\n", fault.what());
        return kExitFailure;
    }
}
