// Sums of coordinates that may lie anywhere in the int range (stored sizes, rectangles far out on
// the plane): taken in 64 bits and cut to the int range, where plain int arithmetic would overflow.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

constexpr int Saturated(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
