/*
 * Checks the photo grid inside a real main window: where cells, thumbnails and captions land, how
 * the scroll bar and the wheel move the content, and what hovering, pressing, double clicking and
 * dragging do. Mouse events go to the grid's content widget or its scroll bar, and the results are
 * read from the grid, the window state, the project's tables and the files on disk. Cells count
 * from 0, while thumbnails and instance folders count from 1. Tests that depend on exact pixels
 * first fix the viewport size, because the number of columns and the scroll range follow from it.
 */
#include "PhotoAlbumSupport.h"

#include "app/common/ContentAreaPanel.h"
#include "app/common/InformationColumnView.h"
#include "app/common/TileInformationWindow.h"
#include "app/photos/PhotoGridContent.h"
#include "app/photos/PhotoGridScrollBar.h"

#include "core/photos/grid/GridScrolling.h"
#include "core/photos/grid/SelectedPhotoPreview.h"
#include "core/photos/pictures/GridThumbnail.h"
#include "core/templates/TemplateInstanceUnpacking.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

// A Professional main window holding six landscape photos, each in a
// single-photo template of its own (instances 1..6).
struct SixPhotoWindow {
    // Checks with EXPECT, since gtest's ASSERT macros cannot be used in a constructor.
    SixPhotoWindow() : f(Edition::Professional, QSize(1366, 768), false, handTrackedTimings())
    {
        EXPECT_EQ(importPhotos(*f.window, f.writePhotos(6)), 6);
        grid = photoGrid(*f.window);
        EXPECT_NE(grid, nullptr);
    }
    TForm1 &window() { return *f.window; }
    Project &project() { return f.window->project(); }

    MainWindowFixture f;
    // Points into the window held by f and is usable only while f lives.
    PhotoGrid *grid = nullptr;
};

// The photo files in table order; a drag that exchanges two photos shows up here as two swapped
// entries.
QStringList locations(const Project &project)
{
    QStringList files;
    for (const QStringList &row : project.PhotoTable.rows())
        files << row[PhotoCol::Location];
    return files;
}

QStringList captions(const PhotoGrid &grid)
{
    QStringList texts;
    for (int i = 0; i < grid.cellCount(); ++i)
        texts << grid.caption(i);
    return texts;
}

// Sends one wheel event straight to the widget, and it is handled before the call returns. Qt
// counts 120 per notch; a negative value scrolls towards the end of the content.
void turnWheel(QWidget *widget, QPoint pos, int angleDelta)
{
    QWheelEvent wheel(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, angleDelta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// Passes if a single pixel of the area is within the tolerance in all three channels. The area has
// to lie inside the image.
bool hasPixelNear(const QImage &image, const QRect &area, QColor colour, int tolerance)
{
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <=
    // in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance
                && std::abs(c.blue() - colour.blue()) <= tolerance)
                return true;
        }
    }
    return false;
}

// Letters in colour 184829 (253, 209, 2) on the dark ground: at any
// coverage their green stays at 209/253 of their red, and they have no blue.
bool hasCaptionInk(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // At about half coverage a red of 126 calls for a green near 126 * 209 / 253 = 104.
            // White fails, since its red of 255 calls for 210 and its green is 255. Very faint
            // edge pixels are left out by the limit on red.
            if (c.red() >= 120 && std::abs(c.green() - c.red() * 209 / 253) <= 12 && c.blue() <= 40)
                return true;
        }
    }
    return false;
}

