// a * b / c without intermediate overflow, as the system's MulDiv computes it.
#pragma once

#include <cstdint>
#include <limits>

// Rounded to the nearest integer, halves away from zero; -1 when c is 0 or the result does not
// fit an int.
constexpr int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const std::int64_t product = std::int64_t(a) * b;
    std::int64_t quotient = product / c;
    const std::int64_t remainder = product % c;
    const std::int64_t twiceRemainder = remainder < 0 ? -2 * remainder : 2 * remainder;
    if (twiceRemainder >= (c < 0 ? -std::int64_t(c) : std::int64_t(c)))
        quotient += (product < 0) == (c < 0) ? 1 : -1;
    if (quotient < std::numeric_limits<int>::min() || quotient > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(quotient);
}
