// Drop-down lists on GTK: a field (a button that shows the selected item, or an entry with an
// arrow button when the list has an editable field) and a list of the layer's own that opens
// under it. The list opens at the selected item, is as wide as its longest item, as tall as the
// control's template gives it, and takes its keys before GTK's bindings: typing selects by prefix.
#include "GtkBackend.h"
#include "GtkPeer.h"
#include "GtkPeers.h"
#include "platform/window/ComboBox.h"
#include "platform/window/SystemMetrics.h"

#include "platform/draw/DeviceContext.h"

#include <algorithm>

namespace
{
// Draws one item of an owner-drawn list through the list's DrawItem and sizes it by its height.
class CItemRenderer : public Gtk::CellRenderer
{
public:
    // Naming the type in ObjectBase registers a GObject class of its own, without which the
    // "index" property could not be bound to a column. It stays -1 until the view binds a row.
    CItemRenderer(CComboBox& combo)
        : Glib::ObjectBase(typeid(CItemRenderer)), m_combo(combo), m_index(*this, "index", -1)
    {
    }
    Glib::PropertyProxy<int> property_index() { return m_index.get_proxy(); }

protected:
    void get_preferred_height_vfunc(Gtk::Widget&, int& minimum, int& natural) const override
    {
        // Each row asks for its own item's height, so rows may differ; at least 1 keeps a row from
        // vanishing.
        minimum = natural = std::max(1, m_combo.GetItemHeight(m_index.get_value()));
    }
    // The list's width is set when it opens; items take what it gives them.
    void get_preferred_width_vfunc(Gtk::Widget&, int& minimum, int& natural) const override
    {
        minimum = natural = 1;
    }
    void render_vfunc(const Cairo::RefPtr<Cairo::Context>& cr, Gtk::Widget&, const Gdk::Rectangle&,
                      const Gdk::Rectangle& cell, Gtk::CellRendererState flags) override
    {
        UINT state = flags & Gtk::CELL_RENDERER_SELECTED ? ODS_SELECTED : 0;
        // Right and bottom are one past the last pixel: a cell at 0,20 sized 100 by 16 gives {0,
        // 20, 100, 36}.
        RECT rect{cell.get_x(), cell.get_y(), cell.get_x() + cell.get_width(),
                  cell.get_y() + cell.get_height()};
        PaintComboItem(m_combo, m_index.get_value(), state, rect, cr->cobj());
    }

private:
    CComboBox& m_combo;
    Glib::Property<int> m_index;
};

// The character a key types, or 0 for a key that types none (or with Ctrl or Alt held).
WCHAR TypedCharacter(const GdkEventKey* event)
{
    // Shift is not tested, so capitals still count as typed.
    if (event->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK))
        return 0;
    gunichar ch = gdk_keyval_to_unicode(event->keyval);
    // The lower bound drops keys without a character (0) and control characters such as Return;
    // 0x7F is Delete. Characters beyond the 16-bit range, such as 0x1F600, give 0 too.
    return ch >= 0x20 && ch < 0xFFFF && ch != 0x7F ? static_cast<WCHAR>(ch) : 0;
}

// F4, or Alt with an arrow. The field opens the list on these keys, the open list takes its item
// on them; an arrow without Alt only moves the selection.
bool OpensList(const GdkEventKey* event)
{
    bool alt = event->state & GDK_MOD1_MASK;
    return event->keyval == GDK_KEY_F4 ||
           (alt && (event->keyval == GDK_KEY_Down || event->keyval == GDK_KEY_Up));
}

