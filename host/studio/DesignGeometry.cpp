/*
 * Works out the design view's rectangles by integer arithmetic alone, keeping no state. Four edge
 * tests break a grip into the edges it holds, two for a corner, and both handle placement and
 * resizing build on them. Hit testing uses the same squares that are painted, so a press lands on
 * what is drawn.
 */
#include "DesignGeometry.h"

#include <algorithm>

namespace
{
bool GrabsLeft(Grip grip)
{
    return grip == Grip::TopLeft || grip == Grip::Left || grip == Grip::BottomLeft;
}
bool GrabsRight(Grip grip)
{
    return grip == Grip::TopRight || grip == Grip::Right || grip == Grip::BottomRight;
}
bool GrabsTop(Grip grip)
{
    return grip == Grip::TopLeft || grip == Grip::Top || grip == Grip::TopRight;
}
bool GrabsBottom(Grip grip)
{
    return grip == Grip::BottomLeft || grip == Grip::Bottom || grip == Grip::BottomRight;
}
} // namespace

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool Contains(const RECT& rect, POINT point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

RECT HandleRect(const RECT& frame, Grip handle)
{
    // The frame's last pixels are right - 1 and bottom - 1: handles centre on the drawn outline.
    int x = GrabsLeft(handle)    ? frame.left
            : GrabsRight(handle) ? frame.right - 1
                                 : (frame.left + frame.right) / 2;
    int y = GrabsTop(handle)      ? frame.top
            : GrabsBottom(handle) ? frame.bottom - 1
                                  : (frame.top + frame.bottom) / 2;
    // With kHandleSize 7, half is 3: the right handle of a frame from 0 to 100 centres on pixel 99
    // and covers 96 to 102.
    int half = kHandleSize / 2;
    return {x - half, y - half, x - half + kHandleSize, y - half + kHandleSize};
}

std::optional<Grip> HandleAt(const RECT& frame, POINT point)
{
    // Where a small frame makes handles overlap, the one earlier in kHandles wins.
    for (Grip handle : kHandles)
        if (Contains(HandleRect(frame, handle), point))
            return handle;
    return std::nullopt;
}

RECT DraggedRect(const RECT& start, Grip grip, int dx, int dy, SIZE minimum)
{
    RECT rect = start;
    if (grip == Grip::Body)
    {
        // Limiting the shift rather than the edges keeps the size: from left 5, a dx of -8 becomes
        // -5 and the frame stops at 0.
        dx = std::max(dx, -start.left);
        dy = std::max(dy, -start.top);
        return {start.left + dx, start.top + dy, start.right + dx, start.bottom + dy};
    }
    // The opposite edge stays put and sets the limit: with left 10, right 110 and a minimum width
    // of 40, a dx of 90 gives left 70, not 100.
    if (GrabsLeft(grip))
        rect.left = std::min(start.left + dx, start.right - minimum.cx);
    if (GrabsRight(grip))
        rect.right = std::max(start.right + dx, start.left + minimum.cx);
    if (GrabsTop(grip))
        rect.top = std::min(start.top + dy, start.bottom - minimum.cy);
    if (GrabsBottom(grip))
        rect.bottom = std::max(start.bottom + dy, start.top + minimum.cy);
    return rect;
}

RECT PageToView(const RECT& rect)
{
    return {rect.left + kPageOrigin.x, rect.top + kPageOrigin.y, rect.right + kPageOrigin.x,
            rect.bottom + kPageOrigin.y};
}

POINT ViewToPage(POINT point)
{
    return {point.x - kPageOrigin.x, point.y - kPageOrigin.y};
}

POINT NudgeStep(Arrow arrow, bool shift)
{
    const int step = shift ? 10 : 1;
    switch (arrow)
    {
    case Arrow::Left:
        return {-step, 0};
    case Arrow::Right:
        return {step, 0};
    case Arrow::Up:
        return {0, -step};
    case Arrow::Down:
        return {0, step};
    }
    return {};
}
