/*
 * Builds the GTK widgets that stand behind the layer's windows and keeps the two in step in both
 * directions. CreateGtkPeer picks a peer class by window kind, and each peer made here runs its
 * own Refresh while it is constructed, so the window's text, style and rectangle must be set by
 * then. Refresh carries the layer's state to the widget; signal handlers carry user input back, as
 * messages through Input for top-level and popup windows and as direct calls such as Click or
 * OnUserEdit for controls. Setting a widget's state can fire the same signals as the user does, so
 * several peers raise m_bRefreshing meanwhile to keep the change from echoing back.
 */
#include "GtkPeers.h"

#include "GtkBackend.h"
#include "GtkPeer.h"
#include "platform/window/Button.h"
#include "platform/window/ComboBox.h"
#include "platform/window/Edit.h"
#include "platform/window/SpinButtonCtrl.h"
#include "platform/window/Static.h"
#include "platform/window/TabCtrl.h"
#include "platform/window/ToolTipCtrl.h"

#include <gtkmm.h>

namespace
{
// Zero means a key the layer has no code for; the window's key handler then leaves the event to
// GTK. Shift+Tab arrives from GDK as ISO_Left_Tab, not as Tab, so it is folded into VK_TAB here
// and the handler adds the Shift state itself.
UINT VirtualKey(guint keyval)
{
    switch (keyval)
    {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
        return VK_RETURN;
    case GDK_KEY_Escape:
        return VK_ESCAPE;
    case GDK_KEY_Tab:
    case GDK_KEY_KP_Tab:
    case GDK_KEY_ISO_Left_Tab:
        return VK_TAB;
    case GDK_KEY_Page_Up:
    case GDK_KEY_KP_Page_Up:
        return VK_PRIOR;
    case GDK_KEY_Page_Down:
    case GDK_KEY_KP_Page_Down:
        return VK_NEXT;
    case GDK_KEY_space:
        return VK_SPACE;
    case GDK_KEY_Left:
        return VK_LEFT;
    case GDK_KEY_Up:
        return VK_UP;
    case GDK_KEY_Right:
        return VK_RIGHT;
    case GDK_KEY_Down:
        return VK_DOWN;
    default:
        return 0;
    }
}

// "&" marks a label's mnemonic where GTK takes "_"; "&&" is a plain "&".
std::string Mnemonic(const CString& text)
{
    // Works on UTF-8 bytes, which is sound because '&' and '_' are ASCII and never occur inside a
    // multi-byte character. For example "A && &B_1" becomes "A & _B__1".
    std::string out;
    std::string in = Utf8(text);
    for (size_t i = 0; i < in.size(); ++i)
    {
        // A literal underscore is doubled, or GTK would take it for a mnemonic mark. The "&&" case
        // must be tested before the single '&', and it skips the second one through ++i.
        if (in[i] == '_')
            out += "__";
        else if (in[i] == '&' && i + 1 < in.size() && in[i + 1] == '&')
            out += in[++i];
        else if (in[i] == '&')
            out += '_';
        else
            out += in[i];
    }
    return out;
}

// Top-level and popup windows: a painted area under a container for children.
class CGtkWindowPeer final : public CGtkPeer
{
public:
    explicit CGtkWindowPeer(CWnd& window)
        : CGtkPeer(window),
          m_gtkWindow(window.GetStyle() & WS_POPUP ? Gtk::WINDOW_POPUP : Gtk::WINDOW_TOPLEVEL)
    {
        m_gtkWindow.set_title(Utf8(window.GetWindowText()));
        // The backend's styling applies to the layer's own windows only, not to the host's.
        m_gtkWindow.get_style_context()->add_class(kWindowStyleClass);
        // WS_CAPTION is a combination of bits in Win32, so the whole mask is compared; a window
        // with just one of them, such as a plain border, has no caption.
        m_gtkWindow.set_decorated((window.GetStyle() & WS_CAPTION) == WS_CAPTION);
        m_gtkWindow.set_resizable(false);
        // Returning true stops GTK from destroying the window by default; what closing means is
        // left to the window's own handling of WM_CLOSE.
        m_gtkWindow.signal_delete_event().connect(
            [this](GdkEventAny*)
            {
                m_window.SendMessage(WM_CLOSE);
                return true;
            });
        // The area goes into the container first, so controls put there later are drawn over it.
        m_gtkWindow.add(m_fixed);
        m_fixed.put(m_area, 0, 0);
        // GTK emits query-tooltip only for widgets with this property set.
        m_area.set_has_tooltip(true);
        m_area.signal_draw().connect(
            [this](const Cairo::RefPtr<Cairo::Context>& cr)
            {
                PaintWindow(m_window, cr->cobj());
                return true;
            });
        m_area.signal_query_tooltip().connect(sigc::mem_fun(*this, &CGtkWindowPeer::OnQueryTooltip));
        // These handlers sit on the GTK window and also get events that its child widgets let
        // through. An event's x and y may then be relative to a child, which is why the handlers
        // pass root coordinates to Input.
        m_gtkWindow.add_events(Gdk::POINTER_MOTION_MASK | Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK |
                               Gdk::KEY_PRESS_MASK);
        m_gtkWindow.signal_motion_notify_event().connect(
            [this](GdkEventMotion* event)
            {
                Input(WM_MOUSEMOVE, 0, event->x_root, event->y_root);
                return false;
            });
        m_gtkWindow.signal_button_press_event().connect(
            [this](GdkEventButton* event)
            {
                // GDK follows the second press of a double click with an extra 2BUTTON_PRESS
                // event; checking the type keeps it to one WM_LBUTTONDOWN per physical press.
                if (event->button == 1 && event->type == GDK_BUTTON_PRESS)
                    Input(WM_LBUTTONDOWN, 0, event->x_root, event->y_root);
                return false;
            });
        m_gtkWindow.signal_button_release_event().connect(
            [this](GdkEventButton* event)
            {
                if (event->button == 1)
                    Input(WM_LBUTTONUP, 0, event->x_root, event->y_root);
                return false;
            });
        // Before the toolkit's own key bindings, which would take arrows, Return, Space and Tab.
        m_gtkWindow.signal_key_press_event().connect(
            [this](GdkEventKey* event)
            {
                UINT key = VirtualKey(event->keyval);
                UINT keyState = KeyStateOf(event->state);
                if (event->keyval == GDK_KEY_ISO_Left_Tab)
                    keyState |= KEYSTATE_SHIFT;
                // The focus may have moved inside the toolkit (a click) since the layer last heard.
                if (Gtk::Widget* focus = m_gtkWindow.get_focus())
                    if (CWnd* focused = FindWindowOfWidget(focus->gobj()))
                        focused->OnFocusFromToolkit();
                // This must follow the focus update above, since WantsKey asks CWnd::GetFocus
                // whether a button has the focus. Returning false lets the event go on to GTK and
                // the focused widget; returning true ends it here.
                if (!key || !WantsKey(key, keyState))
                    return false;
                Input(WM_KEYDOWN, key, 0, 0, keyState);
                return true;
            },
            false);
        m_gtkWindow.signal_set_focus().connect(
            [](Gtk::Widget* focused)
            {
                // GTK passes null when the focus is cleared; the layer is not told of that.
                if (CWnd* window = focused ? FindWindowOfWidget(focused->gobj()) : nullptr)
                    window->OnFocusFromToolkit();
            });
        m_gtkWindow.signal_grab_broken_event().connect(
            [this](GdkEventGrabBroken*)
            {
                // Another program took the pointer: the application is no longer active.
                if (m_bGrabbed)
                {
                    // The flag drops before the message is sent, so if handling it releases the
                    // capture, Ungrab finds nothing left to release.
                    m_bGrabbed = false;
                    m_window.SendMessage(WM_ACTIVATEAPP, FALSE);
                }
                return false;
            });
        // Capture may be requested before the window is on screen, where Grab returns without
        // doing anything. The wish stays in m_bWantGrab and is carried out here once the window is
        // mapped.
        m_gtkWindow.signal_map_event().connect(
            [this](GdkEventAny*)
            {
                if (m_bWantGrab)
                    Grab();
                return false;
            });
        // Dialogs are driven from the keyboard, so the focused control always shows it.
        m_gtkWindow.set_focus_visible(true);
        // A window with an owner belongs to the owner's window.
        if (!(window.GetStyle() & WS_POPUP))
            if (Gtk::Window* owner = FindToplevelGtkWindow(window.GetParent()))
                m_gtkWindow.set_transient_for(*owner);
        // Position and size are set before the window is first shown. show_all covers just the
        // contents; whether the window itself appears depends on the layer's visibility.
        Refresh();
        m_fixed.show_all();
        if (window.IsWindowVisible())
            m_gtkWindow.show();
    }
    // Runs while m_gtkWindow still exists, which Ungrab needs to reach the display; otherwise the
    // seat could stay grabbed for a window that is gone.
    ~CGtkWindowPeer() override { Ungrab(); }