// Covers the layout in numbers first and then the painted result, by grabbing the content widget
// and looking at its pixels.
TEST(PhotoGridTest, CellsShowThumbnailsAndCaptionsWhereTheLayoutPutsThem)
{
    SixPhotoWindow w;
    PhotoGrid &grid = *w.grid;
    ContentAreaPanel *area = w.window().area(ContentArea::Photos);
    // The grid fills the area below its button row.
    EXPECT_EQ(grid.geometry(), area->viewportRect());
    EXPECT_TRUE(grid.isVisible());
    EXPECT_FALSE(area->patternVisible());
    EXPECT_EQ(captions(grid), (QStringList{"photo1", "photo2", "photo3", "photo4", "photo5", "photo6"}));

    setPhotoViewport(w.window(), QSize(880, 550));
    ASSERT_EQ(grid.size(), QSize(880, 550));
    // Cells are 180 wide and start every 200 pixels from 10. The fourth ends at 790; a fifth would
    // end at 990, beyond the 863 of the content.
    EXPECT_EQ(grid.arrangement().columns, 4);
    // The content is 17 narrower than the viewport even though the scroll bar is hidden, and it
    // fills the full height although two rows need less.
    EXPECT_EQ(grid.content()->geometry(), QRect(0, 0, 863, 550));
    EXPECT_EQ(grid.cellRect(0), QRect(10, 10, 180, 180));
    EXPECT_EQ(grid.cellRect(3), QRect(610, 10, 180, 180));
    // Index 5 in four columns is row 1, column 1, so both coordinates are 10 + 200.
    EXPECT_EQ(grid.cellRect(5), QRect(210, 210, 180, 180));
    EXPECT_FALSE(grid.scrollBar()->isVisible());

    // Each cell shows its thumbnail centred, and its name below in colour 184829.
    const QImage shot = grid.content()->grab().toImage();
    // The first and the last cell, one from each row.
    for (int i : {0, 5}) {
        SCOPED_TRACE(i);
        // Thumbnail files are numbered from 1, hence i + 1.
        const QImage thumbnail(GridThumbnailPath(w.project(), i + 1));
        ASSERT_FALSE(thumbnail.isNull());
        const QPoint middle = grid.cellRect(i).center();
        EXPECT_EQ(shot.pixelColor(middle).rgb(), thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 2).rgb());
        // The thumbnail's white frame starts where a centred picture starts.
        const QPoint frameCorner = grid.cellRect(i).topLeft()
                                   + QPoint((180 - thumbnail.width()) / 2, (180 - thumbnail.height()) / 2);
        EXPECT_EQ(shot.pixelColor(frameCorner), QColor(Qt::white));
        // bottom() is the last row inside the cell, so the box starts right below it: for cell 0
        // at 190, within the 20 pixels before the next row of cells.
        const QRect captionBox(grid.cellRect(i).left(), grid.cellRect(i).bottom() + 1, 180, 10);
        EXPECT_TRUE(hasCaptionInk(shot, captionBox));
        EXPECT_EQ(PhotoGridContent::captionColour(), QColor(253, 209, 2));
    }
}

