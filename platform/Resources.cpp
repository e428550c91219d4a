/*
 * Links module records into a chain through the CDynLinkLibrary objects themselves and answers
 * bitmap and dialog lookups by walking it from g_firstDLL. AfxInitExtensionModule fills a record,
 * constructing a CDynLinkLibrary on it appends it, and destroying that object unlinks it. The
 * chain refers to records it does not own, so a record must outlive its link.
 */
#include "Resources.h"

#include <dlfcn.h>

namespace
{
CDynLinkLibrary* g_firstDLL = nullptr;
} // namespace

void DeleteObject(HBITMAP bitmap)
{
    delete bitmap;
}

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

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& module) : m_module(module)
{
    // Points at the pointer to overwrite, not at an object, so an empty chain needs no special
    // case.
    CDynLinkLibrary** link = &g_firstDLL;
    while (*link)
        link = &(*link)->m_pNextDLL;
    *link = this;
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    for (CDynLinkLibrary** link = &g_firstDLL; *link; link = &(*link)->m_pNextDLL)
    {
        if (*link == this)
        {
            *link = m_pNextDLL;
            return;
        }
    }
}

HBITMAP LoadBitmapResource(UINT id)
{
    for (CDynLinkLibrary* dll = g_firstDLL; dll; dll = dll->m_pNextDLL)
    {
        const AFX_EXTENSION_MODULE& module = dll->m_module;
        // A terminated module can still be linked; its tables are then passed over.
        if (!module.bInitialized)
            continue;
        for (size_t i = 0; i < module.bitmapCount; ++i)
            if (module.bitmaps[i].id == id)
                return module.bitmaps[i].create();
    }
    return nullptr;
}

const DLGTEMPLATE* FindDialogResource(UINT id)
{
    for (CDynLinkLibrary* dll = g_firstDLL; dll; dll = dll->m_pNextDLL)
    {
        const AFX_EXTENSION_MODULE& module = dll->m_module;
        if (!module.bInitialized)
            continue;
        for (size_t i = 0; i < module.dialogCount; ++i)
            if (module.dialogs[i]->id == id)
                return module.dialogs[i];
    }
    return nullptr;
}

HINSTANCE ModuleHandleOf(const void* address)
{
    // The handle is the load address of the object file, as dladdr reports it.
    Dl_info info{};
    if (!dladdr(address, &info))
        return nullptr;
    return static_cast<HINSTANCE>(info.dli_fbase);
}