    Gtk::Window& GtkWindow() { return m_gtkWindow; }

    // The base class works on the painted area, while children go into m_fixed beside it. The GTK
    // window itself is reached through GtkWindow().
    Gtk::Widget& Widget() override { return m_area; }
    Gtk::Fixed* Container() override { return &m_fixed; }

    void Refresh() override
    {
        RECT rect;
        m_window.GetWindowRect(&rect);
        m_gtkWindow.move(rect.left, rect.top);
        // GTK rejects a window size below 1, so an empty rectangle is resized to 1 x 1.
        m_gtkWindow.resize(std::max(1, RectWidth(rect)), std::max(1, RectHeight(rect)));
        // A window that is not resizable takes its size from what its contents request, so this
        // request is what really sets the size.
        m_area.set_size_request(RectWidth(rect), RectHeight(rect));
        m_gtkWindow.set_visible(m_window.IsWindowVisible());
    }
    void SetCapture(bool captured) override
    {
        // The wish is recorded even when Grab cannot act on it yet, for the map handler to pick
        // up.
        m_bWantGrab = captured;
        if (captured)
            Grab();
        else
            Ungrab();
    }

private:
    // A popup (the colour grid) takes every key it knows; a dialog takes those that move between
    // its controls and pages or close it, and the arrows on a button, which has no use for
    // them; it leaves the others to the focused control.
    bool WantsKey(UINT key, UINT keyState) const
    {
        // Three cases: a popup without a caption takes every key, a window with neither style
        // takes none, and one with a caption, popup or not, goes on to the switch. The key is
        // already known to be nonzero here.
        if (m_window.GetStyle() & WS_POPUP && (m_window.GetStyle() & WS_CAPTION) != WS_CAPTION)
            return true;
        if ((m_window.GetStyle() & WS_CAPTION) != WS_CAPTION)
            return false;
        switch (key)
        {
        case VK_ESCAPE:
        case VK_RETURN:
        case VK_TAB:
            return true;
        case VK_PRIOR:
        case VK_NEXT:
            // With Ctrl these keys change pages; alone they stay with the focused control, for
            // example to scroll.
            return keyState & KEYSTATE_CONTROL;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            // The cast also gives null when nothing has the focus, so the arrows then go to GTK.
            return dynamic_cast<CButton*>(CWnd::GetFocus()) != nullptr;
        default:
            return false;
        }
    }