// Follows one drag from the grab to both ends and past them, and checks the bar's pieces and the
// content position together at each stop.
TEST(PhotoGridTest, TheThumbOfTheScrollBarDragsTheContent)
{
    SixPhotoWindow w;
    PhotoGrid &grid = *w.grid;
    // One column of six cells: 1200 high in 550, so the thumb is 17 high.
    setPhotoViewport(w.window(), QSize(230, 550));
    // The counter is compared again at the end: scrolling may only move the content and must not
    // load thumbnails again.
    const int reads = grid.thumbnailReads();
    ASSERT_EQ(grid.arrangement().columns, 1);
    ASSERT_EQ(grid.content()->height(), 1200);
    PhotoGridScrollBar *bar = grid.scrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry(), QRect(230 - 14, 0, 14, 550));
    EXPECT_EQ(bar->thumbHeight(), 17);
    EXPECT_EQ(bar->upperCapRect(), QRect(0, 0, 14, 17));
    EXPECT_EQ(bar->thumbRect(), QRect(0, 17, 17, 17));
    EXPECT_EQ(bar->lowerCapRect(), QRect(0, 34, 14, 17));
    const ScrollGeometry geometry = grid.scrollGeometry();
    // The content's height less the viewport's, 1200 - 550: this is how far the content can move.
    EXPECT_EQ(geometry.range, 650);
    // The viewport's height less the two caps and the thumb, 17 each, which leaves 499 pixels for
    // the thumb to move in.
    EXPECT_EQ(geometry.travel, 550 - 17 - 17 - 17);

    // Grab the thumb 3 pixels below its top and pull it down 250 pixels.
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(5, 20));
    QTest::mouseMove(bar, QPoint(5, 120));
    QTest::mouseMove(bar, QPoint(5, 270));
    // The pointer went from 20 to 270, so all three pieces moved by 250 from their resting places
    // 0, 17 and 34. Keeping the offset of the grab stops the thumb from jumping to the pointer.
    EXPECT_EQ(bar->place(), (ScrollBarPlace{250, 267, 284}));
    // The travel still left below the thumb, scaled to the scroll range in whole numbers: 249 *
    // 650 / 499 = 324, and 324 - 650 = -326.
    const int expected = (550 - 284 - 17) * 650 / 499 - 650;
    EXPECT_EQ(grid.contentTop(), expected);
    EXPECT_EQ(grid.content()->y(), expected);
    // cellRect() stays in content coordinates, whereas this rectangle moves with the content: 10 -
    // 326 = -316, above the visible part.
    EXPECT_EQ(grid.cellRectInViewport(0).top(), 10 + expected);
    // Past the bottom the lower cap ends at the viewport's bottom: scrolled all the way.
    QTest::mouseMove(bar, QPoint(5, 700));
    // The pointer would ask for 680, but the travel ends at 499. No travel is left then, so the
    // formula above gives exactly -650.
    EXPECT_EQ(bar->place(), (ScrollBarPlace{499, 516, 550 - 17}));
    EXPECT_EQ(grid.content()->y(), -650);
    // And back above the top.
    QTest::mouseMove(bar, QPoint(5, -40));
    EXPECT_EQ(bar->place(), (ScrollBarPlace{0, 17, 34}));
    EXPECT_EQ(grid.content()->y(), 0);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(5, -40));
    QTest::mouseMove(bar, QPoint(5, 300));
    EXPECT_EQ(grid.content()->y(), 0);  // released: moving no longer drags
    EXPECT_EQ(grid.thumbnailReads(), reads);
}

// One notch is three rows of 200 pixels, that is 600, cut off at either end of the 650 pixel
// range.
TEST(PhotoGridTest, TheWheelScrollsThreeRowsANotchAndTheThumbFollows)
{
    SixPhotoWindow w;
    PhotoGrid &grid = *w.grid;
    setPhotoViewport(w.window(), QSize(230, 550));
    const int reads = grid.thumbnailReads();
    const ScrollGeometry geometry = grid.scrollGeometry();
    const QPoint over = cellMiddle(grid, 0);

    turnWheel(grid.content(), over, -120);
    EXPECT_EQ(grid.content()->y(), -600);
    EXPECT_EQ(grid.scrollBar()->place(), ScrollBarForContentTop(-600, geometry));
    // The drag formula turned round: 50 pixels of range are left, 50 * 499 / 650 = 38 in whole
    // numbers, so the lower cap is at 533 - 38 = 495.
    EXPECT_EQ(grid.scrollBar()->place().lowerCapTop, 550 - 17 - (650 - 600) * 499 / 650);
    // The position is in content coordinates. Cell 0 has scrolled out of view by now, while cell
    // 3, which starts at 610, is visible at the top.
    turnWheel(grid.content(), cellMiddle(grid, 3), -120);
    // Only 50 of the 600 pixels were left, so the notch stops at the end of the range.
    EXPECT_EQ(grid.content()->y(), -650);
    EXPECT_EQ(grid.scrollBar()->place().lowerCapTop, 533);
    turnWheel(grid.content(), cellMiddle(grid, 3), 120);
    // Counted from the clamped -650 and not from the -1200 that two full notches would have
    // reached.
    EXPECT_EQ(grid.content()->y(), -50);
    turnWheel(grid.content(), cellMiddle(grid, 0), 120);
    EXPECT_EQ(grid.content()->y(), 0);
    EXPECT_EQ(grid.scrollBar()->place(), (ScrollBarPlace{0, 17, 34}));
    EXPECT_EQ(grid.thumbnailReads(), reads);

    // A grid whose content fits does not scroll.
    setPhotoViewport(w.window(), QSize(880, 550));
    turnWheel(grid.content(), cellMiddle(grid, 0), -120);
    EXPECT_EQ(grid.content()->y(), 0);
}

