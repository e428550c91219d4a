// brindle studio: the studio's windows are a library of their own beside the command, loaded only for
// this command, so that the others start without the window toolkit.
#include "Commands.h"
#include "HostError.h"
#include "HostFolders.h"

#include <dlfcn.h>

void RunStudio(const CommandLine& line)
{
    const std::string path = CommandFolder() + "/" BRINDLE_STUDIO_LIBRARY;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw HostError("cannot load the studio: " + std::string(dlerror()));
    using RunStudioWindow = void (*)(const CommandLine&);
    auto run = reinterpret_cast<RunStudioWindow>(dlsym(library, "BrindleRunStudio"));
    if (!run)
        throw HostError("cannot load the studio: " + std::string(dlerror()));
    // The library stays loaded: the window toolkit cannot be unloaded.
    run(line);
}
