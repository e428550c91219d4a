#include "WindowBackend.h"

#include <dlfcn.h>

#include <string>

namespace
{
CWindowBackend g_headless;
CWindowBackend* g_backend = &g_headless;

// The toolkit backend library's entry: opens the toolkit and returns its backend, installed, or null
// without a display.
using OpenBackend = CWindowBackend* (*)();

// Loaded once and kept: a toolkit cannot be unloaded from a process that used it.
OpenBackend LoadToolkitBackend()
{
    Dl_info self{};
    if (!dladdr(reinterpret_cast<const void*>(&LoadToolkitBackend), &self) || !self.dli_fname)
        return nullptr;
    std::string path = self.dli_fname;
    path = path.substr(0, path.find_last_of('/') + 1) + BRINDLE_TOOLKIT_BACKEND;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    return library ? reinterpret_cast<OpenBackend>(dlsym(library, "BrindleOpenToolkitBackend")) : nullptr;
}
} // namespace

std::unique_ptr<CWindowPeer> CWindowBackend::CreatePeer(CWnd&, WindowKind)
{
    return nullptr;
}

SIZE CWindowBackend::GetScreenSize()
{
    return {1024, 768};
}

int CWindowBackend::GetScreenDpi()
{
    return 96;
}

bool CWindowBackend::RunColorDialog(CWnd*, COLORREF&)
{
    return false;
}

bool CWindowBackend::HasTheme()
{
    return false;
}

void CWindowBackend::DrawComboButton(CDC&, const RECT&, bool) {}

void CWindowBackend::RunModalLoop(CWnd&, const std::function<bool()>&) {}

void CWindowBackend::MessageBox(CWnd*, const CString&) {}

CWindowBackend& GetWindowBackend()
{
    return *g_backend;
}

bool IsHeadless()
{
    return g_backend == &g_headless;
}

void SetWindowBackend(CWindowBackend* backend)
{
    g_backend = backend ? backend : &g_headless;
}

std::unique_ptr<CWindowBackend> OpenToolkitBackendIfNone()
{
    if (!IsHeadless())
        return nullptr;
    static const OpenBackend open = LoadToolkitBackend();
    return std::unique_ptr<CWindowBackend>(open ? open() : nullptr);
}