// Goes through the pointer's actions on one window in order, so later steps start from the
// selection and the open information window of earlier ones.
TEST(PhotoGridTest, HoverAnnouncesTheCellPressSelectsAndPreviewsItDoubleClickActivates)
{
    SixPhotoWindow w;
    TForm1 &window = w.window();
    PhotoGrid &grid = *w.grid;
    QWidget *content = grid.content();
    TileInformationWindow *information = window.tileInformation(TileKind::Photo);
    const int reads = grid.thumbnailReads();

    QTest::mouseMove(content, cellMiddle(grid, 2));
    EXPECT_EQ(grid.hoveredCell(), 2);
    EXPECT_TRUE(grid.hoverFrameShown());
    EXPECT_TRUE(information->isOpen());
    EXPECT_EQ(information->shownRow(), 2);
    // The information window works in screen coordinates, so the cell's corner has to be mapped
    // out of the content widget.
    EXPECT_EQ(information->tileRect(), QRect(content->mapToGlobal(grid.cellRect(2).topLeft()), QSize(180, 180)));
    QTest::mouseMove(content, cellMiddle(grid, 3));
    EXPECT_EQ(information->shownRow(), 3);
    // Between the cells nothing is framed; the tracker closes the window once
    // the pointer has left the cell.
    const QPoint gap = grid.cellRect(3).topLeft() - QPoint(10, 0);
    QTest::mouseMove(content, gap);
    EXPECT_FALSE(grid.hoverFrameShown());
    // The tracker is called by hand with screen positions. A point still inside cell 3 keeps the
    // window open, which shows that the position decides and not the call itself.
    window.trackPointer(content->mapToGlobal(cellMiddle(grid, 3)));
    EXPECT_TRUE(information->isOpen());
    window.trackPointer(content->mapToGlobal(gap));
    EXPECT_FALSE(information->isOpen());

    // A press selects the cell and shows its photo in the preview.
    EXPECT_EQ(window.state().Edit_xiangpian_down_id, QStringLiteral("wu"));
    QTest::mouseMove(content, cellMiddle(grid, 4));
    QTest::mouseClick(content, Qt::LeftButton, {}, cellMiddle(grid, 4));
    // The selection is stored as text and counts from 0, so "4" is photo 5. Hovering before the
    // press had left it at "wu".
    EXPECT_EQ(window.state().Edit_xiangpian_down_id, QStringLiteral("4"));
    EXPECT_EQ(grid.selectedRow(), 4);
    EXPECT_TRUE(grid.selectionFrameShown());
    EXPECT_EQ(window.state().Edit_Image_chakanxiangpian_T_or_F, QStringLiteral("True"));
    // The press only sets the request in the window's state; the tick is run by hand before the
    // preview is examined.
    window.statusTick();
    InformationColumnView *column = window.informationColumn();
    EXPECT_TRUE(column->previewShown());
    const QSize shown = PreviewPictureSize(column->previewBox(), QSize(800, 600), QStringLiteral("heng_zhao"));
    // Without this an empty expected size would match an empty pixmap, and the comparison below
    // would prove nothing.
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(column->previewPicture()->pixmap().size(), shown);
    // The preview shows photo 5's colour.
    const QImage preview = column->previewPicture()->pixmap().toImage();
    // Photo 5 has index 4, and the hue grows by 60 per photo: 4 * 60 = 240.
    const QColor photo5 = QColor::fromHsv(240, 160, 200);
    EXPECT_TRUE(hasPixelNear(preview, QRect(shown.width() / 2, shown.height() / 2, 1, 1), photo5, 12));
    auto *caption = window.findChild<QLabel *>(QStringLiteral("Label_xiangpian_suoluetu_yulan"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("        相片缩略图预览"));

    // The right button selects too, and the area's menu opens.
    QTest::mousePress(content, Qt::RightButton, {}, cellMiddle(grid, 1));
    // A simulated right press does not bring a context menu request with it, so the request is
    // sent separately between press and release.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, cellMiddle(grid, 1), content->mapToGlobal(cellMiddle(grid, 1)));
    QApplication::sendEvent(content, &menuEvent);
    QTest::mouseRelease(content, Qt::RightButton, {}, cellMiddle(grid, 1));
    EXPECT_EQ(window.state().Edit_xiangpian_down_id, QStringLiteral("1"));
    QMenu *menu = window.area(ContentArea::Photos)->menu();
    EXPECT_TRUE(waitFor([menu] { return menu->isVisible(); }));
    // An open popup would stand in the way of the mouse steps that follow.
    menu->hide();

    // A double click asks for the template preview of its photo and closes the window.
    QTest::mouseMove(content, cellMiddle(grid, 5));
    EXPECT_TRUE(information->isOpen());
    QSignalSpy activated(&grid, &AreaTileView::rowActivated);
    // Has to be in place before the double click: it closes the modal window that opens, so the
    // test is not left waiting in it.
    ModalAnswerer answerer([](QWidget *modal) {
        modal->close();
        return true;
    });
    QTest::mouseDClick(content, Qt::LeftButton, {}, cellMiddle(grid, 5));
    // A double click also contains ordinary presses and releases; these must not activate the row
    // a second time.
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.first().first().toInt(), 5);
    EXPECT_FALSE(information->isOpen());
    EXPECT_EQ(grid.thumbnailReads(), reads);
}

