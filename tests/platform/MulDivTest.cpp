/*
 * Checks a * b / c, rounded to the nearest integer, against a table of results.
 */
#include "platform/MulDiv.h"

#include <gtest/gtest.h>

#include <climits>

TEST(MulDiv, RoundsHalvesAwayFromZeroAndReportsWhatDoesNotFit)
{
    struct Case
    {
        int a, b, c, expected;
    };
    // 3 * 1 / 2 = 1.5 gives 2 and -1.5 gives -2. A zero divisor or an oversized result gives -1,
    // but a product may exceed an int if its quotient fits.
    const Case cases[] = {
        {10, 96, 72, 13},
        {10, 120, 72, 17},
        {-17, 96, 120, -14},
        {-15, 96, 72, -20},
        {3, 1, 2, 2},
        {-3, 1, 2, -2},
        {3, -1, 2, -2},
        {-3, -1, -2, -2},
        {1, 1, 3, 0},
        {2, 1, 3, 1},
        {7, 5, 0, -1},
        {INT_MAX, 2, 1, -1},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, 1, 1, INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
}
