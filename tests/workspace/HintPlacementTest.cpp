/*
 * Checks where small hint windows are put next to the pointer. Both kinds start 20 left of and 10
 * below it; the fading hint is then moved back onto the screen, while the tile information keeps
 * its place even when that lies outside.
 */
#include "core/workspace/HintPlacement.h"

#include <gtest/gtest.h>

using namespace album;

namespace {

struct PlacementCase {
    // Printed when the case fails, to tell the rows apart.
    const char *what;
    QPoint pointer;
    QSize window;
    QSize screen;
    QPoint expected;
};

TEST(HintPlacementTest, FadingHintStaysOnTheScreen)
{
    const QSize screen(1920, 1080);
    const QSize hint(120, 28);
    // An edge is passed only when the hint goes beyond it. With the pointer at x 1820 the hint
    // spans 1800 to 1920 and stays; at 1900 it would end at 2000, so it moves to 1795. At y 1060
    // it would span 1070 to 1098, so it goes up to 1070 - 28 - 12 = 1030.
    const PlacementCase cases[] = {
        {"20 left of and 10 below the pointer", {400, 300}, hint, screen, {380, 310}},
        {"left edge reached exactly is not moved", {20, 300}, hint, screen, {0, 310}},
        {"off the left goes 8 from the edge", {5, 300}, hint, screen, {8, 310}},
        {"off the top goes 8 from the edge", {400, -40}, hint, screen, {380, 8}},
        {"ending exactly at the right edge is not moved", {1820, 300}, hint, screen, {1800, 310}},
        {"past the right edge ends 5 before it", {1900, 300}, hint, screen, {1920 - 120 - 5, 310}},
        {"ending exactly at the bottom is not moved", {400, 1042}, hint, screen, {380, 1052}},
        {"past the bottom goes above the pointer", {400, 1060}, hint, screen, {380, 1060 + 10 - 28 - 12}},
        {"bottom right corner", {1910, 1075}, hint, screen, {1795, 1075 + 10 - 28 - 12}},
        {"smaller screen", {700, 590}, QSize(200, 40), QSize(800, 600), {800 - 200 - 5, 590 + 10 - 40 - 12}},
    };
    for (const PlacementCase &c : cases)
        EXPECT_EQ(fadingHintPosition(c.pointer, c.window, c.screen), c.expected) << c.what;
}

// Above the pointer, the hint ends 2 pixels over it and never covers it.
TEST(HintPlacementTest, HintAboveThePointerLeavesThePointerFree)
{
    const QPoint pointer(500, 1070);
    const QSize window(90, 30);
    const QPoint at = fadingHintPosition(pointer, window, QSize(1920, 1080));
    // Here the top is 1070 + 10 - 30 - 12 = 1038, so the hint ends at 1068.
    EXPECT_LT(at.y() + window.height(), pointer.y());
}

TEST(HintPlacementTest, TileInformationIsNeverCorrected)
{
    EXPECT_EQ(tileInformationPosition({400, 300}), QPoint(380, 310));
    EXPECT_EQ(tileInformationPosition({5, -40}), QPoint(-15, -30));
    EXPECT_EQ(tileInformationPosition({1915, 1075}), QPoint(1895, 1085));
}

}  // namespace
