// The studio's toolbar: add a listing (with the module's toolbar bitmap and text), properties,
// delete, undo, redo, save, the breakpoint switch, publish and open in browser.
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
    // Which buttons can act now: Save only while there are unsaved changes.
    void Enable(const StudioPage& page);

private:
    Gtk::Image m_addImage;
    Gtk::ToolItem m_breakpointItem;
    Gtk::ComboBoxText m_breakpoints;
};
