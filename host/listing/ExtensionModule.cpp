/*
 * Loads a module and binds its exports to pointers, all or nothing: once constructed, none of them
 * is null, and they stay callable until the destructor unloads the module.
 */
#include "ExtensionModule.h"

#include "host/base/HostError.h"
#include "host/base/InstallFolders.h"

#include <dlfcn.h>
#include <sys/stat.h>

ExtensionModule::ExtensionModule(const std::string& path)
{
    struct stat file = {};
    if (stat(path.c_str(), &file) != 0)
        throw HostError("module file not found: " + path);
    // RTLD_NOW makes an unresolved function fail here instead of at its first call.
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        throw HostError("cannot load the module " + path + ": " + dlerror());

    std::string missing;
// Names and types cannot be put in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define BRINDLE_RESOLVE_EXPORT(name, result, parameters)                                                     \
    name = reinterpret_cast<result(*) parameters>(dlsym(m_handle, #name));                                   \
    if (!name)                                                                                               \
        missing += (missing.empty() ? "" : ", ") + std::string(#name);
    BRINDLE_EXPORTS(BRINDLE_RESOLVE_EXPORT)
#undef BRINDLE_RESOLVE_EXPORT
    // NOLINTEND(bugprone-macro-parentheses)
    members = ResolveExportedMembers(m_handle, missing);
    // Names are gathered first so that one message lists everything lacking. The handle is closed
    // by hand because a constructor that throws does not run its own destructor.
    if (!missing.empty())
    {
        dlclose(m_handle);
        throw HostError("the module " + path + " does not export " + missing);
    }
}

ExtensionModule::~ExtensionModule()
{
    dlclose(m_handle);
}

std::string ExtensionModule::DefaultPath()
{
    return ModuleFolder() + "/Brindle.tqx64";
}