// The limit is tested from both sides, at 49 and at 50 pixels. The cases share one window, so each
// starts from the order the previous ones left.
TEST(PhotoGridTest, DroppingACellWithin49PixelsOfAnotherExchangesTheirPhotos)
{
    SixPhotoWindow w;
    Project &project = w.project();
    PhotoGrid &grid = *w.grid;
    setPhotoViewport(w.window(), QSize(880, 550));
    QAbstractItemModel *list = w.window().area(ContentArea::Photos)->listView()->model();

    struct Case {
        int cell;
        QPoint by;
        int partner;  // -1: dropped too far from every cell
    };
    // The limit holds per axis and not for the straight line. Cell 2 moved by (-151, 151) goes
    // from (410, 10) to (259, 161); cell 5 is at (210, 210), so both differences are 49, although
    // the direct distance is about 69.
    const Case cases[] = {
        {0, {250, 0}, -1},   // 50 right of cell 1
        {0, {249, 0}, 1},    // 49 right of cell 1
        {5, {0, -150}, -1},  // 50 below cell 1
        {5, {0, -151}, 1},   // 49 below cell 1
        {2, {-151, 151}, 5},  // 49 right of and 49 below cell 5
        {3, {30, 20}, -1},   // near its own place only
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.cell << " by " << c.by.x() << "," << c.by.y());
        // Everything is recorded anew in each round, because an earlier exchange has already
        // changed the order.
        const QStringList before = locations(project);
        const QList<QByteArray> thumbnails = thumbnailFiles(project);
        QList<QByteArray> slotPictures;
        for (int n = 1; n <= 6; ++n)
            slotPictures << readBytes(project.paths().instanceFolder(n) + "picture_1.rar");
        const QStringList names = captions(grid);
        // Saved before the drag, since afterwards the partner's cell shows the other photo. It
        // stays null when no exchange is expected.
        const QImage partnerPicture = c.partner >= 0 ? grid.picture(c.partner).toImage() : QImage();
        // Has to be read before the press, as cellRect() moves along with a dragged cell.
        const QRect home = grid.cellRect(c.cell);

        // While dragged the cell follows the pointer and no cell is hover-framed.
        QWidget *content = grid.content();
        const QPoint start = cellMiddle(grid, c.cell);
        QTest::mouseMove(content, start);
        QTest::mousePress(content, Qt::LeftButton, {}, start);
        QTest::mouseMove(content, start + c.by);
        EXPECT_EQ(grid.cellRect(c.cell), home.translated(c.by));
        EXPECT_FALSE(grid.hoverFrameShown());
        QTest::mouseRelease(content, Qt::LeftButton, {}, start + c.by);

        // Whatever happened, the cell is home again, selected and framed.
        EXPECT_EQ(grid.draggedCell(), -1);
        EXPECT_EQ(grid.cellRect(c.cell), home);
        // The selection belongs to the position, not to the photo: after an exchange the same cell
        // is selected but shows the partner's photo.
        EXPECT_EQ(grid.selectedRow(), c.cell);
        EXPECT_TRUE(grid.hoverFrameShown());
        // The hover follows the cell home, even though the pointer was released somewhere else.
        EXPECT_EQ(grid.hoveredCell(), c.cell);

        QStringList expected = before;
        QList<QByteArray> expectedThumbnails = thumbnails;
        QList<QByteArray> expectedSlotPictures = slotPictures;
        QStringList expectedNames = names;
        // Without a partner the expectations stay as recorded, so the same checks below also prove
        // that a failed drop changes nothing.
        if (c.partner >= 0) {
            expected.swapItemsAt(c.cell, c.partner);
            expectedThumbnails.swapItemsAt(c.cell, c.partner);
            expectedSlotPictures.swapItemsAt(c.cell, c.partner);
            expectedNames.swapItemsAt(c.cell, c.partner);
        }
        EXPECT_EQ(locations(project), expected);
        for (int r = 0; r < 6; ++r) {
            // Numbers and instance folders go by position and run from 1 to 6 in any order; only
            // the photos behind them change places.
            EXPECT_EQ(project.PhotoTable.cell(r, PhotoCol::Number), QString::number(r + 1));
            EXPECT_EQ(project.PhotoTable.cell(r, PhotoCol::InstanceFolder), QString::number(r + 1));
            // The list keeps the path in lower case, unlike the table, so the expected path is
            // converted before comparing.
            EXPECT_EQ(project.PhotoList.cell(r, PhotoListCol::Location), expected[r].toLower());
        }
        // On disk: thumbnails and instances follow the new order; the slot
        // pictures went with their folders.
        EXPECT_EQ(thumbnailFiles(project), expectedThumbnails);
        for (int n = 1; n <= 6; ++n) {
            // Compared byte for byte: the pictures are expected to change places unaltered,
            // without being made again.
            EXPECT_EQ(readBytes(project.paths().instanceFolder(n) + "picture_1.rar"), expectedSlotPictures[n - 1]) << n;
            EXPECT_TRUE(QFile::exists(InstanceMoviePath(project, n))) << n;
        }
        // The grid and the list show it.
        EXPECT_EQ(captions(grid), expectedNames);
        if (c.partner >= 0) {
            // Renamed thumbnails keep their times: the cell must not show a cached picture.
            EXPECT_EQ(grid.picture(c.cell).toImage(), partnerPicture);
        }
        // The list view's model is separate from the grid and has to be refreshed by the exchange
        // as well.
        EXPECT_EQ(list->index(c.cell, PhotoListCol::FileName).data().toString(), expectedNames[c.cell]);
    }
}

