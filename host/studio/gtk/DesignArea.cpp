/*
 * Translates GTK mouse, key and wheel events into calls on the interaction, and reports the
 * outcome through signals. Pointer positions arrive in view coordinates and pass through PointOf
 * before anything else uses them. A press sets m_dragging and may set m_clickOnSelected; motion
 * and release act on what it left, and a click without a drag waits in m_pendingClick until a
 * double-click is ruled out. Refresh derives the widget's size from the page, so it has to follow
 * a change of a listing's place.
 */
#include "DesignArea.h"

#include "host/studio/DesignView.h"
#include "host/studio/LivePage.h"

#include <algorithm>
#include <cmath>

namespace
{
// Room beyond the rightmost and lowest listing, to drag them further.
constexpr int kViewMargin = 200;
// An X window is at most 32767 pixels wide and high; a hand-edited document may place a listing
// further out than that.
constexpr int kLargestView = 32767;

// The page point under a view position.
POINT PointOf(double x, double y)
{
    // Floor, not a plain cast, which rounds towards zero: -0.5 has to become -1, or the positions
    // on both sides of 0 would share one pixel.
    return ViewToPage({static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))});
}

std::optional<Arrow> ArrowOf(guint keyval)
{
    switch (keyval)
    {
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
        return Arrow::Left;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
        return Arrow::Right;
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up:
        return Arrow::Up;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down:
        return Arrow::Down;
    default:
        return std::nullopt;
    }
}

// The names are CSS cursor names; no grip under the pointer gives the plain arrow.
const char* CursorName(std::optional<Grip> grip)
{
    if (!grip)
        return "default";
    switch (*grip)
    {
    case Grip::Body:
        return "move";
    case Grip::TopLeft:
        return "nw-resize";
    case Grip::Top:
        return "n-resize";
    case Grip::TopRight:
        return "ne-resize";
    case Grip::Right:
        return "e-resize";
    case Grip::BottomRight:
        return "se-resize";
    case Grip::Bottom:
        return "s-resize";
    case Grip::BottomLeft:
        return "sw-resize";
    case Grip::Left:
        return "w-resize";
    }
    return "default";
}
} // namespace

DesignArea::DesignArea(StudioPage& page) : m_page(page), m_interaction(page)
{
    // A drawing area is not sent these events unless it asks for them. Motion is wanted without a
    // button held too, for the pointer's shape.
    add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::POINTER_MOTION_MASK |
               Gdk::KEY_PRESS_MASK | Gdk::SCROLL_MASK | Gdk::SMOOTH_SCROLL_MASK);
    // Without this grab_focus() in the press handler has no effect, and the arrow keys never
    // arrive here.
    set_can_focus(true);
    Refresh();
}

DesignArea::~DesignArea()
{
    // The timer's lambda holds a bare this, so it must not outlive the area.
    m_pendingClick.disconnect();
}

void DesignArea::PaintOverLivePage(std::optional<int> pageBottom)
{
    if (pageBottom == m_livePageBottom)
        return;
    m_livePageBottom = pageBottom;
    queue_draw();
}

void DesignArea::ShowLabels(bool shown)
{
    m_showLabels = shown;
    queue_draw();
}

void DesignArea::CancelDrag()
{
    // With the flag cleared, the button's later release is ignored by on_button_release_event.
    m_dragging = false;
    m_interaction.Cancel();
}

void DesignArea::Refresh()
{
    int width = m_page.PageWidth(), height = 0;
    for (size_t index = 0; index < m_page.ListingCount(); ++index)
    {
        RECT place = m_page.Place(index);
        width = std::max(width, static_cast<int>(place.right));
        height = std::max(height, static_cast<int>(place.bottom));
    }
    // Clamped before the margins are added, so the sum can neither overflow nor pass the limit: an
    // edge at 40000 gives exactly 32767, and a negative edge counts as 0.
    auto extent = [](int edge)
    { return std::clamp(edge, 0, kLargestView - kRulerSize - kViewMargin) + kRulerSize + kViewMargin; };
    // DesignPane::FitSize reads this request back and raises it for a taller live page, so it
    // calls Refresh first.
    set_size_request(extent(width), extent(height));
    queue_draw();
}

bool DesignArea::on_draw(const Cairo::RefPtr<Cairo::Context>& cr)
{
    // A screen with no resolution set reports -1, which falls back to 96.
    int dpi = static_cast<int>(std::lround(get_screen()->get_resolution()));
    PaintDesignView(m_page, m_interaction, cr->cobj(), dpi > 0 ? dpi : 96, m_showLabels, m_livePageBottom);
    return true;
}

