#include "tools/TweenGeometry.h"

#include <gtest/gtest.h>

using namespace movalo::tween;
using tavx::SelectionRect;

namespace {

void expectRect(const SelectionRect& a, const SelectionRect& b)
{
    EXPECT_EQ(a.Left, b.Left);
    EXPECT_EQ(a.Top, b.Top);
    EXPECT_EQ(a.Right, b.Right);
    EXPECT_EQ(a.Bottom, b.Bottom);
}

LayoutInput window(int w, int h, int frames)
{
    LayoutInput in;
    in.innerWidth = w;
    in.innerHeight = h;
    in.toolbarHeight = 64;
    in.frameCount = frames;
    in.markerHeight = 28;
    in.focusBorder = 2;
    in.pictureWidth = 480;
    in.pictureHeight = 480;
    return in;
}

} // namespace

// The strip takes the width unless it would grow too high; the focus view keeps the picture's aspect, centred
// with a half going to even; the thumbnail fits the slot.
TEST(TweenGeometry, LayoutTable)
{
    struct Case {
        LayoutInput in;
        QRect strip;
        int slotW, markerTop;
        QRect focus, focusInner;
        int thumbW, thumbH;
    } cases[] = {
        // 1008 x 64 / 816 = 79.06; the focus frame's inside is 1004 x 561, the picture 561 x 561 at 221.5 -> 222.
        {window(1024, 768, 8), QRect(8, 72, 1008, 79), 126, 159, QRect(8, 195, 1008, 565), QRect(222, 0, 561, 561),
         79, 79},
        // 775 x 64 / 306 = 162.09 is higher than 160: the strip is 306 x 160 / 64 = 765 wide, at 395.5 - 382.5.
        {window(791, 768, 3), QRect(13, 72, 765, 160), 255, 240, QRect(8, 276, 775, 484), QRect(146, 0, 480, 480),
         160, 160},
    };
    for (const Case& c : cases) {
        const Layout l = arrange(c.in);
        EXPECT_EQ(l.strip, c.strip);
        EXPECT_EQ(l.slotWidth, c.slotW);
        EXPECT_EQ(l.slotHeight, c.strip.height());
        EXPECT_EQ(l.markerTop, c.markerTop);
        EXPECT_EQ(l.focus, c.focus);
        EXPECT_EQ(l.focusInner, c.focusInner);
        EXPECT_EQ(l.thumbWidth, c.thumbW);
        EXPECT_EQ(l.thumbHeight, c.thumbH);
    }
}

// More frames than strip pixels, or a window too small for anything, still gives slots and thumbnails of 1.
TEST(TweenGeometry, SizesNeverFallBelowOne)
{
    for (const LayoutInput& in : {window(1024, 768, 5000), window(20, 20, 1), window(0, 0, 0)}) {
        const Layout l = arrange(in);
        EXPECT_GE(l.slotWidth, 1);
        EXPECT_GE(l.slotHeight, 1);
        EXPECT_GE(l.thumbWidth, 1);
        EXPECT_GE(l.thumbHeight, 1);
        EXPECT_GE(l.focusInner.width(), 1);
    }
}

// The right-most pixels of a strip whose slots rounded down belong to the last frame, never to one beyond it.
TEST(TweenGeometry, FrameUnderThePointerIsClamped)
{
    struct {
        int x, slot, count, frame;
    } cases[] = {{0, 258, 3, 0}, {257, 258, 3, 0}, {258, 258, 3, 1}, {774, 258, 3, 2}, {-5, 258, 3, 0},
                 {10, 0, 3, 2},  {0, 10, 1, 0},    {99, 10, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(frameFromX(c.x, c.slot, c.count), c.frame) << c.x << " " << c.slot << " " << c.count;
}

// Steps round half to even in both directions; the frame distance is at least 1.
TEST(TweenGeometry, RectStepRoundsHalvesToEven)
{
    const SelectionRect zero{0, 0, 0, 0};
    expectRect(rectStep(zero, {5, -5, 7, -7}, 0, 2), {2, -2, 4, -4});
    expectRect(rectStep(zero, {5, -5, 7, -7}, 2, 0), {2, -2, 4, -4});
    expectRect(rectStep(zero, {5, -5, 7, -7}, 0, -1), {5, -5, 7, -7});
    expectRect(rectStep(zero, {5, 5, 5, 5}, 3, 3), {5, 5, 5, 5});
}

// Handles sit outside the outline's corners and are pushed inside the view at its edges; inside is strict.
TEST(TweenGeometry, HandlesAndInside)
{
    auto h = grabHandlePlaces(QRect(50, 60, 100, 80), 25, 25, 400, 300);
    EXPECT_EQ(h[0], QPoint(25, 35));
    EXPECT_EQ(h[1], QPoint(150, 35));
    EXPECT_EQ(h[2], QPoint(25, 140));
    EXPECT_EQ(h[3], QPoint(150, 140));
    h = grabHandlePlaces(QRect(0, 10, 400, 290), 25, 25, 400, 300);
    EXPECT_EQ(h[0], QPoint(0, 0));
    EXPECT_EQ(h[3], QPoint(375, 275));

    const QRect o(10, 10, 20, 20);
    EXPECT_FALSE(isInsideSelection(o, 10, 15));
    EXPECT_TRUE(isInsideSelection(o, 11, 15));
    EXPECT_TRUE(isInsideSelection(o, 29, 29));
    EXPECT_FALSE(isInsideSelection(o, 30, 15));
    EXPECT_FALSE(isInsideSelection(o, 15, 30));
}

// A dragged corner follows the pointer and the opposite corner stays, unnormalised; the outline is normalised.
TEST(TweenGeometry, HandleFollowsThePointer)
{
    const QRect o(50, 50, 100, 100);
    expectRect(followHandle(o, 0, 160, 170), {160, 170, 150, 150});
    expectRect(followHandle(o, 1, 20, 30), {50, 30, 20, 150});
    expectRect(followHandle(o, 2, 20, 30), {20, 50, 150, 30});
    expectRect(followHandle(o, 3, 160, 170), {50, 50, 160, 170});
    EXPECT_EQ(outlineOf({160, 170, 150, 150}), QRect(150, 150, 10, 20));
}

// Focus-view pixels become picture pixels with one single-precision factor; halves go to even.
TEST(TweenGeometry, PicturePixels)
{
    expectRect(toPicturePixels({1, 3, 5, 7}, 480, 320), {2, 4, 8, 10});
    expectRect(toPicturePixels({50, 50, 150, 150}, 640, 400), {80, 80, 240, 240});
    // 640 / 561 as a float is 1.14081990718841552734375: 150 x that is 171.12.
    expectRect(toPicturePixels({0, 10, 150, 561}, 640, 561), {0, 11, 171, 640});
    expectRect(thumbRectAt({50, 50, 150, 150}, {10, 0, 10, 0}, 2, 2.5f), {28, 20, 68, 60});
    expectRect(thumbRectAt({50, 50, 150, 150}, {-5, 0, -5, 0}, 1, 2.0f), {22, 25, 72, 75});
}