    void Grab()
    {
        // There is no GDK window before the widget is realized, and a window that is not viewable
        // cannot be grabbed.
        auto window = m_gtkWindow.get_window();
        if (!window || !window->is_viewable() || m_bGrabbed)
            return;
        auto seat = window->get_display()->get_default_seat();
        // The false is owner_events: while the grab lasts, pointer events are reported to this
        // window instead of to the application's other widgets. A refused grab leaves m_bGrabbed
        // false, so a later SetCapture(true) or map event tries again.
        m_bGrabbed = seat->grab(window, Gdk::SEAT_CAPABILITY_ALL, false) == Gdk::GRAB_SUCCESS;
    }
    void Ungrab()
    {
        if (!m_bGrabbed)
            return;
        // Cleared before the release, so that a grab-broken event arriving because of it would not
        // be taken for another program's grab and sent as WM_ACTIVATEAPP.
        m_bGrabbed = false;
        m_gtkWindow.get_display()->get_default_seat()->ungrab();
    }
    bool OnQueryTooltip(int x, int y, bool, const Glib::RefPtr<Gtk::Tooltip>& tooltip)
    {
        // The area lies at 0, 0 in the window, so x and y can be looked up as they are. False
        // means no tooltip, both for a window without a tooltip control and for a point outside
        // its tools.
        CToolTipCtrl* tools = m_window.GetToolTips();
        RECT rect;
        const CString* text = tools ? tools->FindTool({x, y}, &rect) : nullptr;
        if (!text)
            return false;
        tooltip->set_text(Utf8(*text));
        // GTK asks again once the pointer leaves this rectangle, so neighbouring tools in the one
        // drawing area each get their own text.
        tooltip->set_tip_area(Gdk::Rectangle(rect.left, rect.top, RectWidth(rect), RectHeight(rect)));
        return true;
    }

