// The mouse in the design view: a press selects the listing under it and starts a drag of its
// body or, on the selected listing, of a handle; the release makes the drag one move of the page.
#pragma once

#include "DesignGeometry.h"
#include "StudioPage.h"

class DesignInteraction
{
public:
    explicit DesignInteraction(StudioPage& page) : m_page(page) {}

    void Press(POINT point);
    void Drag(POINT point);
    // True when the drag moved or resized the listing.
    bool Release(POINT point);
    // Forgets a drag under way: another page took the window, and its listing is gone.
    void Cancel() { m_drag.reset(); }

    // Moves the selected listing by the arrow's step, one undo step, stopping at the page's top and
    // left edges; false when nothing is selected or nothing moved. Not during a drag.
    bool Nudge(Arrow arrow, bool shift);

    // The rectangle to draw the listing at: where the drag has it, else its place.
    RECT Frame(size_t index) const;
    // What a press at the point would grab, for the pointer's shape.
    std::optional<Grip> GripAt(POINT point) const;

private:
    struct DragState
    {
        size_t listing;
        Grip grip;
        POINT start;
        RECT startFrame;
        SIZE minimum;
        RECT frame;
    };

    StudioPage& m_page;
    std::optional<DragState> m_drag;
};