// The combo holds the items and the selection, and this peer only mirrors them. Refresh copies
// state from the combo to the widgets; user input goes the other way through OnUserSelect and
// OnUserEdit.
class CGtkComboPeer final : public CGtkPeer
{
public:
    explicit CGtkComboPeer(CComboBox& combo) : CGtkPeer(combo), m_combo(combo)
    {
        // The store fixes its column types when it is created, so both columns must be in the
        // record before that.
        m_columns.add(m_text);
        m_columns.add(m_index);
        m_store = Gtk::ListStore::create(m_columns);
        BuildField();
        BuildList();
        Refresh();
        m_box.show_all();
    }
    // Ends an open list's grab while the popup still exists; does nothing when the list is closed.
    ~CGtkComboPeer() override { Close(); }

    Gtk::Widget& Widget() override { return m_box; }
    void SetFocus() override
    {
        if (m_combo.HasEditField())
            m_entry.grab_focus();
        else
            m_button.grab_focus();
    }

    // Refills the store when the items' version changed or items went away, otherwise only appends
    // the missing rows: with 3 rows stored and 5 items of the same version, rows 3 and 4 are
    // added. Row i therefore stands for item i.
    void Refresh() override
    {
        // Setting the entry's text below raises its changed signal; the flag keeps that from being
        // reported to the combo as the user's edit.
        m_bRefreshing = true;
        int count = m_combo.GetCount();
        if (m_nVersion != m_combo.GetItemsVersion() || static_cast<int>(m_store->children().size()) > count)
        {
            // The view is taken off the store while it empties, so that it does not follow the
            // removal row by row.
            m_tree.unset_model();
            m_store->clear();
            m_nVersion = m_combo.GetItemsVersion();
            m_nWidestItem = -1;
            m_tree.set_model(m_store);
        }
        for (int i = static_cast<int>(m_store->children().size()); i < count; ++i)
        {
            auto row = *m_store->append();
            row[m_text] = Utf8(m_combo.GetLBText(i));
            row[m_index] = i;
            m_nWidestItem = -1;
        }
        if (m_combo.HasEditField())
        {
            // Only text that differs is written, so a refresh while the user types leaves the
            // entry's cursor and selection alone.
            if (m_entry.get_text().raw() != Utf8(m_combo.GetWindowText()))
                m_entry.set_text(Utf8(m_combo.GetWindowText()));
        }
        else if (!m_combo.IsOwnerDrawn())
        {
            // With nothing selected the field shows the cue, where there is one.
            int selected = m_combo.GetCurSel();
            m_label.set_text(Utf8(selected >= 0 ? m_combo.GetLBText(selected) : m_combo.GetCueBanner()));
        }
        m_item.set_size_request(-1, m_combo.GetItemHeight(-1));
        m_item.queue_draw();
        m_bRefreshing = false;
        PlaceChild();
        // The template's height includes the open list's; the field is as tall as its item and
        // the edges around it, as the colour buttons beside it are.
        RECT rect;
        // Only the width of this rectangle is used. For the height, an item of 16 and an edge of 2
        // give 16 + 2 * (2 + 1) = 22.
        m_combo.GetClientRect(&rect);
        m_box.set_size_request(RectWidth(rect),
                               m_combo.GetItemHeight(-1) + 2 * (GetSystemMetrics(SM_CYEDGE) + 1));
    }

private:
    // Chooses the layout once, from HasEditField and IsOwnerDrawn. Refresh and SetFocus ask the
    // combo again, so its answers must stay the same for as long as the peer lives.
    void BuildField()
    {
        m_box.get_style_context()->add_class("linked");
        m_button.get_style_context()->add_class("combo");
        m_button.signal_clicked().connect([this] { Open(); });
        if (m_combo.HasEditField())
        {
            // The template gives the width; the theme's minimum of characters would widen it.
            m_entry.set_width_chars(1);
            m_entry.signal_changed().connect(
                [this]
                {
                    if (!m_bRefreshing)
                        m_combo.OnUserEdit(CString::FromUtf8(m_entry.get_text().raw()));
                });
            // The false connects the handler ahead of the entry's own, so that Up and Down change
            // the selection; keys for which OnFieldKey returns false go on to the entry.
            m_entry.signal_key_press_event().connect([this](GdkEventKey* event) { return OnFieldKey(event); },
                                                     false);
            m_button.add(m_arrow);
            m_box.pack_start(m_entry, true, true);
            m_box.pack_start(m_button, false, false);
            Own(m_entry);
        }
        else
        {
            if (m_combo.IsOwnerDrawn())
            {
                m_item.signal_draw().connect(
                    [this](const Cairo::RefPtr<Cairo::Context>& cr)
                    {
                        // The context's origin is the widget's own corner, so the rectangle starts
                        // at 0,0.
                        RECT rect{0, 0, m_item.get_allocated_width(), m_item.get_allocated_height()};
                        // A focused field shows its item selected, as the list would.
                        UINT state = ODS_COMBOBOXEDIT | (m_button.has_focus() ? ODS_SELECTED | ODS_FOCUS : 0);
                        PaintComboItem(m_combo, m_combo.GetCurSel(), state, rect, cr->cobj());
                        return true;
                    });
                m_fieldContent.pack_start(m_item, true, true);
            }
            else
            {
                m_label.set_xalign(0);
                m_label.set_ellipsize(Pango::ELLIPSIZE_END);
                m_fieldContent.pack_start(m_label, true, true);
            }
            m_fieldContent.pack_start(m_arrow, false, false);
            m_button.add(m_fieldContent);
            m_button.signal_key_press_event().connect(
                [this](GdkEventKey* event) { return OnFieldKey(event); }, false);
            // The item's look depends on the button's focus, so it is redrawn on gaining and
            // losing it; false lets GTK's own focus handling go on.
            m_button.signal_focus_in_event().connect(
                [this](GdkEventFocus*)
                {
                    m_item.queue_draw();
                    return false;
                });
            m_button.signal_focus_out_event().connect(
                [this](GdkEventFocus*)
                {
                    m_item.queue_draw();
                    return false;
                });
            m_box.pack_start(m_button, true, true);
        }
        Own(m_button);
    }

