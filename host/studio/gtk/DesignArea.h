// The design view's widget: paints the page and turns the mouse into the interaction's presses,
// drags and releases; a double-click asks for a listing's properties. It takes the keyboard focus
// with a press, and then the arrow keys nudge the selection.
#pragma once

#include "host/studio/DesignInteraction.h"

#include <gtkmm.h>

class DesignArea : public Gtk::DrawingArea
{
public:
    explicit DesignArea(StudioPage& page);

    // After a press changed the selection or a drag moved a listing; on a double-click on a
    // listing, with its index.
    sigc::signal<void> signal_changed() { return m_changed; }
    sigc::signal<void, size_t> signal_properties() { return m_properties; }
    // Sizes the area to hold the page area and every listing, then repaints it.
    void Refresh();
    void ShowLabels(bool shown);
    // Ends a drag under way without a move, for a page that takes the place of the one shown.
    void CancelDrag();

protected:
    bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
    bool on_button_press_event(GdkEventButton* event) override;
    bool on_motion_notify_event(GdkEventMotion* event) override;
    bool on_button_release_event(GdkEventButton* event) override;
    bool on_key_press_event(GdkEventKey* event) override;

private:
    void ShowPointerFor(POINT point);

    StudioPage& m_page;
    DesignInteraction m_interaction;
    bool m_dragging = false;
    bool m_showLabels = true;
    sigc::signal<void> m_changed;
    sigc::signal<void, size_t> m_properties;
};
