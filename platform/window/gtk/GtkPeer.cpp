/*
 * Ties GTK widgets to the layer's windows, both ways. A window's rectangle and its enabled and
 * visible states go out to the widget, which is placed in the parent peer's container; pointer and
 * key events come back as messages to the window. The window pointer stored on a widget leads from
 * the widgets inside it to that window.
 */
#include "GtkPeer.h"

std::string Utf8(const CString& text)
{
    return text.ToUtf8();
}

namespace
{
const char* const kWindowKey = "brindle-window";
} // namespace

CWnd* FindWindowOfWidget(GtkWidget* widget)
{
    for (; widget; widget = gtk_widget_get_parent(widget))
        if (void* window = g_object_get_data(G_OBJECT(widget), kWindowKey))
            return static_cast<CWnd*>(window);
    return nullptr;
}

UINT KeyStateOf(guint gdkState)
{
    return (gdkState & GDK_SHIFT_MASK ? KEYSTATE_SHIFT : 0) |
           (gdkState & GDK_CONTROL_MASK ? KEYSTATE_CONTROL : 0);
}

void CGtkPeer::Invalidate(const RECT* rect)
{
    if (rect)
        Widget().queue_draw_area(rect->left, rect->top, RectWidth(*rect), RectHeight(*rect));
    else
        Widget().queue_draw();
}

void CGtkPeer::Update()
{
    // A widget not yet realized has no GDK window, and so nothing to repaint at once.
    if (auto window = Widget().get_window())
        window->process_updates(true);
}

void CGtkPeer::Own(Gtk::Widget& widget)
{
    g_object_set_data(G_OBJECT(widget.gobj()), kWindowKey, &m_window);
}

void CGtkPeer::PlaceChild()
{
    Own(Widget());
    RECT rect;
    m_window.GetWindowRect(&rect);
    CWnd* parent = m_window.GetParent();
    RECT parentRect;
    parent->GetWindowRect(&parentRect);
    auto* parentPeer = dynamic_cast<CGtkPeer*>(parent->GetPeer());
    // The widget stays marked but unplaced when the parent has no GTK container.
    if (!parentPeer || !parentPeer->Container())
        return;
    Gtk::Fixed& fixed = *parentPeer->Container();
    // Both rectangles are on the screen: a child at 130 in a parent at 100 goes to 30.
    int x = rect.left - parentRect.left;
    int y = rect.top - parentRect.top;
    // `put` is for a widget without a parent; later calls move it.
    if (Widget().get_parent())
        fixed.move(Widget(), x, y);
    else
        fixed.put(Widget(), x, y);
    Widget().set_size_request(RectWidth(rect), RectHeight(rect));
    Widget().set_sensitive(m_window.IsWindowEnabled());
    Widget().set_visible(m_window.IsWindowVisible());
}

POINT CGtkPeer::ClientPoint(double xRoot, double yRoot) const
{
    POINT point{static_cast<int>(xRoot), static_cast<int>(yRoot)};
    m_window.ScreenToClient(&point);
    return point;
}

void CGtkPeer::Input(UINT message, WPARAM wParam, double xRoot, double yRoot, UINT keyState)
{
    POINT client = ClientPoint(xRoot, yRoot);
    MSG msg{nullptr,
            message,
            wParam,
            MAKELPARAM(client.x, client.y),
            {static_cast<int>(xRoot), static_cast<int>(yRoot)},
            keyState};
    m_window.DispatchInput(msg);
}
