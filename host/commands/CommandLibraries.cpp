#include "CommandLibraries.h"

#include "host/base/HostError.h"
#include "host/base/InstallFolders.h"

#include <dlfcn.h>

#include <string>

void* CommandLibraryEntry(const char* library, const char* entry)
{
    const std::string path = ModuleFolder() + "/" + library;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw HostError(std::string("cannot load ") + library + ": " + dlerror());
    void* function = dlsym(handle, entry);
    if (!function)
        throw HostError(std::string("cannot load ") + library + ": " + dlerror());
    return function;
}