    void BuildList()
    {
        m_popup.get_style_context()->add_class(kWindowStyleClass);
        m_popup.set_type_hint(Gdk::WINDOW_TYPE_HINT_COMBO);
        m_popup.add(m_scroll);
        // No horizontal scrolling is needed, since Open makes the list wide enough for its widest
        // item.
        m_scroll.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
        m_scroll.set_shadow_type(Gtk::SHADOW_IN);
        m_scroll.add(m_tree);
        m_tree.set_model(m_store);
        m_tree.set_headers_visible(false);
        // The view's own search would take the typed characters that OnListKey uses to find an
        // item.
        m_tree.set_enable_search(false);
        // The row under the pointer becomes the selected one, so SelectedRow answers for mouse and
        // keys alike, and a single click activates it.
        m_tree.set_hover_selection(true);
        m_tree.set_activate_on_single_click(true);
        if (m_combo.IsOwnerDrawn())
        {
            // Binding the index column tells the one shared renderer which item it measures or
            // draws for each row.
            m_renderer = std::make_unique<CItemRenderer>(m_combo);
            m_column.pack_start(*m_renderer, true);
            m_column.add_attribute(m_renderer->property_index(), m_index);
        }
        else
        {
            m_column.pack_start(m_textRenderer, true);
            m_column.add_attribute(m_textRenderer.property_text(), m_text);
        }
        m_tree.append_column(m_column);
        // The list is flat, so the first number of the path is the row and with it the item's
        // index.
        m_tree.signal_row_activated().connect([this](const Gtk::TreeModel::Path& path, Gtk::TreeViewColumn*)
                                              { Take(path.empty() ? -1 : path[0]); });
        m_popup.signal_key_press_event().connect([this](GdkEventKey* event) { return OnListKey(event); },
                                                 false);
        m_popup.signal_button_press_event().connect(
            [this](GdkEventButton* event)
            {
                // Grabbed, the list hears of presses anywhere: one outside it closes it.
                int x, y;
                // Press and popup are compared in screen coordinates, as the press may come from
                // another window. With the popup at x 100 and 150 wide, 249 is inside and 250
                // outside.
                m_popup.get_window()->get_origin(x, y);
                bool inside = event->x_root >= x && event->y_root >= y &&
                              event->x_root < x + m_popup.get_width() &&
                              event->y_root < y + m_popup.get_height();
                if (inside)
                    return false;
                // The press that closes the list is used up here and does not also act on what
                // lies under it.
                Close();
                return true;
            });
        // Something else took the input, so the list could no longer notice a press outside
        // itself.
        m_popup.signal_grab_broken_event().connect(
            [this](GdkEventGrabBroken*)
            {
                Close();
                return false;
            });
        // A grab needs a viewable window, which the popup may not be yet when Open asks for one;
        // this tries again once it is mapped.
        m_popup.signal_map_event().connect(
            [this](GdkEventAny*)
            {
                Grab();
                return false;
            });
        m_scroll.show_all();
    }

