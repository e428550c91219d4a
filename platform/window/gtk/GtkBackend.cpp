/*
 * Connects the window layer to GTK 3: it installs itself as the window backend, styles the layer's
 * widgets and supplies screen measures, standard dialogs and theme drawing.
 * BrindleOpenToolkitBackend opens GTK first and then constructs the backend, whose constructor
 * adds the style sheet to the screen before it registers the object. The destructor undoes both.
 * Dialogs run their own nested loops and return when the user answers, while RunModalLoop pumps
 * GTK events until its caller's condition holds.
 */
#include "GtkBackend.h"

#include "GtkPeer.h"
#include "GtkPeers.h"

#include "platform/window/Wnd.h"

#include "platform/draw/DeviceContext.h"

#include <gtkmm.h>

#include <cmath>

CGtkBackend::CGtkBackend()
{
    // GTK may have been initialised through its C interface, which does not set up gtkmm's
    // wrappers; they must be ready before the first gtkmm object is made.
    Gtk::Main::init_gtkmm_internals();
    // Controls take the sizes their dialog templates give them: the dialog font's 8 points in a
    // face of its widths (Arial's, which Liberation Sans shares), so that labels end inside their
    // rectangles, and no minimum sizes or padding of the theme's that would make them taller. Open lists'
    // rows are as tall as their items. Only the layer's own windows carry the class, so a host's windows in
    // the same process keep their theme's look.
    std::string rules = R"(
        .brindle, .brindle * { font-family: "Liberation Sans", sans-serif; font-size: 8pt; }
        .brindle entry, .brindle button, .brindle notebook tab {
            min-height: 0; min-width: 0; padding-top: 0; padding-bottom: 0;
        }
        .brindle entry { padding-left: 3px; padding-right: 3px; }
        .brindle button { padding-left: 4px; padding-right: 4px; }
        .brindle button.combo { padding-left: 0; padding-right: 2px; }
        .brindle button:focus, .brindle notebook:focus tab:checked { outline: 1px dotted black; outline-offset: -3px; }
        .brindle treeview { -GtkTreeView-vertical-separator: 0; -GtkTreeView-horizontal-separator: 0; }
        .brindle notebook tab { padding: 3px 8px; }
        .brindle check { min-width: 12px; min-height: 12px; }
        .brindle .updown button { padding: 0; }
    )";
    // Puts the real class name in place of the seven letters after each dot. Moving on by one
    // passes that dot, so the search cannot find the same place again and the loop ends.
    for (size_t at = 0; (at = rules.find(".brindle", at)) != std::string::npos; at += 1)
        rules.replace(at + 1, 7, kWindowStyleClass);
    auto css = Gtk::CssProvider::create();
    css->load_from_data(rules);
    Gtk::StyleContext::add_provider_for_screen(Gdk::Screen::get_default(), css,
                                               GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The extra reference keeps the provider alive after the local pointer goes, so that the
    // destructor can remove this same provider from the screen.
    m_css = GTK_CSS_PROVIDER(g_object_ref(css->gobj()));
    SetWindowBackend(this);
}

CGtkBackend::~CGtkBackend()
{
    SetWindowBackend(nullptr);
    gtk_style_context_remove_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(m_css));
    g_object_unref(m_css);
}

std::unique_ptr<CWindowPeer> CGtkBackend::CreatePeer(CWnd& window, WindowKind kind)
{
    return CreateGtkPeer(window, kind);
}

SIZE CGtkBackend::GetScreenSize()
{
    auto display = Gdk::Display::get_default();
    auto monitor = display->get_primary_monitor();
    // GTK may know no primary monitor, as on some Wayland sessions; the first monitor then stands
    // in.
    if (!monitor)
        monitor = display->get_monitor(0);
    Gdk::Rectangle area;
    monitor->get_geometry(area);
    return {area.get_width(), area.get_height()};
}

int CGtkBackend::GetScreenDpi()
{
    double resolution = Gdk::Screen::get_default()->get_resolution();
    // GDK reports -1 when no resolution has been set, and 96 is used in that case.
    return resolution > 0 ? static_cast<int>(std::lround(resolution)) : 96;
}

namespace
{
// A secondary window belongs to the window of its owner and opens centred on it.
void PlaceOverOwner(Gtk::Window& dialog, CWnd* owner)
{
    // Without a toplevel to attach to, the dialog is centred on the screen instead.
    if (Gtk::Window* parent = FindToplevelGtkWindow(owner))
    {
        dialog.set_transient_for(*parent);
        dialog.set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
    }
    else
        dialog.set_position(Gtk::WIN_POS_CENTER);
}
} // namespace

