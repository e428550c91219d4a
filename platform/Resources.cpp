#include "Resources.h"

#include <algorithm>
#include <dlfcn.h>
#include <vector>

namespace
{
std::vector<AFX_EXTENSION_MODULE*>& Chain()
{
    static std::vector<AFX_EXTENSION_MODULE*> chain;
    return chain;
}
} // namespace

void DeleteObject(HBITMAP bitmap) { delete bitmap; }

bool AfxInitExtensionModule(AFX_EXTENSION_MODULE& module, HINSTANCE instance)
{
    if (!instance)
        return false;
    module.hModule = instance;
    module.hResource = instance;
    module.bInitialized = true;
    return true;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module)
{
    module.bInitialized = false;
    module.hModule = nullptr;
    module.hResource = nullptr;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& module) : m_module(module) { Chain().push_back(&module); }

CDynLinkLibrary::~CDynLinkLibrary() { std::erase(Chain(), &m_module); }

HBITMAP LoadBitmapResource(UINT id)
{
    for (AFX_EXTENSION_MODULE* module : Chain())
    {
        auto found = module->bitmaps.find(id);
        if (module->bInitialized && found != module->bitmaps.end())
            return found->second();
    }
    return nullptr;
}

HINSTANCE ModuleHandleOf(const void* address)
{
    Dl_info info{};
    if (!dladdr(address, &info))
        return nullptr;
    return static_cast<HINSTANCE>(info.dli_fbase);
}