    // Changes the selection without opening the list. True means the key is used up; false leaves
    // it to GTK, so Return still presses the button.
    bool OnFieldKey(GdkEventKey* event)
    {
        if (OpensList(event))
        {
            Open();
            return true;
        }
        int count = m_combo.GetCount();
        int selected = m_combo.GetCurSel();
        int next = CB_ERR;
        switch (event->keyval)
        {
        case GDK_KEY_Down:
        case GDK_KEY_KP_Down:
            // From no selection (-1) this gives item 0; on the last item it stays there. An empty
            // list gives -1, which the check below rejects.
            next = std::min(count - 1, selected + 1);
            break;
        case GDK_KEY_Up:
        case GDK_KEY_KP_Up:
            // With nothing selected this gives item 0 as well; in an empty list 0 is not below the
            // count and is rejected.
            next = std::max(0, selected - 1);
            break;
        default:
            // With an edit field, characters belong to the entry. Otherwise a space counts as
            // typed too and so does not press the button.
            if (WCHAR typed = m_combo.HasEditField() ? 0 : TypedCharacter(event))
            {
                next = m_combo.FindTypedItem(selected, typed, event->time);
                break;
            }
            return false;
        }
        // The combo hears only of a real change. The key is used up even without one, so an arrow
        // at either end of the list does not move the focus away.
        if (next >= 0 && next < count && next != selected)
            m_combo.OnUserSelect(next);
        return true;
    }

    // Escape closes the list as it was; Return, Tab and the keys that open it take the item under
    // the cursor.
    bool OnListKey(GdkEventKey* event)
    {
        switch (event->keyval)
        {
        case GDK_KEY_Escape:
            Close();
            return true;
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter:
        case GDK_KEY_ISO_Enter:
        case GDK_KEY_Tab:
        case GDK_KEY_ISO_Left_Tab:
            Take(SelectedRow());
            return true;
        default:
            break;
        }
        if (OpensList(event))
        {
            Take(SelectedRow());
            return true;
        }
        if (WCHAR typed = TypedCharacter(event))
        {
            // Searches on from the row under the cursor and moves only the cursor; the combo's
            // selection changes in Take, so Escape can still leave it as it was.
            int found = m_combo.FindTypedItem(SelectedRow(), typed, event->time);
            if (found != CB_ERR)
                MoveCursor(found);
            return true;
        }
        return false; // arrows and page keys move through the list
    }

    // The item under the cursor (the pointer's, or the keys'), -1 for none.
    int SelectedRow()
    {
        auto selected = m_tree.get_selection()->get_selected();
        return selected ? static_cast<int>((*selected)[m_index]) : -1;
    }

    void MoveCursor(int index)
    {
        Gtk::TreeModel::Path path;
        path.push_back(index);
        // Setting the cursor also selects the row, which is what SelectedRow reads.
        m_tree.set_cursor(path);
        m_tree.scroll_to_row(path);
    }