bool DesignArea::on_button_press_event(GdkEventButton* event)
{
    if (event->button != 1)
        return false;
    grab_focus();
    POINT point = PointOf(event->x, event->y);
    // A second press makes the click before it part of a double-click, not a page click.
    m_pendingClick.disconnect();
    m_clickOnSelected.reset();
    if (event->type == GDK_2BUTTON_PRESS)
    {
        // GTK sends the second press as a plain one before this event, so a drag has already
        // begun; ending it here makes the release that follows do nothing.
        m_dragging = false;
        if (std::optional<size_t> listing = m_page.ListingAt(point))
            m_properties.emit(*listing);
        return true;
    }
    // A triple press also arrives as an event of its own and is swallowed.
    if (event->type != GDK_BUTTON_PRESS)
        return true;
    // Tested before Press, which may change the selection: afterwards, the first click on a
    // listing would pass for one on a listing already selected. The grip must be the body, so that
    // a click on a resize handle is not sent to the page.
    if (m_page.Selection() && m_page.ListingAt(point) == m_page.Selection() &&
        m_interaction.GripAt(point) == Grip::Body)
        m_clickOnSelected = point;
    m_interaction.Press(point);
    m_dragging = true;
    m_changed.emit();
    queue_draw();
    return true;
}

bool DesignArea::on_motion_notify_event(GdkEventMotion* event)
{
    POINT point = PointOf(event->x, event->y);
    if (m_dragging)
    {
        m_interaction.Drag(point);
        // The frame comes from the interaction, while the area's size waits for Refresh on
        // release.
        if (std::optional<size_t> selected = m_page.Selection())
            m_dragMoved.emit(*selected, m_interaction.Frame(*selected));
        queue_draw();
    }
    else
        ShowPointerFor(point);
    return true;
}

bool DesignArea::on_button_release_event(GdkEventButton* event)
{
    if (event->button != 1 || !m_dragging)
        return false;
    m_dragging = false;
    const POINT point = PointOf(event->x, event->y);
    // True means the page changed. Otherwise a page click needs the very same page point: pressed
    // at (100, 40) and released at (101, 40), it is none.
    if (m_interaction.Release(point))
    {
        Refresh();
        m_changed.emit();
    }
    else if (m_clickOnSelected && m_clickOnSelected->x == point.x && m_clickOnSelected->y == point.y)
    {
        // Passed on once no second click can follow: a double-click opens the properties instead.
        int doubleClickTime = 400;
        g_object_get(gtk_widget_get_settings(GTK_WIDGET(gobj())), "gtk-double-click-time", &doubleClickTime,
                     nullptr);
        m_pendingClick = Glib::signal_timeout().connect(
            [this, point]
            {
                // The false returned after this ends the timer, so a click is emitted once.
                m_pageClick.emit(point);
                return false;
            },
            static_cast<unsigned>(doubleClickTime));
    }
    m_clickOnSelected.reset();
    queue_draw();
    return true;
}

// Arrows nudge the selection; with the focus here they neither move the focus nor scroll the view.
bool DesignArea::on_key_press_event(GdkEventKey* event)
{
    std::optional<Arrow> arrow = ArrowOf(event->keyval);
    const GdkModifierType other = GdkModifierType(GDK_CONTROL_MASK | GDK_MOD1_MASK);
    // Arrows with Ctrl or Alt keep their usual handling; Shift is let through and handed to Nudge.
    if (!arrow || (event->state & other) != 0)
        return Gtk::DrawingArea::on_key_press_event(event);
    if (m_interaction.Nudge(*arrow, (event->state & GDK_SHIFT_MASK) != 0))
    {
        Refresh();
        m_changed.emit();
    }
    return true;
}

// Over the live page, the wheel scrolls a listing's tree where the page would; elsewhere the
// event goes on to the view's scroller.
bool DesignArea::on_scroll_event(GdkEventScroll* event)
{
    // Pixels a wheel step scrolls, about what browsers take.
    constexpr int kStep = 48;
    const POINT point = PointOf(event->x, event->y);
    std::optional<size_t> listing = m_page.ListingAt(point);
    // The order matters: the listing is dereferenced only once it is known to exist.
    if (!m_livePageBottom || !listing || !ScrollsInPage(m_page.Listing(*listing).Object()))
        return false;
    double dx = 0, dy = 0;
    switch (event->direction)
    {
    case GDK_SCROLL_UP:
        dy = -1;
        break;
    case GDK_SCROLL_DOWN:
        dy = 1;
        break;
    case GDK_SCROLL_LEFT:
        dx = -1;
        break;
    case GDK_SCROLL_RIGHT:
        dx = 1;
        break;
    case GDK_SCROLL_SMOOTH:
        // Smooth deltas may be fractions of a step: 0.5 becomes 24 pixels, where a full wheel step
        // down gives 48 and one up -48.
        gdk_event_get_scroll_deltas(reinterpret_cast<GdkEvent*>(event), &dx, &dy);
        break;
    }
    m_pageScroll.emit(point, static_cast<int>(std::lround(dx * kStep)),
                      static_cast<int>(std::lround(dy * kStep)));
    return true;
}

void DesignArea::ShowPointerFor(POINT point)
{
    // There is no window until the widget is realized.
    if (auto window = get_window())
        window->set_cursor(Gdk::Cursor::create(get_display(), CursorName(m_interaction.GripAt(point))));
}
