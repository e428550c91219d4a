/*
 * Loads the built module with dlopen and fills one function pointer per entry of BRINDLE_EXPORTS,
 * so that calls go through the module's own exports; the destructor unloads it, after which those
 * pointers must not be called.
 */
#include "LoadedModule.h"

#include <dlfcn.h>
#include <stdexcept>

std::string LoadedModule::Path()
{
    return std::string(BRINDLE_BINARY_DIR) + "/bin/Brindle.tqx64";
}

LoadedModule::LoadedModule()
{
    m_handle = dlopen(Path().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        throw std::runtime_error(std::string("cannot load the module: ") + dlerror());
// #name makes the member's name also the symbol looked up, so the two must match exactly.
#define BRINDLE_RESOLVE_EXPORT(name, result, parameters)                                                     \
    name = reinterpret_cast<result(*) parameters>(dlsym(m_handle, #name));                                   \
    if (!name)                                                                                               \
        throw std::runtime_error("the module does not export " #name);
    BRINDLE_EXPORTS(BRINDLE_RESOLVE_EXPORT)
#undef BRINDLE_RESOLVE_EXPORT
}

LoadedModule::~LoadedModule()
{
    if (m_handle)
        dlclose(m_handle);
}
