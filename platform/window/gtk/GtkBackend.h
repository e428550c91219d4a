// The GTK 3 backend: every window gets a widget that shows it and turns GTK's events into the
// window's messages. Construct it once GTK is initialised (gtk_init), for as long as windows are shown.
#pragma once

#include "platform/window/WindowBackend.h"

#include <cairo.h>
#include <memory>

class CComboBox;
class CButton;
struct _GtkCssProvider;

class CGtkBackend : public CWindowBackend
{
public:
    CGtkBackend();
    ~CGtkBackend() override;

    std::unique_ptr<CWindowPeer> CreatePeer(CWnd& window, WindowKind kind) override;
    SIZE GetScreenSize() override;
    int GetScreenDpi() override;
    bool RunColorDialog(CWnd* owner, COLORREF& color) override;
    bool HasTheme() override { return true; }
    void DrawComboButton(CDC& dc, const RECT& rect, bool pressed) override;
    void RunModalLoop(CWnd& window, const std::function<bool()>& ended) override;
    void MessageBox(CWnd* owner, const CString& text) override;

private:
    // The controls' styling, on the screen while the backend is installed: a host's own windows in
    // the same process take back their theme's look when the backend goes.
    _GtkCssProvider* m_css = nullptr;
};

// The library's entry for the window layer's OpenToolkitBackendIfNone: opens GTK and returns its
// backend, installed; null when no display can be opened.
extern "C" __attribute__((visibility("default"))) CWindowBackend* BrindleOpenToolkitBackend();

// Painting through the drawing layer, for a cairo context in client coordinates.
void PaintWindow(CWnd& window, cairo_t* cr);
void PaintComboItem(CComboBox& combo, int index, UINT state, const RECT& rect, cairo_t* cr);
void PaintButton(CButton& button, UINT state, cairo_t* cr);