    // Widest item in pixels, measured once for each filling of the list.
    int WidestItem()
    {
        // -1 means not measured; Refresh sets it back whenever rows are added or cleared.
        if (m_nWidestItem >= 0)
            return m_nWidestItem;
        m_nWidestItem = 0;
        if (m_combo.IsOwnerDrawn())
        {
            // Nothing is drawn, so a single pixel is enough to get a context to measure with.
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
            cairo_t* cr = cairo_create(surface);
            {
                // The inner block ends the CDC before the cairo context it works on is destroyed.
                CDC dc(cr, GetWindowBackend().GetScreenDpi());
                for (int i = 0; i < m_combo.GetCount(); ++i)
                    m_nWidestItem = std::max(m_nWidestItem, m_combo.MeasureItemWidth(dc, i));
            }
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
        }
        else
        {
            int xpad = 0, ypad = 0;
            m_textRenderer.get_padding(xpad, ypad);
            // A layout made by the view measures in the view's font; the renderer's padding counts
            // on both sides, so 80 pixels of text with a padding of 2 need 84.
            auto layout = m_tree.create_pango_layout("");
            for (int i = 0; i < m_combo.GetCount(); ++i)
            {
                layout->set_text(Utf8(m_combo.GetLBText(i)));
                int width = 0, height = 0;
                layout->get_pixel_size(width, height);
                m_nWidestItem = std::max(m_nWidestItem, width + 2 * xpad);
            }
        }
        return m_nWidestItem;
    }

    // The height of all rows without the frame. Owner-drawn items are summed one by one; text rows
    // share one height.
    int ItemsHeight()
    {
        if (m_combo.IsOwnerDrawn())
        {
            int height = 0;
            for (int i = 0; i < m_combo.GetCount(); ++i)
                height += m_combo.GetItemHeight(i);
            return height;
        }
        int minimum = 0, natural = 0;
        m_textRenderer.get_preferred_height(m_tree, minimum, natural);
        return natural * m_combo.GetCount();
    }

    // Sizes, places and shows the list. Does nothing when it is open already, has no items, or the
    // field is not yet in a window on the screen.
    void Open()
    {
        if (m_bOpen || m_combo.GetCount() == 0)
            return;
        auto* top = dynamic_cast<Gtk::Window*>(m_box.get_toplevel());
        auto window = m_box.get_window();
        if (!top || !window)
            return;
        m_bOpen = true;
        // Attached, the popup takes its styling from the field; transient, it stays above the
        // dialog.
        gtk_window_set_attached_to(m_popup.gobj(), GTK_WIDGET(m_box.gobj()));
        m_popup.set_transient_for(*top);

        int originX = 0, originY = 0;
        // The box has no window of its own: its allocation is relative to the window around it, so
        // that window's origin is added. An origin of 300 and a field at 20, 100 wide, give 320 to
        // 420.
        window->get_origin(originX, originY);
        Gtk::Allocation field = m_box.get_allocation();
        RECT fieldRect{originX + field.get_x(), originY + field.get_y(),
                       originX + field.get_x() + field.get_width(),
                       originY + field.get_y() + field.get_height()};
        int frame = 2; // the list's one-pixel frame on either side
        int minimum = 0, scrollBar = 0;
        m_scroll.get_vscrollbar()->get_preferred_width(minimum, scrollBar);
        // Ten items of 16 need 160; if the dropped height is 96, the list is 98 tall with its
        // frame. As 162 exceeds 98 it will scroll, and the bar's width is added to the widest
        // item's.
        int items = ItemsHeight();
        int height = std::min(items, m_combo.GetDroppedHeight(field.get_height())) + frame;
        int width =
            std::max(field.get_width(), WidestItem() + frame + (items + frame > height ? scrollBar : 0));
        RECT place = PlaceDroppedList(fieldRect, width, height, GetWindowBackend().GetScreenSize());
        m_scroll.set_size_request(RectWidth(place), RectHeight(place));
        m_popup.resize(RectWidth(place), RectHeight(place));
        m_popup.move(place.left, place.top);

        int selected = m_combo.GetCurSel();
        if (selected >= 0)
        {
            // The selected item at the top, as far as the list scrolls.
            Gtk::TreeModel::Path path;
            path.push_back(selected);
            m_tree.set_cursor(path);
            m_tree.scroll_to_row(path, 0.0);
        }
        else
        {
            // Hovering may have left a row selected when the list was last open, and Return would
            // take it.
            m_tree.get_selection()->unselect_all();
            m_scroll.get_vadjustment()->set_value(0);
        }
        m_popup.show();
        m_tree.grab_focus();
        Grab();
    }

