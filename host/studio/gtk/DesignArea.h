// The design view's widget: paints the page and turns the mouse into the interaction's presses,
// drags and releases; a double-click asks for a listing's properties. It takes the keyboard focus
// with a press, and then the arrow keys nudge the selection.
//
// Over the live page it paints only the marks, and a click on the selected listing that neither
// drags nor is the first of a double-click goes on to the page (signal_page_click): so the first
// click on a listing selects it, and further clicks open and close its folders.
#pragma once

#include "host/studio/DesignInteraction.h"

#include <gtkmm.h>

class DesignArea : public Gtk::DrawingArea
{
public:
    explicit DesignArea(StudioPage& page);
    ~DesignArea() override;

    // After a press changed the selection or a drag moved a listing; on a double-click on a
    // listing, with its index.
    sigc::signal<void> signal_changed() { return m_changed; }
    sigc::signal<void, size_t> signal_properties() { return m_properties; }
    // While a drag moves or resizes a listing: its index and frame, in page coordinates.
    sigc::signal<void, size_t, RECT> signal_dragging() { return m_dragMoved; }
    // A click for the page, at a page point.
    sigc::signal<void, POINT> signal_page_click() { return m_pageClick; }
    // The wheel over a listing whose tree scrolls in the live page: the page point and the pixels
    // to scroll by.
    sigc::signal<void, POINT, int, int> signal_page_scroll() { return m_pageScroll; }
    // Sizes the area to hold the page area and every listing, then repaints it.
    void Refresh();
    void ShowLabels(bool shown);
    // Paints only the marks, for the live page under the area down to its bottom (view
    // coordinates); nullopt paints the sample.
    void PaintOverLivePage(std::optional<int> pageBottom);
    // Ends a drag under way without a move, for a page that takes the place of the one shown.
    void CancelDrag();

protected:
    bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
    bool on_button_press_event(GdkEventButton* event) override;
    bool on_motion_notify_event(GdkEventMotion* event) override;
    bool on_button_release_event(GdkEventButton* event) override;
    bool on_key_press_event(GdkEventKey* event) override;
    bool on_scroll_event(GdkEventScroll* event) override;

private:
    void ShowPointerFor(POINT point);

    StudioPage& m_page;
    DesignInteraction m_interaction;
    bool m_dragging = false;
    bool m_showLabels = true;
    std::optional<int> m_livePageBottom;
    // Where a press on the listing already selected started: released there, it is a page click.
    std::optional<POINT> m_clickOnSelected;
    sigc::connection m_pendingClick;
    sigc::signal<void> m_changed;
    sigc::signal<void, size_t> m_properties;
    sigc::signal<void, size_t, RECT> m_dragMoved;
    sigc::signal<void, POINT> m_pageClick;
    sigc::signal<void, POINT, int, int> m_pageScroll;
};
