// Value types of the window layer: message parameters and rectangle helpers.
#pragma once

#include "platform/Types.h"

#include <cstdint>

using DWORD = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using INT_PTR = std::intptr_t;

// The right edge is exclusive, so no 1 is added: left 10 and right 30 give 20. A rectangle whose
// edges are swapped gives a negative width.
inline int RectWidth(const RECT& r)
{
    return r.right - r.left;
}
inline int RectHeight(const RECT& r)
{
    return r.bottom - r.top;
}
// Right and bottom edges are exclusive.
inline bool PtInRect(const RECT& r, POINT p)
{
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
inline void OffsetRect(RECT& r, int dx, int dy)
{
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
}
// Each side moves by its amount, so the width grows by twice `dx`; negative amounts shrink the
// rectangle.
inline void InflateRect(RECT& r, int dx, int dy)
{
    r.left -= dx;
    r.right += dx;
    r.top -= dy;
    r.bottom += dy;
}
inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The low half is masked so that a negative value cannot spill into the high half: low -1 with
// high 2 gives 0x2FFFF.
constexpr WPARAM MAKEWPARAM(int low, int high)
{
    return static_cast<WPARAM>((static_cast<std::uint32_t>(high) << 16) |
                               (static_cast<std::uint32_t>(low) & 0xFFFF));
}
// The step through a signed 32-bit value extends the sign where LPARAM is 64 bits wide: high -1
// with low 5 becomes 0xFFFF0005, a negative number.
constexpr LPARAM MAKELPARAM(int low, int high)
{
    return static_cast<LPARAM>(static_cast<std::int32_t>((static_cast<std::uint32_t>(high) << 16) |
                                                         (static_cast<std::uint32_t>(low) & 0xFFFF)));
}
constexpr int LOWORD(std::uintptr_t value)
{
    return static_cast<int>(value & 0xFFFF);
}
constexpr int HIWORD(std::uintptr_t value)
{
    return static_cast<int>((value >> 16) & 0xFFFF);
}
// Signed coordinates packed into an LPARAM, as mouse messages carry them.
constexpr int GET_X_LPARAM(LPARAM value)
{
    return static_cast<std::int16_t>(value & 0xFFFF);
}
// The 16-bit cast brings back the sign that HIWORD would lose: 0xFFFB reads as -5, not 65531.
constexpr int GET_Y_LPARAM(LPARAM value)
{
    return static_cast<std::int16_t>((value >> 16) & 0xFFFF);
}
