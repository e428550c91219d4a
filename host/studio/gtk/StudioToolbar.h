// The studio's toolbar: add a listing (with the module's toolbar bitmap and text), properties,
// delete, undo, redo, save, the breakpoint switch with the width shown beside it, publish and open
// in browser.
// Its buttons take no keyboard focus when clicked, so the keys stay with the design view.
#pragma once

#include "host/document/PageDocument.h"
#include "host/studio/StudioPage.h"

#include <gtkmm.h>

class StudioToolbar : public Gtk::Toolbar
{
public:
    StudioToolbar(ExtensionModule& module, const std::vector<PageBreakpoint>& breakpoints);

    Gtk::ToolButton addListing;
    Gtk::ToolButton properties{"Properties"};
    Gtk::ToolButton deleteListing{"Delete"};
    Gtk::ToolButton undo{"Undo"};
    Gtk::ToolButton redo{"Redo"};
    Gtk::ToolButton save{"Save"};
    Gtk::ToolButton publish{"Publish"};
    Gtk::ToolButton openInBrowser{"Open in browser"};

    // The switch's entries: the base layout, then each breakpoint; the base layout is chosen.
    void ListBreakpoints(const std::vector<PageBreakpoint>& breakpoints);
    // kBaseLayout, or the index of the breakpoint chosen in the switch.
    int ChosenBreakpoint() const;
    Glib::SignalProxy<void> signal_breakpoint_changed() { return m_breakpoints.signal_changed(); }
    // The width of the window the page is shown in.
    // The width typed into the width field, once Return or a focus change takes it; nullopt when
    // what it holds is not a width (the field then shows the width shown again).
    std::optional<int> ChosenWidth() const;
    sigc::signal<void> signal_width_changed() { return m_widthChanged; }
    // Shows the page's layout and width in the two controls, without their signals.
    void ShowLayout(const StudioPage& page);
    // Which buttons can act now: Save only while there are unsaved changes.
    void Enable(const StudioPage& page);

private:
    Gtk::Image m_addImage;
    Gtk::ToolItem m_breakpointItem;
    Gtk::ComboBoxText m_breakpoints;
    Gtk::ToolItem m_widthItem;
    Gtk::Entry m_width;
    sigc::signal<void> m_widthChanged;
};
