// brindle studio: the studio's windows are a library beside the command.
#include "CommandLibraries.h"
#include "Commands.h"

void RunStudio(const CommandLine& line)
{
    CommandLibraryFunction<void(const CommandLine&)>(kStudioLibrary, "BrindleRunStudio")(line);
}
