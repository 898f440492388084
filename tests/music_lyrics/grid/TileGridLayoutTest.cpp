/*
 * Checks the geometry of the tile grid as plain numbers, without a window. ArrangeTileGrid turns a
 * viewport and a tile count into columns, content size and scroll bar measures; the drag and wheel
 * functions turn a movement into the places of the bar's parts and the content. Tiles are 150 wide
 * and repeat every 170 pixels from a margin of 10. The bar has an upper and a lower button of 17
 * pixels each, with the thumb between them and both buttons moving along with it.
 */
#include "core/music_lyrics/grid/TileGridLayout.h"

#include <gtest/gtest.h>

namespace album {
namespace {

// Leaves 880 - 17 = 863 pixels for the content, and 863 div 170 gives the five columns that most
// expectations here depend on.
const QSize kViewport(880, 550);

// Tile 6 is in row 1, column 1, so both coordinates are 10 + 170 = 180. Tile 11 is one row further
// down, at 10 + 2 * 170 = 350.
TEST(TileGridLayoutTest, TilesGoInRowsAtTheirPitch)
{
    const TileGridArrangement grid = ArrangeTileGrid(kViewport, 12);
    EXPECT_EQ(grid.content.width(), 863);
    EXPECT_EQ(grid.columns, 5);
    EXPECT_EQ(grid.tilePlace(0), QPoint(10, 10));
    EXPECT_EQ(grid.tilePlace(4), QPoint(690, 10));
    EXPECT_EQ(grid.tilePlace(6), QPoint(180, 180));
    EXPECT_EQ(grid.tileRect(11), QRect(QPoint(180, 350), QSize(150, 150)));
}

// The height is 170 for each row begun, but at least that of the viewport. The thumb is the
// viewport height less the scroll range, 550 - 130 = 420, and the travel is what two buttons and
// the thumb leave free: 550 - 34 - 420 = 96.
TEST(TileGridLayoutTest, ContentHeightAndScrollBar)
{
    struct Case {
        int tiles;
        int contentHeight;
        bool bar;
        int thumb;
        int range;
        int travel;
    };
    // Sixty tiles make 12 rows and a range of 1490, more than the viewport is high, so the
    // smallest thumb of 17 applies and the travel is 550 - 34 - 17 = 499.
    const Case cases[] = {
        {0, 550, false, 550, 0, -34},    // an empty grid is as high as its viewport
        {12, 550, false, 550, 0, -34},   // 510 raised to the viewport
        {16, 680, true, 420, 130, 96},   // a fourth row
        {20, 680, true, 420, 130, 96},   // the worked example
        {60, 2040, true, 17, 1490, 499}, // a thumb that would vanish keeps 17 pixels
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tiles);
        const TileGridArrangement grid = ArrangeTileGrid(kViewport, c.tiles);
        EXPECT_EQ(grid.content.height(), c.contentHeight);
        EXPECT_EQ(grid.scrollBarShown(), c.bar);
        // Thumb and travel have no use without a bar; the -34 in those cases is only what the
        // formula yields.
        if (!c.bar)
            continue;
        EXPECT_EQ(grid.thumbHeight(), c.thumb);
        EXPECT_EQ(grid.range(), c.range);
        EXPECT_EQ(grid.travel(), c.travel);
        EXPECT_EQ(grid.barLeft(), 866);
    }
}

// 100 - 17 = 83 pixels hold no full pitch, yet the column count must not become 0, since tiles are
// placed in rows by it.
TEST(TileGridLayoutTest, ANarrowViewportStillShowsOneColumn)
{
    const TileGridArrangement grid = ArrangeTileGrid(QSize(100, 300), 3);
    EXPECT_EQ(grid.columns, 1);
    EXPECT_EQ(grid.tilePlace(2), QPoint(10, 350));
    EXPECT_EQ(grid.content.height(), 510);

    // 12 tiles need exactly 510, which must not yet bring up the bar.
    const TileGridArrangement exact = ArrangeTileGrid(QSize(880, 510), 12);
    EXPECT_EQ(exact.content.height(), 510);
    EXPECT_FALSE(exact.scrollBarShown()) << "content exactly as high as the viewport";
}

// Dragging passes the top of the thumb, which is 17 at rest because the upper button lies above
// it. The content moves by the range times the share of the travel covered: halfway is 48 of 96,
// so 130 becomes 65.
TEST(TileGridLayoutTest, DraggingTheThumbScrollsTheContent)
{
    const TileGridArrangement grid = ArrangeTileGrid(kViewport, 20);  // thumb 420, R 130, T 96
    EXPECT_EQ(TileBarAtTop(grid), (TileBarPlace{0, 17, 437, 0}));

    struct Case {
        const char *name;
        int thumbTop;
        TileBarPlace expected;
    };
    // The part still to come is truncated, not the part covered. One pixel down leaves 130 * 95
    // div 96 = 128, so the content stands at 128 - 130 = -2.
    const Case cases[] = {
        {"above the top is held at the top", -40, {0, 17, 437, 0}},
        {"halfway", 17 + 48, {48, 65, 485, -65}},
        {"one pixel down truncates", 18, {1, 18, 438, 130 * 95 / 96 - 130}},
        {"at the bottom the content is up by R", 17 + 96, {96, 113, 533, -130}},
        {"below the bottom is held at the bottom", 400, {96, 113, 533, -130}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DragScrollBar(grid, c.thumbTop), c.expected);
    }
}

// With a travel of 0 the share of the travel would be a division by zero. The content is placed at
// its end instead, so the last 34 pixels can be seen.
TEST(TileGridLayoutTest, ABarThatFillsTheViewportCannotMove)
{
    // Content 34 pixels taller than the viewport: T = 0.
    const TileGridArrangement filled = ArrangeTileGrid(QSize(880, 646), 20);
    ASSERT_EQ(filled.range(), 34);
    ASSERT_EQ(filled.travel(), 0);
    const TileBarPlace place = DragScrollBar(filled, 60);
    EXPECT_EQ(place.upperTop, 0);
    EXPECT_EQ(place.lowerTop + 17, 646);
    EXPECT_EQ(place.contentTop, -34);
}

// One notch is 3 * 170 = 510 pixels. Here the content leads and the bar follows, the reverse of
// dragging.
TEST(TileGridLayoutTest, TheWheelScrollsThreeRowsANotchAndTheBarFollows)
{
    const TileGridArrangement grid = ArrangeTileGrid(kViewport, 40);  // 8 rows: content 1360
    ASSERT_EQ(grid.range(), 810);
    TileBarPlace place = ScrollByWheel(grid, 0, -1);
    EXPECT_EQ(place.contentTop, -510);
    // Room below the bar: (−510 + 810) × 499 div 810 = 184.
    EXPECT_EQ(place.lowerTop, 550 - 17 - 184);
    EXPECT_EQ(place.thumbTop, place.lowerTop - 17);
    // Both directions truncate, so going there and back may differ slightly: 810 * 184 div 499 =
    // 298 gives -512 instead of -510.
    EXPECT_NEAR(DragScrollBar(grid, place.thumbTop).contentTop, -510, 2) << "the bar and the content agree";

    place = ScrollByWheel(grid, place.contentTop, -1);
    EXPECT_EQ(place.contentTop, -810) << "held at the end";
    EXPECT_EQ(place.lowerTop + 17, 550);
    // Five notches up would go far beyond the start; the content is held at 0 and the bar returns
    // to its resting place.
    place = ScrollByWheel(grid, place.contentTop, 5);
    EXPECT_EQ(place, TileBarAtTop(grid));

    const TileGridArrangement small = ArrangeTileGrid(kViewport, 3);
    EXPECT_EQ(ScrollByWheel(small, 0, -1).contentTop, 0) << "nothing to scroll";
}

// A drop is judged on each axis separately, with less than 50 pixels allowed. 49 left and 49 up
// still counts, although the straight distance is about 69.
TEST(TileGridLayoutTest, ADropCountsWithinFiftyPixelsOfAnotherTile)
{
    const TileGridArrangement grid = ArrangeTileGrid(kViewport, 7);
    QVector<QPoint> places;
    for (int i = 0; i < grid.tileCount; ++i)
        places.append(grid.tilePlace(i));

    struct Case {
        const char *name;
        QPoint droppedAt;
        int partner;
    };
    // The dragged tile 0 never counts as its own partner, so dropping it back gives -1. Halfway
    // between tiles 0 and 1 it is 85 pixels from either.
    const Case cases[] = {
        {"49 to the right of tile 1", places[1] + QPoint(49, 0), 1},
        {"50 to the right is too far", places[1] + QPoint(50, 0), -1},
        {"49 left and 49 up", places[6] - QPoint(49, 49), 6},
        {"50 below is too far", places[6] + QPoint(0, 50), -1},
        {"back on its own place", places[0], -1},
        {"between tiles", (places[0] + places[1]) / 2, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TileDropPartner(places, 0, c.droppedAt), c.partner);
    }
}

}  // namespace
}  // namespace album
