// Modules register their resources at load time; lookups search the registered modules in
// registration order, as the framework's resource chain does.
#pragma once

#include "Bitmap.h"

#include <map>

using BitmapFactory = HBITMAP (*)();

struct AFX_EXTENSION_MODULE
{
    bool bInitialized = false;
    HINSTANCE hModule = nullptr;
    HINSTANCE hResource = nullptr;
    std::map<UINT, BitmapFactory> bitmaps;
};

// Records the module's handle; false when the handle is null.
bool AfxInitExtensionModule(AFX_EXTENSION_MODULE& module, HINSTANCE instance);
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module);

// Puts an initialised module on the resource chain for as long as the object lives.
class CDynLinkLibrary
{
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& module);
    ~CDynLinkLibrary();
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

private:
    AFX_EXTENSION_MODULE& m_module;
};

// The bitmap from the first module on the chain that holds `id`, or null. The caller owns it.
HBITMAP LoadBitmapResource(UINT id);

// The handle of the loaded file that contains `address`.
HINSTANCE ModuleHandleOf(const void* address);
