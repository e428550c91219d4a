// brindle studio: the studio's windows are a library beside the command.
#include "CommandLibraries.h"
#include "Commands.h"

void RunStudio(const CommandLine& line)
{
    using Run = void(const HostOptions&, const std::optional<std::string>&);
    std::optional<std::string> path;
    if (!line.operands.empty())
        path = line.operands[0];
    CommandLibraryFunction<Run>(kStudioLibrary, "BrindleRunStudio")(HostOptionsOf(line), path);
}
