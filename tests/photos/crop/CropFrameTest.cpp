/*
 * Checks the arithmetic behind dragging a crop frame over a photo, without any window. Frames are
 * moved, resized by a corner, fitted to a shape and hit-tested, with tables of inputs and exact
 * results. Moved, resized and fitted frames must lie inside the 1600 × 1200 photo, and resizing
 * and fitting also keep the slot's proportions.
 */
#include "core/photos/crop/CropFrame.h"

#include <gtest/gtest.h>

namespace album {
namespace {

const QSize kPhoto(1600, 1200);
const QSize kWide(640, 360);
const QSize kTall(360, 640);

TEST(CropFrameTest, MovingStopsAtThePhotosEdges)
{
    // A 320 × 180 frame can start no further than 1600 - 320 = 1280 across and 1200 - 180 = 1020
    // down; the size never changes on a move.
    const QRect start(100, 100, 320, 180);
    const struct {
        QPoint delta;
        QRect moved;
    } cases[] = {
        {{50, -20}, {150, 80, 320, 180}},
        {{-500, 2000}, {0, 1020, 320, 180}},
        {{5000, -5000}, {1280, 0, 320, 180}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CropFrame::Moved(start, c.delta, kPhoto), c.moved) << c.delta.x() << "," << c.delta.y();
}

// The side that asks for the larger frame wins. A pointer at (200, 460) asks for 100 × 360, and
// 360 high means 640 wide. Against the top edge only 280 pixels of height are left, so the width
// is 497.8, cut to 497. The smallest side is 16: a 16:9 frame needs 28.4 pixels of width for that
// and gets 29.
TEST(CropFrameTest, DraggingACornerKeepsTheShapeAndTheOppositeCorner)
{
    const QRect start(100, 100, 320, 180);  // edges 100..420 × 100..280
    const struct {
        const char *what;
        FrameGrip corner;
        QPointF pointer;
        QSize shape;
        QRect resized;
    } cases[] = {
        {"bottom-right, the width asks most", FrameGrip::BottomRight, {740, 400}, kWide, {100, 100, 640, 360}},
        {"bottom-right, the height asks most", FrameGrip::BottomRight, {200, 460}, kWide, {100, 100, 640, 360}},
        {"bottom-right beyond the photo: the right edge stops it", FrameGrip::BottomRight, {2000, 2000}, kWide,
         {100, 100, 1500, 844}},
        {"top-right up to the top edge", FrameGrip::TopRight, {500, -50}, kWide, {100, 0, 497, 280}},
        {"top-left dragged past the fixed corner: smallest frame", FrameGrip::TopLeft, {1000, 1000}, kWide,
         {391, 264, 29, 16}},
        {"bottom-left of a portrait frame", FrameGrip::BottomLeft, {0, 1000}, kTall, {0, 100, 420, 747}},
        {"portrait frame at its smallest", FrameGrip::BottomRight, {0, 0}, kTall, {100, 100, 16, 28}},
        {"not a corner", FrameGrip::Move, {0, 0}, kWide, start},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QRect resized = CropFrame::Resized(start, c.corner, c.pointer, c.shape, kPhoto);
        EXPECT_EQ(resized, c.resized);
        EXPECT_TRUE(QRect(QPoint(0, 0), kPhoto).contains(resized));
        // The shape, to the pixel the rounding takes.
        EXPECT_NEAR(double(resized.width()) * c.shape.height() / c.shape.width(), resized.height(), 1.0);
        // Shown again (another photo and back), the frame stays as it is.
        EXPECT_EQ(CropFrame::Fitted(resized, c.shape, kPhoto), resized);
    }
}

TEST(CropFrameTest, FittedFramesTakeTheShapeInsideThePhoto)
{
    // In the last case 2000 × 1125 shrinks about its centre (900, 462.5) to 1600 × 900 at (100,
    // 12), and then moves left to 0.
    const struct {
        QRect rect;
        QRect fitted;
    } cases[] = {
        {{0, 0, 1600, 1200}, {0, 150, 1600, 900}},       // trimmed about its centre
        {{1500, 1100, 400, 225}, {1200, 975, 400, 225}},  // moved in
        {{-100, -100, 2000, 1125}, {0, 12, 1600, 900}},   // shrunk to the largest that fits, then moved in
    };
    for (const auto &c : cases)
        EXPECT_EQ(CropFrame::Fitted(c.rect, kWide, kPhoto), c.fitted) << c.rect.x();
}

TEST(CropFrameTest, GripsAreTheCornersAndTheInside)
{
    // The reach of 6 is measured on each axis: (305, 205) is 5 off both ways and counts, though
    // 7.1 away in a straight line. Corners can be gripped from just outside, but edges have no
    // grip of their own.
    const QRectF frame(100, 100, 200, 100);
    const struct {
        QPointF pos;
        FrameGrip grip;
    } cases[] = {
        {{103, 98}, FrameGrip::TopLeft},     {{297, 102}, FrameGrip::TopRight},
        {{102, 197}, FrameGrip::BottomLeft}, {{305, 205}, FrameGrip::BottomRight},
        {{150, 150}, FrameGrip::Move},       {{200, 195}, FrameGrip::Move},
        {{50, 50}, FrameGrip::None},         {{310, 150}, FrameGrip::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CropFrame::GripAt(frame, c.pos, 6), c.grip) << c.pos.x() << "," << c.pos.y();
}

}  // namespace
}  // namespace album
