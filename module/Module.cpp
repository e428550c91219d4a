// Module entry: registration at load and unload, and the exported functions.
#include "Exports.h"
#include "ToolbarBitmap.h"

#include "platform/Resources.h"
#include "ui/DialogResources.h"

#include <algorithm>
#include <iterator>
#include <new>

namespace
{
constexpr BitmapResource kBitmaps[] = {
    {IDB_TOOLBAR, CreateToolbarBitmap},
};

AFX_EXTENSION_MODULE g_module = {
    false, nullptr, nullptr, kBitmaps, std::size(kBitmaps), g_DialogResources, std::size(g_DialogResources)};
CDynLinkLibrary* g_resourceLink = nullptr;

// "directy" is the description's own spelling, which hosts show and match as it is: keep it.
constexpr char16_t kDescription[] = u"Display online files in a directy tree-like format.";
constexpr char16_t kToolbarText[] = u"Brindle";

// Copies as lstrcpynW does and returns min(length, capacity).
template <size_t N> int CopyText(const char16_t (&text)[N], WCHAR* buffer, UINT capacity)
{
    constexpr UINT length = N - 1;
    if (buffer && capacity > 0)
    {
        UINT copied = std::min(length, capacity - 1);
        std::copy_n(text, copied, buffer);
        buffer[copied] = u'\0';
    }
    return static_cast<int>(std::min(length, capacity));
}

// A failed registration cannot refuse an ELF load; the module then simply offers no resources.
__attribute__((constructor)) void AttachProcess()
{
    if (AfxInitExtensionModule(g_module, ModuleHandleOf(reinterpret_cast<const void*>(&AttachProcess))))
        g_resourceLink = new CDynLinkLibrary(g_module);
}

__attribute__((destructor)) void DetachProcess()
{
    delete g_resourceLink;
    g_resourceLink = nullptr;
    AfxTermExtensionModule(g_module);
}
} // namespace

HINSTANCE GetExtensionModuleHandle()
{
    return g_module.hModule;
}

extern "C"
{
    CTesseraExtension* CreateExtensionObject()
    {
        return new (std::nothrow) CTesseraExtension;
    }

    void DeleteExtensionObject(CTesseraExtension* object)
    {
        delete object;
    }

    int GetDescription(WCHAR* buffer, UINT capacity)
    {
        return CopyText(kDescription, buffer, capacity);
    }

    int GetToolbarText(WCHAR* buffer, UINT capacity)
    {
        return CopyText(kToolbarText, buffer, capacity);
    }

    HBITMAP GetToolbarBitmap()
    {
        return LoadBitmapResource(IDB_TOOLBAR);
    }
}
