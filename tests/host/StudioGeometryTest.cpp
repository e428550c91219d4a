// Handles, hit testing and the frames drags make, without a display.
#include "host/studio/DesignGeometry.h"

#include <gtest/gtest.h>

namespace
{
// 300 by 200 pixels, with right and bottom just outside, so the last drawn pixel is 399,249.
constexpr RECT kFrame = {100, 50, 400, 250};
constexpr SIZE kMinimum = {100, 100};

// Rectangles are compared as left,top,right,bottom text, so that a failed expectation prints the
// coordinates.
std::string Text(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}
} // namespace

TEST(StudioGeometryTest, HandlesSitOnTheCornersAndEdgeMiddlesOfTheDrawnOutline)
{
    // Squares are 7 pixels wide, centred on a drawn pixel. The left ones span 100-3=97 to
    // 100+3+1=104; the right ones centre on 399, not 400, and span 396 to 403. Middles centre on
    // (100+400)/2=250 and (50+250)/2=150.
    struct Case
    {
        Grip handle;
        RECT square;
    } cases[] = {
        {Grip::TopLeft, {97, 47, 104, 54}},        {Grip::Top, {247, 47, 254, 54}},
        {Grip::TopRight, {396, 47, 403, 54}},      {Grip::Right, {396, 147, 403, 154}},
        {Grip::BottomRight, {396, 246, 403, 253}}, {Grip::Bottom, {247, 246, 254, 253}},
        {Grip::BottomLeft, {97, 246, 104, 253}},   {Grip::Left, {97, 147, 104, 154}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(HandleRect(kFrame, c.handle)), Text(c.square)) << int(c.handle);
}

TEST(StudioGeometryTest, HandleAtFindsTheHandleUnderThePointOnly)
{
    // The squares are half-open like the frame: x 103 hits the top-left handle and 104 misses it.
    struct Case
    {
        POINT point;
        std::optional<Grip> handle;
    } cases[] = {
        {{97, 47}, Grip::TopLeft},  // the square's first pixel, outside the frame
        {{103, 53}, Grip::TopLeft}, // its last pixel, inside
        {{104, 53}, std::nullopt},  // just right of it
        {{402, 252}, Grip::BottomRight}, {{403, 252}, std::nullopt},
        {{250, 150}, std::nullopt}, // the middle of the frame is its body, not a handle
        {{250, 250}, Grip::Bottom},      {{100, 150}, Grip::Left},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HandleAt(kFrame, c.point), c.handle) << c.point.x << "," << c.point.y;
}

TEST(StudioGeometryTest, DragsMoveTheBodyOrTheGrabbedEdgesAndStopAtTheMinimumSize)
{
    // A body drag keeps its size when it is stopped: -500,-60 would give -400,-10 and ends at 0,0
    // with 300 by 200 intact. An edge drag ignores the other axis and holds the opposite edge
    // still: the left edge dragged by 250 would reach 350 but stops at 400-100=300.
    struct Case
    {
        const char* name;
        Grip grip;
        int dx, dy;
        RECT frame;
    } cases[] = {
        {"body moves", Grip::Body, 30, -20, {130, 30, 430, 230}},
        {"body stops at the view's left and top", Grip::Body, -500, -60, {0, 0, 300, 200}},
        {"right edge grows", Grip::Right, 50, 99, {100, 50, 450, 250}},
        {"bottom-right corner grows both", Grip::BottomRight, 10, 20, {100, 50, 410, 270}},
        {"top-left corner moves both", Grip::TopLeft, -10, 15, {90, 65, 400, 250}},
        {"left edge stops at the minimum width", Grip::Left, 250, 0, {300, 50, 400, 250}},
        {"right edge stops at the minimum width", Grip::Right, -290, 0, {100, 50, 200, 250}},
        {"top edge stops at the minimum height", Grip::Top, 0, 180, {100, 150, 400, 250}},
        {"bottom edge stops at the minimum height", Grip::Bottom, 0, -500, {100, 50, 400, 150}},
        {"corner dragged across stops at the minimum size", Grip::BottomLeft, 400, -400, {300, 50, 400, 150}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(DraggedRect(kFrame, c.grip, c.dx, c.dy, kMinimum)), Text(c.frame)) << c.name;
}
