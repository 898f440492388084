/*
 * Checks the arithmetic behind the photo grid with plain numbers and no window: where cells lie,
 * how the scroll bar and the content follow each other, which cell a dropped cell exchanges with,
 * and how large a preview picture is. ArrangeGridCells comes first, since its thumb height, scroll
 * range and travel feed the ScrollGeometry used for dragging, and its cell positions feed
 * DropPartner. Content tops run from 0 down to minus the scroll range.
 */
#include "core/photos/grid/GridArrangement.h"
#include "core/photos/grid/GridDrop.h"
#include "core/photos/grid/GridScrolling.h"
#include "core/photos/grid/SelectedPhotoPreview.h"

#include <gtest/gtest.h>

namespace album {
namespace {

// With the 20 pixels between neighbours, cells repeat every 200 pixels, the step behind the
// positions below.
constexpr QSize kCell(180, 180);

TEST(GridArrangementTest, CellsFillRowsOfTheContentWidth)
{
    struct Case {
        QSize viewport;
        int count;
        int columns;
        int cell;
        QPoint at;
        QSize content;
    };
    // Cells are counted from 0 along the rows, so with 4 columns cell 5 is in row 1, column 1: 10
    // + 200 both ways gives (210, 210). The 17 pixels for the scroll bar are taken off the width
    // even when the bar is hidden.
    const Case cases[] = {
        // 880 wide: the content is 863 wide and holds 863 div 200 = 4 columns.
        {{880, 550}, 6, 4, 5, {210, 210}, {863, 550}},
        {{880, 550}, 6, 4, 3, {610, 10}, {863, 550}},
        // Three rows: the last cell's bottom + 10 is taller than the viewport.
        {{880, 550}, 12, 4, 11, {610, 410}, {863, 600}},
        {{880, 528}, 9, 4, 8, {10, 410}, {863, 600}},
        // 217 wide is exactly one column of 180 + 20; narrower still keeps one.
        {{217, 300}, 3, 1, 2, {10, 410}, {200, 600}},
        {{120, 300}, 2, 1, 1, {10, 210}, {103, 400}},
        {{1000, 400}, 5, 4, 4, {10, 210}, {983, 400}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.viewport.width() << "x" << c.viewport.height() << " count " << c.count);
        const GridArrangement arrangement = ArrangeGridCells(c.viewport, c.count, kCell);
        EXPECT_EQ(arrangement.columns, c.columns);
        ASSERT_EQ(arrangement.cells.size(), c.count);
        EXPECT_EQ(arrangement.cells[c.cell], c.at);
        EXPECT_EQ(arrangement.cells[0], QPoint(10, 10));
        EXPECT_EQ(arrangement.content, c.content);
        EXPECT_EQ(arrangement.scrollRange, c.content.height() - c.viewport.height());
        // The bar needs content strictly taller than the viewport. In the last case two rows make
        // exactly 400 in a viewport of 400, so the range is 0 and no bar is shown.
        EXPECT_EQ(arrangement.scrollBarShown, c.content.height() > c.viewport.height());
    }
}

TEST(GridArrangementTest, ScrollThumbIsTwiceTheViewportLessTheContentAtLeast17)
{
    struct Case {
        int viewport;
        int content;
        int thumb;
    };
    // Twice 550 is 1100: content 1000 leaves 100, 1082 leaves 18 and 1083 leaves 17. From 1084 on
    // the difference drops below 17 and the minimum applies.
    const Case cases[] = {{550, 1000, 100}, {550, 1200, 17}, {550, 1083, 17}, {550, 1084, 17}, {550, 1082, 18},
                          {528, 600, 456}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(ScrollThumbHeight(c.viewport, c.content), c.thumb);
    }
    // The free travel is what the viewport leaves below the bar at the top.
    const GridArrangement arrangement = ArrangeGridCells({880, 550}, 20, kCell);
    EXPECT_EQ(arrangement.content.height(), 1000);
    EXPECT_EQ(arrangement.thumbHeight, 100);
    EXPECT_EQ(arrangement.thumbTravel, 550 - 17 - 100 - 17);
    EXPECT_EQ(arrangement.scrollRange, 450);
}

TEST(GridArrangementTest, NoCellsLeaveTheContentAsHighAsTheViewport)
{
    const GridArrangement arrangement = ArrangeGridCells({880, 550}, 0, kCell);
    EXPECT_TRUE(arrangement.cells.isEmpty());
    // With no rows the viewport's own height is the lower limit for the content, which keeps the
    // scroll range at 0 and not negative.
    EXPECT_EQ(arrangement.content, QSize(863, 550));
    EXPECT_EQ(arrangement.scrollRange, 0);
    EXPECT_FALSE(arrangement.scrollBarShown);
}

TEST(GridScrollingTest, DraggingTheThumbScrollsTheContentFromTopToBottom)
{
    // 1000 high in 550: thumb 100, range 450, travel 416.
    const GridArrangement arrangement = ArrangeGridCells({880, 550}, 20, kCell);
    // The fields are the viewport height, the thumb height, the scroll range and the thumb travel,
    // in that order.
    const ScrollGeometry geometry{550, arrangement.thumbHeight, arrangement.scrollRange, arrangement.thumbTravel};
    ASSERT_EQ(geometry.travel, 416);
    // A place holds the tops of the upper cap, the thumb and the lower cap. At rest the cap fills
    // 0 to 17 and the thumb of 100 ends at 117, where the lower cap begins.
    EXPECT_EQ(ScrollBarAtTop(geometry), (ScrollBarPlace{0, 17, 117}));

    struct Case {
        int thumbTop;
        ScrollBarPlace place;
        int contentTop;
    };
    const Case cases[] = {
        {17, {0, 17, 117}, 0},
        // Above the top: the upper cap stops at 0.
        {5, {0, 17, 117}, 0},
        {-40, {0, 17, 117}, 0},
        // Half way: (550 - 325 - 17) × 450 div 416 - 450 = -225.
        {225, {208, 225, 325}, 208 * 450 / 416 - 450},
        // Just above the bottom, and past it: the lower cap ends at 550.
        {432, {415, 432, 532}, 1 * 450 / 416 - 450},
        {433, {416, 433, 533}, -450},
        {900, {416, 433, 533}, -450},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.thumbTop);
        const ScrollBarPlace place = DragScrollThumb(c.thumbTop, geometry);
        // Dragging limits the whole bar and not just the thumb, so the three parts stay together:
        // a thumb dropped at 900 ends at 550 - 17 - 100 = 433.
        EXPECT_EQ(place, c.place);
        // The content top is worked out from the free space below the bar, so the integer division
        // comes out exact at both ends. At the top 416 × 450 div 416 - 450 is 0, and at the bottom
        // 0 - 450 is -450. One pixel above the bottom gives 1 - 450 = -449.
        EXPECT_EQ(ContentTopForScrollBar(place, geometry), c.contentTop);
    }
}

TEST(GridScrollingTest, TheBarFollowsContentMovedByOtherMeans)
{
    const ScrollGeometry geometry{550, 100, 450, 416};
    EXPECT_EQ(ScrollBarForContentTop(0, geometry), (ScrollBarPlace{0, 17, 117}));
    EXPECT_EQ(ScrollBarForContentTop(-450, geometry), (ScrollBarPlace{416, 433, 533}));
    // The reverse calculation: 225 of 450 scrolled corresponds to 225 × 416 div 450 = 208 pixels
    // of travel.
    EXPECT_EQ(ScrollBarForContentTop(-225, geometry), (ScrollBarPlace{208, 225, 325}));
    // Out of range contents are shown at the ends.
    EXPECT_EQ(ScrollBarForContentTop(30, geometry), ScrollBarAtTop(geometry));
    EXPECT_EQ(ScrollBarForContentTop(-900, geometry), (ScrollBarPlace{416, 433, 533}));
    // Taking the place back gives about the same content top.
    for (int top : {0, -1, -100, -333, -449, -450}) {
        SCOPED_TRACE(top);
        // The tolerance is needed because both directions use whole pixels, and 416 bar positions
        // cannot tell 451 content positions apart.
        EXPECT_NEAR(ContentTopForScrollBar(ScrollBarForContentTop(top, geometry), geometry), top, 2);
    }
}

TEST(GridScrollingTest, ABarWithoutFreeTravelNeverDividesByIt)
{
    // Content 24 taller than the viewport: the bar at rest is taller than it.
    const GridArrangement arrangement = ArrangeGridCells({880, 576}, 12, kCell);
    // Three rows make 600 in a viewport of 576. The thumb is 1152 - 600 = 552 high, so the travel
    // is 576 - 17 - 552 - 17 = -10.
    ASSERT_EQ(arrangement.scrollRange, 24);
    ASSERT_LT(arrangement.thumbTravel, 0);
    const ScrollGeometry geometry{576, arrangement.thumbHeight, arrangement.scrollRange, arrangement.thumbTravel};
    EXPECT_EQ(ContentTopForScrollBar(ScrollBarAtTop(geometry), geometry), 0);
    // Even with negative travel a drag downwards must still bring the content to its end, here
    // -24.
    EXPECT_EQ(ContentTopForScrollBar(DragScrollThumb(300, geometry), geometry), -24);
    // The bar has no room to show the scrolled position, so it stays at rest although the content
    // is at its end.
    EXPECT_EQ(ScrollBarForContentTop(-24, geometry), ScrollBarAtTop(geometry));
    // No travel at all: the content stays at the top.
    const ScrollGeometry exact{550, 516, 34, 0};
    EXPECT_EQ(ContentTopForScrollBar(DragScrollThumb(17, exact), exact), 0);
}

TEST(GridScrollingTest, AWheelNotchScrollsThreeRowsWithinTheRange)
{
    struct Case {
        int top;
        int delta;
        int range;
        int expected;
    };
    const Case cases[] = {
        {0, -120, 2000, -600}, {-600, -120, 2000, -1200}, {-1200, 120, 2000, -600},
        {0, 120, 2000, 0},     {0, -120, 450, -450},      {-450, -240, 450, -450},
        {0, -60, 2000, -300},  {-100, 120, 2000, 0},      {0, -120, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.top << " " << c.delta << " " << c.range);
        // The 200 is the height of one row with its gap. A delta of 120 is one notch and moves
        // three rows, 600 pixels; -60 moves 300. The result is held between minus the range and 0,
        // so a range of 0 never scrolls.
        EXPECT_EQ(WheelContentTop(c.top, c.delta, 200, c.range), c.expected);
    }
}

TEST(GridDropTest, ACellExchangesOnlyWhenDroppedStrictlyWithin50Pixels)
{
    const GridArrangement arrangement = ArrangeGridCells({880, 550}, 6, kCell);
    const QVector<QPoint> &cells = arrangement.cells;  // (10,10) (210,10) (410,10) (610,10) (10,210) (210,210)
    struct Case {
        QPoint dropped;
        int partner;
    };
    // The limit applies to each axis separately: 49 off in both directions still exchanges,
    // although the straight distance is about 69. Cells lie 200 apart, so a dropped cell can be
    // near enough to one other cell at most.
    const Case cases[] = {
        {{210 + 49, 10}, 1},  {{210 + 50, 10}, -1},  {{210 - 49, 10}, 1}, {{210 - 50, 10}, -1},
        {{210, 10 + 49}, 1},  {{210, 10 + 50}, -1},  {{210 + 49, 10 - 49}, 1},
        {{210 + 49, 210 + 49}, 5}, {{110, 110}, -1},
        // Back home: a cell never exchanges with itself.
        {{10, 10}, -1},       {{30, 20}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.dropped.x() << "," << c.dropped.y());
        EXPECT_EQ(DropPartner(c.dropped, cells, 0), c.partner);
    }
    // The last argument is the cell being dragged. Here cell 1 is dropped 10 pixels from cell 0,
    // which becomes its partner.
    EXPECT_EQ(DropPartner({20, 10}, cells, 1), 0);
}

TEST(SelectedPhotoPreviewTest, PhotosFitThePreviewBoxByTheirOrientation)
{
    struct Case {
        QSize photo;
        const char *orientation;
        QSize shown;
    };
    const QSize box(200, 150);
    // Landscape photos start from the box's width and portrait ones from its height, and the other
    // side is cut to whole pixels: 150 × 600 / 800 = 112.5 becomes 112. A side that would not fit
    // switches the calculation to the other one.
    const Case cases[] = {
        {{800, 600}, "heng_zhao", {200, 150}},
        {{1600, 600}, "heng_zhao", {200, 75}},
        // Square counts as landscape: too tall at the box's width.
        {{600, 600}, "heng_zhao", {150, 150}},
        {{600, 800}, "shu_zhao", {112, 150}},
        {{600, 2000}, "shu_zhao", {45, 150}},
        {{400, 401}, "shu_zhao", {149, 150}},
        {{0, 600}, "heng_zhao", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.photo.width() << "x" << c.photo.height());
        EXPECT_EQ(PreviewPictureSize(box, c.photo, QString::fromLatin1(c.orientation)), c.shown);
    }
    // A portrait photo too wide at the height of a tall box takes its width.
    EXPECT_EQ(PreviewPictureSize({150, 200}, {300, 310}, QStringLiteral("shu_zhao")), QSize(150, 155));
    // QSize() is -1 × -1 and not 0 × 0, so an empty box or photo must give an invalid size and not
    // merely a zero one.
    EXPECT_EQ(PreviewPictureSize({}, {800, 600}, QStringLiteral("heng_zhao")), QSize());
}

}  // namespace
}  // namespace album