    Gtk::Window m_gtkWindow;
    Gtk::Fixed m_fixed;
    Gtk::DrawingArea m_area;
    // What the layer asked for, as against m_bGrabbed, which is what GDK granted. They differ
    // while the window is unmapped, after a refused grab and after another program has taken the
    // pointer.
    bool m_bWantGrab = false;
    bool m_bGrabbed = false;
};

// Owner-drawn push buttons paint through DrawItem; others are GTK's own buttons and check boxes.
class CGtkButtonPeer final : public CGtkPeer
{
public:
    explicit CGtkButtonPeer(CButton& button) : CGtkPeer(button), m_button(button)
    {
        // Owner drawing is tested first, so it wins over the button type. The type is a number
        // within BS_TYPEMASK, not a set of flags, hence the comparisons for equality.
        if (button.IsOwnerDrawn())
            BuildOwnerDrawn();
        else if ((button.GetStyle() & BS_TYPEMASK) == BS_GROUPBOX)
            m_widget.reset(new Gtk::Frame(Utf8(button.GetWindowText())));
        else if ((button.GetStyle() & BS_TYPEMASK) == BS_AUTOCHECKBOX)
        {
            auto* check = new Gtk::CheckButton(Utf8(button.GetWindowText()));
            check->signal_toggled().connect(
                [this, check]
                {
                    // GTK flips the box before it emits toggled. With GetCheck() at 0, a user's
                    // click makes get_active() true, the two differ and Click runs; a toggle that
                    // only brings the box in line with the button is ignored.
                    if (!m_bRefreshing && check->get_active() != (m_button.GetCheck() != 0))
                        m_button.Click();
                });
            m_widget.reset(check);
        }
        else
        {
            auto* push = new Gtk::Button(Mnemonic(button.GetWindowText()), true);
            push->signal_clicked().connect([this] { m_button.Click(); });
            m_widget.reset(push);
        }
        Refresh();
        // The default button looks it, as Return presses it.
        if ((button.GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
        {
            // GTK accepts a default widget only if it can be the default and already sits in a
            // window, so this comes after Refresh has placed the button.
            m_widget->set_can_default(true);
            m_widget->grab_default();
        }
        m_widget->show();
    }

    Gtk::Widget& Widget() override { return *m_widget; }

    void Refresh() override
    {
        // set_active emits toggled when it changes the box; the flag keeps that from being taken
        // for a click.
        m_bRefreshing = true;
        if (auto* check = dynamic_cast<Gtk::CheckButton*>(m_widget.get()))
            check->set_active(m_button.GetCheck() != 0);
        m_bRefreshing = false;
        PlaceChild();
    }

private:
    void BuildOwnerDrawn()
    {
        // A drawing area by itself neither takes the focus nor receives button events, so both are
        // switched on here. The handlers capture the raw pointer, which lives as long as m_widget,
        // its owner.
        auto* area = new Gtk::DrawingArea;
        area->set_can_focus(true);
        area->add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::KEY_PRESS_MASK |
                         Gdk::FOCUS_CHANGE_MASK);
        area->signal_draw().connect(
            [this, area](const Cairo::RefPtr<Cairo::Context>& cr)
            {
                // The state is worked out afresh at each draw, so whatever changes it has to queue
                // a redraw, as the press, release and focus handlers do.
                UINT state = 0;
                if (m_bPressed)
                    state |= ODS_SELECTED;
                if (area->has_focus())
                    state |= ODS_FOCUS;
                if (!m_button.IsWindowEnabled())
                    state |= ODS_DISABLED;
                PaintButton(m_button, state, cr->cobj());
                return true;
            });
        area->signal_button_press_event().connect(
            [this, area](GdkEventButton* event)
            {
                if (event->button != 1)
                    return false;
                area->grab_focus();
                m_bPressed = true;
                area->queue_draw();
                return true;
            });
        area->signal_button_release_event().connect(
            [this, area](GdkEventButton* event)
            {
                // A release counts only after a press that began on this button.
                if (event->button != 1 || !m_bPressed)
                    return false;
                m_bPressed = false;
                area->queue_draw();
                // Dragging off the button before letting go cancels the click. In an area 80
                // pixels wide, a release at x = 79.5 clicks and one at x = 80 does not.
                if (event->x >= 0 && event->y >= 0 && event->x < area->get_allocated_width() &&
                    event->y < area->get_allocated_height())
                    m_button.Click();
                return true;
            });
        area->signal_key_press_event().connect(
            [this](GdkEventKey* event)
            {
                // Space presses the button; Return is the dialog's, for its default button.
                if (event->keyval != GDK_KEY_space)
                    return false;
                m_button.Click();
                return true;
            });
        area->signal_focus_in_event().connect(
            [area](GdkEventFocus*)
            {
                area->queue_draw();
                return false;
            });
        area->signal_focus_out_event().connect(
            [area](GdkEventFocus*)
            {
                area->queue_draw();
                return false;
            });
        m_widget.reset(area);
    }

    CButton& m_button;
    std::unique_ptr<Gtk::Widget> m_widget;
    bool m_bPressed = false;
    bool m_bRefreshing = false;
};

// Keeps a CEdit and a GTK entry showing the same text: typing goes to OnUserEdit, and text set by
// the program comes in through Refresh.
class CGtkEditPeer final : public CGtkPeer
{
public:
    explicit CGtkEditPeer(CEdit& edit) : CGtkPeer(edit), m_edit(edit)
    {
        // The template gives the width; the theme's minimum of characters would widen it.
        m_entry.set_width_chars(1);
        // Up and Down step the edit's up-down control; they never move the focus about the page,
        // as GTK's own bindings would.
        m_entry.signal_key_press_event().connect(
            [this](GdkEventKey* event)
            {
                bool up = event->keyval == GDK_KEY_Up || event->keyval == GDK_KEY_KP_Up;
                bool down = event->keyval == GDK_KEY_Down || event->keyval == GDK_KEY_KP_Down;
                if (up || down)
                    m_edit.OnArrowKey(up ? 1 : -1);
                // True keeps the arrow from the entry's own bindings; being connected before the
                // default handler makes that possible.
                return up || down;
            },
            false);
        m_entry.signal_changed().connect(
            [this]
            {
                // set_text emits changed as typing does; without this check, text set by the
                // program would be reported as a user's edit.
                if (!m_bRefreshing)
                    m_edit.OnUserEdit(CString::FromUtf8(m_entry.get_text().raw()));
            });
        Refresh();
        m_entry.show();
    }
    Gtk::Widget& Widget() override { return m_entry; }
    void Refresh() override
    {
        std::string text = Utf8(m_edit.GetWindowText());
        // The text is replaced only when it differs. If a keystroke leads back to Refresh, the
        // entry already holds that text, and setting it again would lose the caret position and
        // selection.
        if (m_entry.get_text().raw() != text)
        {
            m_bRefreshing = true;
            m_entry.set_text(text);
            m_bRefreshing = false;
        }
        PlaceChild();
    }

private:
    CEdit& m_edit;
    Gtk::Entry m_entry;
    bool m_bRefreshing = false;
};

// Two stacked buttons act as the up-down control; each click is one Step of 1 or -1 on the spin
// control, which holds the value logic. The handlers keep a reference to it, so it must outlive
// this peer.
class CGtkUpDownPeer final : public CGtkPeer
{
public:
    explicit CGtkUpDownPeer(CSpinButtonCtrl& spin) : CGtkPeer(spin), m_box(Gtk::ORIENTATION_VERTICAL)
    {
        // The pixel size overrides the icon size given where the images are declared.
        m_upArrow.set_pixel_size(8);
        m_downArrow.set_pixel_size(8);
        m_up.add(m_upArrow);
        m_down.add(m_downArrow);
        m_box.get_style_context()->add_class("updown");
        m_box.pack_start(m_up, true, true);
        m_box.pack_start(m_down, true, true);
        m_up.signal_clicked().connect([&spin] { spin.Step(1); });
        m_down.signal_clicked().connect([&spin] { spin.Step(-1); });
        Refresh();
        m_box.show_all();
    }
    Gtk::Widget& Widget() override { return m_box; }
    void Refresh() override { PlaceChild(); }

private:
    Gtk::Box m_box;
    Gtk::Button m_up;
    Gtk::Button m_down;
    // Small enough for the two halves of a control one edit line tall.
    Gtk::Image m_upArrow{"pan-up-symbolic", Gtk::ICON_SIZE_MENU};
    Gtk::Image m_downArrow{"pan-down-symbolic", Gtk::ICON_SIZE_MENU};
};
// Shows a static text. Refresh reads the text again each time, so a new caption and a new
// rectangle both arrive by the same route.
class CGtkLabelPeer final : public CGtkPeer
{
public:
    explicit CGtkLabelPeer(CStatic& label) : CGtkPeer(label)
    {
        // Centred in its rectangle, which the templates make as tall as the field beside it, so
        // that the label's text stands on the line of the field's.
        m_label.set_xalign(0);
        m_label.set_yalign(0.5);
        Refresh();
        m_label.show();
    }
    Gtk::Widget& Widget() override { return m_label; }
    void Refresh() override
    {
        m_label.set_text_with_mnemonic(Mnemonic(m_window.GetWindowText()));
        PlaceChild();
    }

private:
    Gtk::Label m_label;
};

// Only the tabs show; the pages are windows of their own over the notebook's empty pages.
class CGtkTabPeer final : public CGtkPeer
{
public:
    explicit CGtkTabPeer(CTabCtrl& tabs) : CGtkPeer(tabs), m_tabs(tabs)
    {
        m_notebook.signal_switch_page().connect(
            [this](Gtk::Widget*, guint page)
            {
                // GTK also emits switch-page when the first page is appended and when Refresh
                // selects one; only a switch outside Refresh is the user's.
                if (!m_bRefreshing)
                    m_tabs.OnUserSelect(static_cast<int>(page));
            });
        Refresh();
        m_notebook.show();
    }
    Gtk::Widget& Widget() override { return m_notebook; }
    void Refresh() override
    {
        m_bRefreshing = true;
        // Adds the tabs that are still lacking and leaves existing ones as they are. With one page
        // held and three items, the loop appends items 1 and 2: emplace_back has already raised
        // the size, so size - 1 is the new item's index.
        while (static_cast<int>(m_pages.size()) < m_tabs.GetItemCount())
        {
            auto& page = m_pages.emplace_back(std::make_unique<Gtk::Box>());
            m_notebook.append_page(*page, Utf8(m_tabs.GetItemText(static_cast<int>(m_pages.size()) - 1)));
            // GTK will not switch to a page whose child is hidden, so each page is shown before
            // the selection below.
            page->show();
        }
        // A negative selection means none, and the notebook then keeps its current page.
        if (m_tabs.GetCurSel() >= 0 && m_notebook.get_current_page() != m_tabs.GetCurSel())
            m_notebook.set_current_page(m_tabs.GetCurSel());
        m_bRefreshing = false;
        PlaceChild();
    }

private:
    CTabCtrl& m_tabs;
    Gtk::Notebook m_notebook;
    std::vector<std::unique_ptr<Gtk::Box>> m_pages;
    bool m_bRefreshing = false;
};

// A window inside another, such as a dialog page in its sheet: a container for its controls.
class CGtkChildWindowPeer final : public CGtkPeer
{
public:
    explicit CGtkChildWindowPeer(CWnd& window) : CGtkPeer(window) { Refresh(); }
    Gtk::Widget& Widget() override { return m_fixed; }
    Gtk::Fixed* Container() override { return &m_fixed; }
    void Refresh() override { PlaceChild(); }

private:
    Gtk::Fixed m_fixed;
};
} // namespace

// Climbs from the window through its parents. From a button on a dialog page, the button's and the
// page's peers fail the cast and the sheet's matches; a popup is passed over in favour of its
// owner. A null argument, or a window without a peer, needs no special case, as the cast of null
// gives null.
Gtk::Window* FindToplevelGtkWindow(CWnd* window)
{
    for (; window; window = window->GetParent())
        if (auto* peer = dynamic_cast<CGtkWindowPeer*>(window->GetPeer());
            peer && !(window->GetStyle() & WS_POPUP))
            return &peer->GtkWindow();
    return nullptr;
}

// The static_casts are unchecked, so `kind` must match the window's real class.
std::unique_ptr<CWindowPeer> CreateGtkPeer(CWnd& window, WindowKind kind)
{
    switch (kind)
    {
    case WindowKind::Button:
        return std::make_unique<CGtkButtonPeer>(static_cast<CButton&>(window));
    case WindowKind::ComboBox:
        return CreateGtkComboPeer(static_cast<CComboBox&>(window));
    case WindowKind::Edit:
        return std::make_unique<CGtkEditPeer>(static_cast<CEdit&>(window));
    case WindowKind::UpDown:
        return std::make_unique<CGtkUpDownPeer>(static_cast<CSpinButtonCtrl&>(window));
    case WindowKind::Label:
        return std::make_unique<CGtkLabelPeer>(static_cast<CStatic&>(window));
    case WindowKind::TabControl:
        return std::make_unique<CGtkTabPeer>(static_cast<CTabCtrl&>(window));
    default:
        // For the remaining kinds the style decides: WS_CHILD gives a container placed inside the
        // parent, anything else a GTK window of its own.
        if (window.GetStyle() & WS_CHILD)
            return std::make_unique<CGtkChildWindowPeer>(window);
        return std::make_unique<CGtkWindowPeer>(window);
    }
}