// The last pointer position would be close enough to cell 1 for an exchange, so an unchanged order
// proves that the cell had really stopped following.
TEST(PhotoGridTest, ADragEndedOutsideTheAreaStaysWhereItLeftAndGoesHomeAtTheRelease)
{
    SixPhotoWindow w;
    PhotoGrid &grid = *w.grid;
    setPhotoViewport(w.window(), QSize(880, 550));
    const QStringList before = locations(w.project());
    QWidget *content = grid.content();
    const QPoint start = cellMiddle(grid, 0);
    QTest::mouseMove(content, start);
    QTest::mousePress(content, Qt::LeftButton, {}, start);
    QTest::mouseMove(content, start + QPoint(100, 0));
    // The pointer leaves the area: the cell stops following it.
    w.window().trackPointer(w.window().area(ContentArea::Photos)->mapToGlobal(QPoint(100, 5)));
    // The same offset of 249 exchanges cells 0 and 1 in the test above.
    QTest::mouseMove(content, start + QPoint(249, 0));
    // Still where the first move put it, 10 + 100, and not at 259.
    EXPECT_EQ(grid.cellRect(0).topLeft(), QPoint(110, 10));
    QTest::mouseRelease(content, Qt::LeftButton, {}, start + QPoint(249, 0));
    EXPECT_EQ(grid.cellRect(0).topLeft(), QPoint(10, 10));
    // At the release the cell was 100 pixels away from cell 1, too far for an exchange.
    EXPECT_EQ(locations(w.project()), before);
}

}  // namespace
