/*
 * Holds the single backend pointer that the window layer calls through, with a headless default
 * whose colour dialog reports a cancel and whose drawing, modal loops and messages do nothing.
 */
#include "WindowBackend.h"

namespace
{
CWindowBackend g_headless;
CWindowBackend* g_backend = &g_headless;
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

// Null goes back to the headless backend, so the pointer is never null. The backend is not owned
// and must stay alive while it is set.
void SetWindowBackend(CWindowBackend* backend)
{
    g_backend = backend ? backend : &g_headless;
}
