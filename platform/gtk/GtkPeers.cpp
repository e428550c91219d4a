/*
 * Gives each window of the layer a GTK widget and keeps the two in step. CreateGtkPeer chooses a
 * peer by the window's kind; Refresh carries the window's state and place to the widget, and GTK's
 * signals carry the user's input back as messages, clicks, selections or edits. A child's widget
 * goes into the container that its parent's peer offers, so the parent's peer has to exist first.
 * Setting a widget's value raises the same signals as the user does, so peers with such values
 * hold m_bRefreshing while they set them.
 */
#include "GtkPeers.h"

#include "Button.h"
#include "ComboBox.h"
#include "Edit.h"
#include "GtkBackend.h"
#include "SpinButtonCtrl.h"
#include "Static.h"
#include "TabCtrl.h"
#include "ToolTipCtrl.h"

#include <gtkmm.h>

namespace
{
// Gives 0 for a key without a counterpart here, which the key handler leaves to GTK. Both Enter
// keys become VK_RETURN.
UINT VirtualKey(guint keyval)
{
    switch (keyval)
    {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
        return VK_RETURN;
    case GDK_KEY_Escape:
        return VK_ESCAPE;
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

std::string Utf8(const CString& text)
{
    return text.ToUtf8();
}

// "&" marks a label's mnemonic where GTK takes "_"; "&&" is a plain "&".
std::string Mnemonic(const CString& text)
{
    // Works on UTF-8 bytes, which is sound because "&" and "_" never occur inside a multibyte
    // character. "&Save_as" becomes "_Save__as", and "A && B" becomes "A & B".
    std::string out;
    std::string in = Utf8(text);
    for (size_t i = 0; i < in.size(); ++i)
    {
        // The pair "&&" has to be tested before the single "&", or it would give two mnemonic
        // marks. A lone "&" at the very end fails the length test and becomes "_".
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

// Common to every peer: where the widget sits and how it repaints.
class CGtkPeer : public CWindowPeer
{
public:
    // The peer keeps a reference, so the window must outlive it.
    explicit CGtkPeer(CWnd& window) : m_window(window) {}
    // PlaceChild calls this, so a peer refreshes from its own constructor, where its override is
    // already in force, and not from this base's.
    virtual Gtk::Widget& Widget() = 0;
    // Null means that the widget takes no children; PlaceChild then leaves a child unplaced.
    virtual Gtk::Fixed* Container() { return nullptr; }

    // The rectangle is relative to the widget; null repaints all of it. GTK takes a width and
    // height where RECT holds the right and bottom edges.
    void Invalidate(const RECT* rect) override
    {
        if (rect)
            Widget().queue_draw_area(rect->left, rect->top, RectWidth(*rect), RectHeight(*rect));
        else
            Widget().queue_draw();
    }
    void Update() override
    {
        // A widget has no GDK window until it is realized, and then there is nothing to repaint
        // yet. Otherwise the queued areas are drawn now instead of at the next frame.
        if (auto window = Widget().get_window())
            window->process_updates(true);
    }
    // Capture belongs to the top-level peer, which overrides this; other peers ignore it.
    void SetCapture(bool) override {}
    void SetFocus() override { Widget().grab_focus(); }

protected:
    // A child goes into its parent's container at its rectangle.
    void PlaceChild()
    {
        RECT rect;
        m_window.GetWindowRect(&rect);
        CWnd* parent = m_window.GetParent();
        RECT parentRect;
        parent->GetWindowRect(&parentRect);
        // The parent may have no peer yet, or one without a container; the child then stays
        // unplaced until a later Refresh.
        auto* parentPeer = dynamic_cast<CGtkPeer*>(parent->GetPeer());
        if (!parentPeer || !parentPeer->Container())
            return;
        Gtk::Fixed& fixed = *parentPeer->Container();
        // Both rectangles share one origin, so their difference is the place within the parent: a
        // child at 212, 130 in a parent at 200, 100 goes to 12, 30.
        int x = rect.left - parentRect.left;
        int y = rect.top - parentRect.top;
        // GTK accepts put only for a widget without a parent, so the first call puts it and later
        // ones move it.
        if (Widget().get_parent())
            fixed.move(Widget(), x, y);
        else
            fixed.put(Widget(), x, y);
        // GTK treats a size request as a minimum, so a widget whose theme needs more room can come
        // out larger.
        Widget().set_size_request(RectWidth(rect), RectHeight(rect));
        Widget().set_sensitive(m_window.IsWindowEnabled());
        Widget().set_visible(m_window.IsWindowVisible());
    }
    // Starts from root coordinates because an event's own x and y are relative to whichever GDK
    // window received it. Fractions are cut off before the conversion.
    POINT ClientPoint(double xRoot, double yRoot) const
    {
        POINT point{static_cast<int>(xRoot), static_cast<int>(yRoot)};
        m_window.ScreenToClient(&point);
        return point;
    }
    void Input(UINT message, WPARAM wParam, double xRoot, double yRoot)
    {
        POINT client = ClientPoint(xRoot, yRoot);
        // The message carries the position twice: in client coordinates in the packed parameter,
        // and in screen coordinates in the last field.
        MSG msg{nullptr,
                message,
                wParam,
                MAKELPARAM(client.x, client.y),
                {static_cast<int>(xRoot), static_cast<int>(yRoot)}};
        m_window.DispatchInput(msg);
    }

    CWnd& m_window;
};

// Top-level and popup windows: a painted area under a container for children.
class CGtkWindowPeer : public CGtkPeer
{
public:
    // GTK fixes a window's type when it is made, so the style is read here once. The window
    // manager leaves a WINDOW_POPUP alone: it gets no frame and no focus of its own, so it depends
    // on the grab for input outside it.
    explicit CGtkWindowPeer(CWnd& window)
        : CGtkPeer(window),
          m_gtkWindow(window.GetStyle() & WS_POPUP ? Gtk::WINDOW_POPUP : Gtk::WINDOW_TOPLEVEL)
    {
        m_gtkWindow.set_title(Utf8(window.GetWindowText()));
        // The backend's styling applies to the layer's own windows only, not to the host's.
        m_gtkWindow.get_style_context()->add_class(kWindowStyleClass);
        // Compared with the whole of WS_CAPTION because that is two bits in the Windows API, and a
        // window with a plain border has one of them.
        m_gtkWindow.set_decorated((window.GetStyle() & WS_CAPTION) == WS_CAPTION);
        m_gtkWindow.set_resizable(false);
        m_gtkWindow.signal_delete_event().connect(
            [this](GdkEventAny*)
            {
                // The window decides what closing means. Returning true keeps GTK from destroying
                // the widget by itself.
                m_window.SendMessage(WM_CLOSE);
                return true;
            });
        m_gtkWindow.add(m_fixed);
        // The area goes in first so that child controls put into the container later are drawn
        // over it.
        m_fixed.put(m_area, 0, 0);
        // GTK emits the tooltip query below only for a widget with this set.
        m_area.set_has_tooltip(true);
        m_area.signal_draw().connect(
            [this](const Cairo::RefPtr<Cairo::Context>& cr)
            {
                PaintWindow(m_window, cr->cobj());
                return true;
            });
        m_area.signal_query_tooltip().connect(sigc::mem_fun(*this, &CGtkWindowPeer::OnQueryTooltip));
        // Input is taken at the top-level window, where events that no child widget has consumed
        // arrive.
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
                // GDK reports a double click as two ordinary presses and then an extra
                // GDK_2BUTTON_PRESS. The type test drops the extra one, so a double click gives
                // two WM_LBUTTONDOWN and not three.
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
        // gtkmm connects event handlers after GTK's default one unless told otherwise, so a key
        // that the focused control has used does not get here.
        m_gtkWindow.signal_key_press_event().connect(
            [this](GdkEventKey* event)
            {
                UINT key = VirtualKey(event->keyval);
                // A window with controls leaves every key but Escape and Return to them.
                bool dialog = (m_window.GetStyle() & WS_CAPTION) == WS_CAPTION;
                // Left, for example, reaches a popup without a caption as WM_KEYDOWN, but in a
                // captioned window it is left to GTK.
                if (!key || (dialog && key != VK_ESCAPE && key != VK_RETURN))
                    return false;
                // Keys carry no pointer position; the zeros stand in for one.
                Input(WM_KEYDOWN, key, 0, 0);
                return true;
            });
        m_gtkWindow.signal_grab_broken_event().connect(
            [this](GdkEventGrabBroken*)
            {
                // Another program took the pointer: the application is no longer active.
                if (m_bGrabbed)
                {
                    // Cleared before the message is sent, so that a handler releasing the capture
                    // does not ungrab a seat this window no longer holds.
                    m_bGrabbed = false;
                    m_window.SendMessage(WM_ACTIVATEAPP, FALSE);
                }
                return false;
            });
        m_gtkWindow.signal_map_event().connect(
            [this](GdkEventAny*)
            {
                // A grab needs a viewable window. When SetCapture came before the window was
                // shown, the grab is made here.
                if (m_bWantGrab)
                    Grab();
                return false;
            });
        Refresh();
        // Shows the container and the area but not the window itself, so a hidden window stays
        // hidden.
        m_fixed.show_all();
        if (window.IsWindowVisible())
            m_gtkWindow.show();
    }
    // Runs before the members are destroyed, while m_gtkWindow can still reach its display.
    ~CGtkWindowPeer() override { Ungrab(); }

    // Invalidation therefore works on the painted area, in its coordinates, and not on the
    // top-level window.
    Gtk::Widget& Widget() override { return m_area; }
    Gtk::Fixed* Container() override { return &m_fixed; }

    // Places the window on the screen by itself, since it has no parent container for PlaceChild.
    void Refresh() override
    {
        RECT rect;
        m_window.GetWindowRect(&rect);
        m_gtkWindow.move(rect.left, rect.top);
        // GTK refuses a width or height of 0, so an empty rectangle is given one pixel.
        m_gtkWindow.resize(std::max(1, RectWidth(rect)), std::max(1, RectHeight(rect)));
        // A window that cannot be resized takes its size from what its content requests, so the
        // area must request the full size.
        m_area.set_size_request(RectWidth(rect), RectHeight(rect));
        m_gtkWindow.set_visible(m_window.IsWindowVisible());
    }
    void SetCapture(bool captured) override
    {
        // Remembered even when Grab cannot succeed yet, for the map handler to try again.
        m_bWantGrab = captured;
        if (captured)
            Grab();
        else
            Ungrab();
    }

private:
    void Grab()
    {
        auto window = m_gtkWindow.get_window();
        // Does nothing before the window is viewable or while the grab is held, so repeated calls
        // are harmless.
        if (!window || !window->is_viewable() || m_bGrabbed)
            return;
        auto seat = window->get_display()->get_default_seat();
        // Takes pointer and keyboard together. The false makes GDK report events to this window
        // even when the pointer is over another window of the program. When another client holds
        // the grab, the flag stays false.
        m_bGrabbed = seat->grab(window, Gdk::SEAT_CAPABILITY_ALL, false) == Gdk::GRAB_SUCCESS;
    }
    void Ungrab()
    {
        if (!m_bGrabbed)
            return;
        // Cleared first, so that a grab-broken event following our own release is not taken for
        // another program's grab.
        m_bGrabbed = false;
        m_gtkWindow.get_display()->get_default_seat()->ungrab();
    }
    bool OnQueryTooltip(int x, int y, bool, const Glib::RefPtr<Gtk::Tooltip>& tooltip)
    {
        CToolTipCtrl* tools = m_window.GetToolTips();
        RECT rect;
        // FindTool also fills in the tool's rectangle, which is valid only when a text was found.
        const CString* text = tools ? tools->FindTool({x, y}, &rect) : nullptr;
        if (!text)
            return false;
        tooltip->set_text(Utf8(*text));
        // GTK asks again once the pointer leaves this rectangle, so neighbouring tools get their
        // own texts.
        tooltip->set_tip_area(Gdk::Rectangle(rect.left, rect.top, RectWidth(rect), RectHeight(rect)));
        return true;
    }

    // Declared from the outside in and thus destroyed from the inside out: each widget leaves its
    // container while that still exists.
    Gtk::Window m_gtkWindow;
    Gtk::Fixed m_fixed;
    Gtk::DrawingArea m_area;
    // Wanted and held differ, for instance, between SetCapture(true) and the mapping of the
    // window, or after another program took the grab.
    bool m_bWantGrab = false;
    bool m_bGrabbed = false;
};

// Owner-drawn push buttons paint through DrawItem; others are GTK's own buttons and check boxes.
class CGtkButtonPeer : public CGtkPeer
{
public:
    explicit CGtkButtonPeer(CButton& button) : CGtkPeer(button), m_button(button)
    {
        // The types are numbers within BS_TYPEMASK and not flags, so they are compared whole: in
        // the Windows API a group box is 7, which contains the bits of an automatic check box, 3.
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
                    // Toggled fires for set_active too. The click is passed on only when the user
                    // caused it and the button's state still differs from the widget's.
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
        // Placing uses m_widget, so every branch above must have set it.
        Refresh();
        m_widget->show();
    }

    Gtk::Widget& Widget() override { return *m_widget; }

    void Refresh() override
    {
        m_bRefreshing = true;
        // The cast gives null for the other kinds, which have no check state to copy.
        if (auto* check = dynamic_cast<Gtk::CheckButton*>(m_widget.get()))
            check->set_active(m_button.GetCheck() != 0);
        m_bRefreshing = false;
        PlaceChild();
    }

private:
    void BuildOwnerDrawn()
    {
        auto* area = new Gtk::DrawingArea;
        // A drawing area takes neither focus nor these events by default, and without focus it
        // would get no keys.
        area->set_can_focus(true);
        area->add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::KEY_PRESS_MASK |
                         Gdk::FOCUS_CHANGE_MASK);
        area->signal_draw().connect(
            [this, area](const Cairo::RefPtr<Cairo::Context>& cr)
            {
                // The states add up: a pressed button with the focus is drawn with ODS_SELECTED
                // and ODS_FOCUS together.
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
                if (event->button != 1 || !m_bPressed)
                    return false;
                // Released before Click runs, so that a repaint during the click shows the button
                // up.
                m_bPressed = false;
                area->queue_draw();
                // GTK delivers the release here even when the pointer has left the button, so
                // dragging off cancels the click. In a button 80 pixels wide, x from 0 up to but
                // not including 80 counts.
                if (event->x >= 0 && event->y >= 0 && event->x < area->get_allocated_width() &&
                    event->y < area->get_allocated_height())
                    m_button.Click();
                return true;
            });
        area->signal_key_press_event().connect(
            [this](GdkEventKey* event)
            {
                if (event->keyval != GDK_KEY_space && event->keyval != GDK_KEY_Return)
                    return false;
                m_button.Click();
                // Returning true keeps Return from the top-level window, which would send it on as
                // WM_KEYDOWN as well.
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

// Draws one item of an owner-drawn list through the list's DrawItem and sizes it by its height.
class CItemRenderer : public Gtk::CellRenderer
{
public:
    // The type name registers a GType of its own for this class, which the "index" property needs.
    // Until a row sets it, the index is -1.
    CItemRenderer(CComboBox& combo)
        : Glib::ObjectBase(typeid(CItemRenderer)), m_combo(combo), m_index(*this, "index", -1)
    {
    }
    Glib::PropertyProxy<int> property_index() { return m_index.get_proxy(); }

protected:
    void get_preferred_height_vfunc(Gtk::Widget&, int& minimum, int& natural) const override
    {
        // The index is that of the row being measured, so items may differ in height.
        minimum = natural = std::max(1, m_combo.GetItemHeight(m_index.get_value()));
    }
    void get_preferred_width_vfunc(Gtk::Widget&, int& minimum, int& natural) const override
    {
        RECT rect;
        m_combo.GetClientRect(&rect);
        // A client width of 100 gives 76; one of 20 would give -4 and is raised to 1.
        minimum = natural = std::max(1, RectWidth(rect) - 24);
    }
    void render_vfunc(const Cairo::RefPtr<Cairo::Context>& cr, Gtk::Widget&, const Gdk::Rectangle&,
                      const Gdk::Rectangle& cell, Gtk::CellRendererState flags) override
    {
        UINT state = flags & Gtk::CELL_RENDERER_SELECTED ? ODS_SELECTED : 0;
        RECT rect{cell.get_x(), cell.get_y(), cell.get_x() + cell.get_width(),
                  cell.get_y() + cell.get_height()};
        PaintComboItem(m_combo, m_index.get_value(), state, rect, cr->cobj());
    }

private:
    CComboBox& m_combo;
    Glib::Property<int> m_index;
};

// The store holds each item's text and index: text cells and the edit field use the text,
// owner-drawn cells the index. The combo box itself remains the source of both.
class CGtkComboPeer : public CGtkPeer
{
public:
    explicit CGtkComboPeer(CComboBox& combo) : CGtkPeer(combo), m_combo(combo), m_widget(combo.HasEditField())
    {
        // The columns must be in the record before the store is created from it, as that fixes the
        // store's layout.
        m_columns.add(m_text);
        m_columns.add(m_index);
        m_store = Gtk::ListStore::create(m_columns);
        m_widget.set_model(m_store);
        if (combo.HasEditField())
        {
            // GTK makes the cell for this text column itself, so no renderer is packed here.
            m_widget.set_entry_text_column(m_text);
            m_widget.get_entry()->set_width_chars(1);
        }
        else if (combo.IsOwnerDrawn())
        {
            m_renderer = std::make_unique<CItemRenderer>(combo);
            m_widget.pack_start(*m_renderer, true);
            m_widget.add_attribute(m_renderer->property_index(), m_index);
        }
        else
        {
            m_widget.pack_start(m_textRenderer, true);
            m_widget.add_attribute(m_textRenderer.property_text(), m_text);
        }
        m_widget.signal_changed().connect(
            [this]
            {
                if (m_bRefreshing)
                    return;
                int row = m_widget.get_active_row_number();
                // In a combo box with an edit field, typing leaves no active row, so -1 means
                // edited text and 0 or more a picked item.
                if (row < 0 && m_combo.HasEditField())
                    m_combo.OnUserEdit(CString::FromUtf8(m_widget.get_entry()->get_text().raw()));
                else
                    m_combo.OnUserSelect(row);
            });
        Refresh();
        m_widget.show();
    }

    Gtk::Widget& Widget() override { return m_widget; }

    void Refresh() override
    {
        m_bRefreshing = true;
        int count = m_combo.GetCount();
        // With the same version and no fewer items, the rows are kept and new ones appended: 3
        // rows and 5 items add rows 3 and 4. Otherwise the store is filled afresh.
        if (m_nVersion != m_combo.GetItemsVersion() || static_cast<int>(m_store->children().size()) > count)
        {
            // Detached so that the widget does not follow the clearing row by row. This loses the
            // active row, which is set again below.
            m_widget.unset_model();
            m_store->clear();
            m_nVersion = m_combo.GetItemsVersion();
            m_widget.set_model(m_store);
        }
        for (int i = static_cast<int>(m_store->children().size()); i < count; ++i)
        {
            auto row = *m_store->append();
            row[m_text] = Utf8(m_combo.GetLBText(i));
            row[m_index] = i;
        }
        // Has to follow the filling, since a row must exist to become active; -1 clears the
        // choice.
        if (m_widget.get_active_row_number() != m_combo.GetCurSel())
            m_widget.set_active(m_combo.GetCurSel());
        // Comes after the active row because GTK writes that row's text into the entry. Equal text
        // is left alone, since setting it would move the cursor while the user types.
        if (Gtk::Entry* entry = m_combo.HasEditField() ? m_widget.get_entry() : nullptr)
            if (entry->get_text().raw() != Utf8(m_combo.GetWindowText()))
                entry->set_text(Utf8(m_combo.GetWindowText()));
        m_bRefreshing = false;
        PlaceChild();
        // Replaces the height that PlaceChild requested: the width is the window's, the height
        // GTK's own.
        m_widget.set_size_request(-1, -1);
        RECT rect;
        m_combo.GetClientRect(&rect);
        m_widget.set_size_request(RectWidth(rect), -1);
    }

private:
    CComboBox& m_combo;
    Gtk::ComboBox m_widget;
    Gtk::TreeModelColumnRecord m_columns;
    Gtk::TreeModelColumn<Glib::ustring> m_text;
    Gtk::TreeModelColumn<int> m_index;
    Glib::RefPtr<Gtk::ListStore> m_store;
    Gtk::CellRendererText m_textRenderer;
    std::unique_ptr<CItemRenderer> m_renderer;
    // The items version that the store's rows were taken from.
    unsigned m_nVersion = 0;
    bool m_bRefreshing = false;
};
class CGtkEditPeer : public CGtkPeer
{
public:
    explicit CGtkEditPeer(CEdit& edit) : CGtkPeer(edit), m_edit(edit)
    {
        // The template gives the width; the theme's minimum of characters would widen it.
        m_entry.set_width_chars(1);
        m_entry.signal_changed().connect(
            [this]
            {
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
        // An edit can lead back here; writing the same text again would throw the cursor to the
        // start.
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

class CGtkUpDownPeer : public CGtkPeer
{
public:
    explicit CGtkUpDownPeer(CSpinButtonCtrl& spin) : CGtkPeer(spin), m_box(Gtk::ORIENTATION_VERTICAL)
    {
        m_upArrow.set_pixel_size(8);
        m_downArrow.set_pixel_size(8);
        m_up.add(m_upArrow);
        m_down.add(m_downArrow);
        m_box.get_style_context()->add_class("updown");
        m_box.pack_start(m_up, true, true);
        m_box.pack_start(m_down, true, true);
        // The lambdas refer to the control itself, not to this peer, so it must outlive the
        // buttons.
        m_up.signal_clicked().connect([&spin] { spin.Step(1); });
        m_down.signal_clicked().connect([&spin] { spin.Step(-1); });
        Refresh();
        m_box.show_all();
    }
    Gtk::Widget& Widget() override { return m_box; }
    // The position is kept in the control, so there is no value to copy.
    void Refresh() override { PlaceChild(); }

private:
    Gtk::Box m_box;
    Gtk::Button m_up;
    Gtk::Button m_down;
    // Small enough for the two halves of a control one edit line tall.
    Gtk::Image m_upArrow{"pan-up-symbolic", Gtk::ICON_SIZE_MENU};
    Gtk::Image m_downArrow{"pan-down-symbolic", Gtk::ICON_SIZE_MENU};
};
class CGtkLabelPeer : public CGtkPeer
{
public:
    explicit CGtkLabelPeer(CStatic& label) : CGtkPeer(label)
    {
        // GTK centres a label's text by default; 0 and 0 put it at the top left.
        m_label.set_xalign(0);
        m_label.set_yalign(0);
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
class CGtkTabPeer : public CGtkPeer
{
public:
    explicit CGtkTabPeer(CTabCtrl& tabs) : CGtkPeer(tabs), m_tabs(tabs)
    {
        m_notebook.signal_switch_page().connect(
            [this](Gtk::Widget*, guint page)
            {
                if (!m_bRefreshing)
                    m_tabs.OnUserSelect(static_cast<int>(page));
            });
        Refresh();
        m_notebook.show();
    }
    Gtk::Widget& Widget() override { return m_notebook; }
    void Refresh() override
    {
        // Covers the appending too, because GTK switches to the first page added to an empty
        // notebook.
        m_bRefreshing = true;
        while (static_cast<int>(m_pages.size()) < m_tabs.GetItemCount())
        {
            auto& page = m_pages.emplace_back(std::make_unique<Gtk::Box>());
            // The new page is already counted, so its index is the size less one: with 1 page and
            // 3 items, the loop adds items 1 and 2.
            m_notebook.append_page(*page, Utf8(m_tabs.GetItemText(static_cast<int>(m_pages.size()) - 1)));
            // GTK does not switch to a page whose child is hidden, so this must precede the
            // selection below.
            page->show();
        }
        // No selection is skipped, since GTK would take -1 as the last page.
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
class CGtkChildWindowPeer : public CGtkPeer
{
public:
    explicit CGtkChildWindowPeer(CWnd& window) : CGtkPeer(window) { Refresh(); }
    Gtk::Widget& Widget() override { return m_fixed; }
    // Controls are placed relative to this window, so they move with it when it is moved.
    Gtk::Fixed* Container() override { return &m_fixed; }
    void Refresh() override { PlaceChild(); }

private:
    Gtk::Fixed m_fixed;
};
} // namespace

// The casts are not checked, so the kind must match the window's real class. The caller owns the
// peer, which refers to the window.
std::unique_ptr<CWindowPeer> CreateGtkPeer(CWnd& window, WindowKind kind)
{
    switch (kind)
    {
    case WindowKind::Button:
        return std::make_unique<CGtkButtonPeer>(static_cast<CButton&>(window));
    case WindowKind::ComboBox:
        return std::make_unique<CGtkComboPeer>(static_cast<CComboBox&>(window));
    case WindowKind::Edit:
        return std::make_unique<CGtkEditPeer>(static_cast<CEdit&>(window));
    case WindowKind::UpDown:
        return std::make_unique<CGtkUpDownPeer>(static_cast<CSpinButtonCtrl&>(window));
    case WindowKind::Label:
        return std::make_unique<CGtkLabelPeer>(static_cast<CStatic&>(window));
    case WindowKind::TabControl:
        return std::make_unique<CGtkTabPeer>(static_cast<CTabCtrl&>(window));
    default:
        // A child becomes a container within its parent; any other window gets a top-level GTK
        // window of its own.
        if (window.GetStyle() & WS_CHILD)
            return std::make_unique<CGtkChildWindowPeer>(window);
        return std::make_unique<CGtkWindowPeer>(window);
    }
}