bool CGtkBackend::RunColorDialog(CWnd* owner, COLORREF& color)
{
    Gtk::ColorChooserDialog dialog;
    PlaceOverOwner(dialog, owner);
    dialog.set_use_alpha(false);
    Gdk::RGBA start;
    // Red is in the lowest byte of a COLORREF. Multiplying by 257 stretches 8 bits over GDK's 16
    // exactly: 0xFF becomes 65535 and 0x80 becomes 0x8080.
    start.set_rgba_u((color & 0xFF) * 257, ((color >> 8) & 0xFF) * 257, ((color >> 16) & 0xFF) * 257);
    dialog.set_rgba(start);
    dialog.property_show_editor() = true;
    // Cancelling or closing the dialog leaves the caller's colour untouched.
    if (dialog.run() != Gtk::RESPONSE_OK)
        return false;
    Gdk::RGBA chosen = dialog.get_rgba();
    // Dividing by 257 reverses the scaling above, so a colour that was not changed comes back the
    // same.
    color = static_cast<COLORREF>(chosen.get_red_u() / 257) |
            static_cast<COLORREF>(chosen.get_green_u() / 257) << 8 |
            static_cast<COLORREF>(chosen.get_blue_u() / 257) << 16;
    return true;
}

void CGtkBackend::RunModalLoop(CWnd&, const std::function<bool()>& ended)
{
    // The condition is tested before each iteration, so a loop that has already ended handles no
    // event. An iteration waits when no event is pending.
    while (!ended())
        gtk_main_iteration();
}

void CGtkBackend::MessageBox(CWnd* owner, const CString& text)
{
    // The title comes from the outermost window of the owner chain, while the placement below uses
    // the direct owner.
    CWnd* top = owner;
    while (top && top->GetParent())
        top = top->GetParent();
    // The first flag turns markup off, so characters such as < and & in the text appear as
    // written; the last makes the dialog modal.
    Gtk::MessageDialog dialog(text.ToUtf8(), false, Gtk::MESSAGE_WARNING, Gtk::BUTTONS_OK, true);
    dialog.set_title(top ? top->GetWindowText().ToUtf8() : std::string());
    PlaceOverOwner(dialog, owner);
    dialog.run();
}

CWindowBackend* BrindleOpenToolkitBackend()
{
    // Unlike gtk_init, this call reports failure instead of ending the process, so the caller can
    // go on without a display.
    if (!gtk_init_check(nullptr, nullptr))
        return nullptr;
    return new CGtkBackend;
}

void CGtkBackend::DrawComboButton(CDC& dc, const RECT& rect, bool pressed)
{
    // The button of a combo box as the theme styles it: combobox > box.linked > button.combo.
    GtkWidgetPath* path = gtk_widget_path_new();
    // The path is built from the outermost node inwards, and index -1 addresses the node just
    // appended. Name and class must therefore be set before the next append.
    gtk_widget_path_append_type(path, GTK_TYPE_COMBO_BOX);
    gtk_widget_path_iter_set_object_name(path, -1, "combobox");
    gtk_widget_path_append_type(path, GTK_TYPE_BOX);
    gtk_widget_path_iter_set_object_name(path, -1, "box");
    gtk_widget_path_iter_add_class(path, -1, "linked");
    gtk_widget_path_append_type(path, GTK_TYPE_BUTTON);
    gtk_widget_path_iter_set_object_name(path, -1, "button");
    gtk_widget_path_iter_add_class(path, -1, "combo");
    GtkStyleContext* style = gtk_style_context_new();
    gtk_style_context_set_path(style, path);
    // The style context keeps its own reference to the path.
    gtk_widget_path_unref(path);
    gtk_style_context_set_state(style, pressed ? GTK_STATE_FLAG_ACTIVE : GTK_STATE_FLAG_NORMAL);

    cairo_t* cr = dc.GetCairoContext();
    // Saving and restoring keeps the clip below from limiting what is drawn later on the same
    // context.
    cairo_save(cr);
    cairo_rectangle(cr, rect.left, rect.top, RectWidth(rect), RectHeight(rect));
    cairo_clip(cr);
    double x = rect.left, y = rect.top, w = RectWidth(rect), h = RectHeight(rect);
    gtk_render_background(style, cr, x, y, w, h);
    gtk_render_frame(style, cr, x, y, w, h);
    // The arrow takes half of the shorter side and is centred: a 16 by 20 button gets an arrow of
    // 8, placed 4 from the left and 6 from the top. An angle of pi points it down.
    double size = std::min(w, h) / 2;
    gtk_render_arrow(style, cr, G_PI, x + (w - size) / 2, y + (h - size) / 2, size);
    cairo_restore(cr);
    g_object_unref(style);
}
