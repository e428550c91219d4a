// Where things are in the design view: a listing's frame, its eight resize handles, and the
// rectangle a drag of the frame or of a handle makes.
#pragma once

#include "platform/Types.h"

#include <optional>

// What a press on a selected listing grabs: its body (to move it) or one of its handles.
enum class Grip
{
    Body,
    TopLeft,
    Top,
    TopRight,
    Right,
    BottomRight,
    Bottom,
    BottomLeft,
    Left,
};

constexpr Grip kHandles[] = {Grip::TopLeft,     Grip::Top,    Grip::TopRight,   Grip::Right,
                             Grip::BottomRight, Grip::Bottom, Grip::BottomLeft, Grip::Left};

// Handles are squares of this many pixels centred on the frame's corners and edge middles.
constexpr int kHandleSize = 7;

// The rulers along the view's top and left edges are this wide; the page area's top left corner
// lies just inside them. Listings' places are page coordinates, the view's pixels view coordinates.
constexpr int kRulerSize = 20;
constexpr POINT kPageOrigin = {kRulerSize, kRulerSize};
RECT PageToView(const RECT& rect);
POINT ViewToPage(POINT point);

bool SameRect(const RECT& a, const RECT& b);
// Right and bottom edges are exclusive.
bool Contains(const RECT& rect, POINT point);
RECT HandleRect(const RECT& frame, Grip handle);
// The handle of the frame under the point; handles reach a little outside the frame.
std::optional<Grip> HandleAt(const RECT& frame, POINT point);

// The frame after dragging `grip` by (dx, dy) from `start`: the body moves the whole frame, a
// handle moves the edges it sits on. Edges stop where the frame would become smaller than
// `minimum`, and a moved frame stops at the view's top and left edges so it stays reachable.
RECT DraggedRect(const RECT& start, Grip grip, int dx, int dy, SIZE minimum);

// The step an arrow key moves the selection by: 1 pixel, 10 with Shift.
enum class Arrow
{
    Left,
    Right,
    Up,
    Down,
};
POINT NudgeStep(Arrow arrow, bool shift);