    // Called from Open and again when the popup is mapped; whichever call succeeds first sets
    // m_bGrabbed, and later ones return at once.
    void Grab()
    {
        auto window = m_popup.get_window();
        if (!m_bOpen || m_bGrabbed || !window || !window->is_viewable())
            return;
        // The true lets the program's own windows go on getting their events; the modal grab below
        // then steers those to the popup, so presses in the dialog reach it too.
        m_bGrabbed = window->get_display()->get_default_seat()->grab(window, Gdk::SEAT_CAPABILITY_ALL,
                                                                     true) == Gdk::GRAB_SUCCESS;
        if (m_bGrabbed)
            m_popup.add_modal_grab();
    }

    void Close()
    {
        if (!m_bOpen)
            return;
        // The flags are cleared before the grab is released and the popup hidden, so a signal
        // raised by either that calls Close again finds nothing to do.
        m_bOpen = false;
        if (m_bGrabbed)
        {
            m_bGrabbed = false;
            m_popup.remove_modal_grab();
            m_popup.get_display()->get_default_seat()->ungrab();
        }
        m_popup.hide();
    }

    // Closes first, so that handlers run by OnUserSelect do not meet a list that still holds the
    // input. An index of -1 just closes; picking the item already selected is still passed on.
    void Take(int index)
    {
        Close();
        if (index >= 0 && index < m_combo.GetCount())
            m_combo.OnUserSelect(index);
    }

    CComboBox& m_combo;
    Gtk::TreeModelColumnRecord m_columns;
    Gtk::TreeModelColumn<Glib::ustring> m_text;
    Gtk::TreeModelColumn<int> m_index;
    Glib::RefPtr<Gtk::ListStore> m_store;

    // The field's parts before its containers, so that they outlive them (a button that goes
    // loses its focus and redraws its item).
    Gtk::DrawingArea m_item;
    Gtk::Label m_label;
    // Small enough for a field one edit line tall.
    Gtk::Image m_arrow{"pan-down-symbolic", Gtk::ICON_SIZE_MENU};
    Gtk::Box m_fieldContent;
    Gtk::Entry m_entry;
    Gtk::Button m_button;
    Gtk::Box m_box;

    Gtk::Window m_popup{Gtk::WINDOW_POPUP};
    Gtk::ScrolledWindow m_scroll;
    Gtk::TreeView m_tree;
    Gtk::TreeViewColumn m_column;
    Gtk::CellRendererText m_textRenderer;
    // Made only for an owner-drawn list; otherwise null, with m_textRenderer in use.
    std::unique_ptr<CItemRenderer> m_renderer;

    // The version of the combo's items that the store was last filled from.
    unsigned m_nVersion = 0;
    int m_nWidestItem = -1;
    bool m_bRefreshing = false;
    bool m_bOpen = false;
    // Set only while m_bOpen is; a list whose grab failed is open without it.
    bool m_bGrabbed = false;
};
} // namespace

std::unique_ptr<CWindowPeer> CreateGtkComboPeer(CComboBox& combo)
{
    return std::make_unique<CGtkComboPeer>(combo);
}
