// Modules register their resources at load time; lookups search the registered modules in
// registration order, as the framework's resource chain does. Everything here is trivially
// constructed and destroyed, because it is used from load and unload hooks that run outside
// the order of C++ static initialisation.
#pragma once

#include "Bitmap.h"
#include "DialogTemplate.h"

#include <cstddef>

using BitmapFactory = HBITMAP (*)();

struct BitmapResource
{
    UINT id;
    BitmapFactory create;
};

struct AFX_EXTENSION_MODULE
{
    bool bInitialized;
    HINSTANCE hModule;
    HINSTANCE hResource;
    const BitmapResource* bitmaps;
    size_t bitmapCount;
    const DLGTEMPLATE* const* dialogs;
    size_t dialogCount;
};

// Records the module's handle; false when the handle is null.
bool AfxInitExtensionModule(AFX_EXTENSION_MODULE& module, HINSTANCE instance);
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module);

// Puts an initialised module at the end of the resource chain for as long as the object lives.
class CDynLinkLibrary
{
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& module);
    ~CDynLinkLibrary();
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

private:
    friend HBITMAP LoadBitmapResource(UINT id);
    friend const DLGTEMPLATE* FindDialogResource(UINT id);
    AFX_EXTENSION_MODULE& m_module;
    CDynLinkLibrary* m_pNextDLL = nullptr;
};

// The bitmap from the first module on the chain that holds `id`, or null. The caller owns it.
HBITMAP LoadBitmapResource(UINT id);

// The dialog template `id` from the first module on the chain that holds it, or null.
const DLGTEMPLATE* FindDialogResource(UINT id);

// The handle of the loaded file that contains `address`.
HINSTANCE ModuleHandleOf(const void* address);
