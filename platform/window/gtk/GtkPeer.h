// What every GTK peer shares: the widget that shows its window, where the widget sits in its
// parent's container, and input turned into the window's messages.
#pragma once

#include "platform/window/Wnd.h"

#include <gtkmm.h>

std::string Utf8(const CString& text);

// The layer's window a widget shows, looking up through the widget's parents; null for none.
CWnd* FindWindowOfWidget(GtkWidget* widget);

// The modifier keys of a GDK event as the layer's message records them (KEYSTATE_*).
UINT KeyStateOf(guint gdkState);

class CGtkPeer : public CWindowPeer
{
public:
    explicit CGtkPeer(CWnd& window) : m_window(window) {}
    virtual Gtk::Widget& Widget() = 0;
    virtual Gtk::Fixed* Container() { return nullptr; }

    void Invalidate(const RECT* rect) override;
    void Update() override;
    void SetCapture(bool) override {}
    void SetFocus() override { Widget().grab_focus(); }

protected:
    // A child goes into its parent's container at its rectangle.
    void PlaceChild();
    // Marks the widget as this window's, for FindWindowOfWidget.
    void Own(Gtk::Widget& widget);
    POINT ClientPoint(double xRoot, double yRoot) const;
    void Input(UINT message, WPARAM wParam, double xRoot, double yRoot, UINT keyState = 0);

    CWnd& m_window;
};

class CComboBox;
std::unique_ptr<CWindowPeer> CreateGtkComboPeer(CComboBox& combo);
// The top-level window (not a popup) that shows `window` or the nearest of its owners; null
// when there is none.
Gtk::Window* FindToplevelGtkWindow(CWnd* window);
