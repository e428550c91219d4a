/*
 * Turns pointer and arrow-key input into moves of the page's listings. A drag lives in m_drag,
 * which Press fills, Drag updates and Frame shows; the page's places stay unchanged until Release
 * or Nudge calls MoveListing. Points are page coordinates, like the places.
 */
#include "DesignInteraction.h"

void DesignInteraction::Press(POINT point)
{
    m_drag.reset();
    std::optional<Grip> grip = GripAt(point);
    if (!grip)
    {
        m_page.Select(std::nullopt);
        return;
    }
    // A handle belongs to the selected listing; the body to the topmost listing under the point.
    size_t listing = *grip == Grip::Body ? *m_page.ListingAt(point) : *m_page.Selection();
    m_page.Select(listing);
    RECT frame = m_page.Place(listing);
    // The frame starts equal to startFrame, so a press released without moving changes no place.
    m_drag = DragState{listing, *grip, point, frame, m_page.MinimumSize(listing), frame};
}

void DesignInteraction::Drag(POINT point)
{
    // Measured from the press, not the previous call: pressed at x 100, now at 130, dx is 30.
    if (m_drag)
        m_drag->frame = DraggedRect(m_drag->startFrame, m_drag->grip, point.x - m_drag->start.x,
                                    point.y - m_drag->start.y, m_drag->minimum);
}

bool DesignInteraction::Release(POINT point)
{
    if (!m_drag)
        return false;
    Drag(point);
    DragState drag = *m_drag;
    m_drag.reset();
    // An undo during the drag may have taken the listing away.
    if (drag.listing >= m_page.ListingCount() || SameRect(drag.frame, drag.startFrame))
        return false;
    m_page.MoveListing(drag.listing, drag.frame);
    return true;
}

bool DesignInteraction::Nudge(Arrow arrow, bool shift)
{
    std::optional<size_t> selected = m_page.Selection();
    // A drag's release would overwrite the nudge, since its frame is reckoned from the place at
    // the press.
    if (!selected || m_drag)
        return false;
    POINT step = NudgeStep(arrow, shift);
    RECT start = m_page.Place(*selected);
    RECT moved = DraggedRect(start, Grip::Body, step.x, step.y, m_page.MinimumSize(*selected));
    if (SameRect(moved, start))
        return false;
    m_page.MoveListing(*selected, moved);
    return true;
}

RECT DesignInteraction::Frame(size_t index) const
{
    return m_drag && m_drag->listing == index ? m_drag->frame : m_page.Place(index);
}

std::optional<Grip> DesignInteraction::GripAt(POINT point) const
{
    // Handles are tried first, as they reach outside the frame and may lie over another listing.
    if (std::optional<size_t> selected = m_page.Selection())
        if (std::optional<Grip> handle = HandleAt(m_page.Place(*selected), point))
            return handle;
    if (m_page.ListingAt(point))
        return Grip::Body;
    return std::nullopt;
}
