/*
 * Checks a tile's hint window in three respects: its fixed look per tile kind, the lines laid out
 * for a table row, and the timed fade in and hide. Three tests loop over kKinds, which pairs a
 * kind with its expected title, size and sample table. showTile() sets the texts, row and tile
 * rectangle at once, so these are checked straight after the call, while the fade advances only
 * when qWaitFor runs the event loop. The tests that wait for the fade pass short intervals and fix
 * the pointer with setPointerSource() before showTile(), so the real cursor plays no part.
 */
#include "app/common/TileInformationWindow.h"
#include "core/project/TableColumns.h"

#include "TileTables.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace album;
using album::test::tileLyricsTable;
using album::test::tileMusicTable;
using album::test::tilePhotoTable;

namespace {

constexpr int kTileWait = 5000;  // upper bound only

struct KindCase {
    TileKind kind;
    const char *objectName;
    const char *title;
    QSize size;
    // A function rather than a table, so each test builds a fresh one at the call instead of
    // during static initialisation.
    Table (*table)();
};

const KindCase kKinds[] = {
    {TileKind::Photo, "TForm31", "相片控件渐变提示信息", {247, 139}, tilePhotoTable},
    {TileKind::Music, "TForm32", "音乐控件渐变提示信息", {265, 142}, tileMusicTable},
    {TileKind::Lyrics, "TForm33", "歌词控件渐变提示信息", {266, 146}, tileLyricsTable},
};

// Builds the expected texts in display order: each label joined to its value, then the hints.
// These are the full texts, so comparing them with lineTexts() also proves that no line of the
// sample row was elided.
QStringList fullTexts(const TileInformation &information)
{
    QStringList texts;
    for (const TileInformation::Line &line : information.lines)
        texts.append(line.label + line.value);
    return texts + information.hints;
}

TEST(TileInformationWindowTest, FixedWindowOfEachKind)
{
    for (const KindCase &c : kKinds) {
        TileInformationWindow window(c.kind);
        EXPECT_EQ(window.objectName(), QString::fromLatin1(c.objectName));
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(window.size(), c.size);
        // Equal minimum and maximum sizes are what keep the window from being resized by its
        // contents.
        EXPECT_EQ(window.minimumSize(), c.size);
        EXPECT_EQ(window.maximumSize(), c.size);
        EXPECT_EQ(window.windowType(), Qt::ToolTip);
        // The hint must not take the focus from the window the user is working in.
        EXPECT_TRUE(window.testAttribute(Qt::WA_ShowWithoutActivating));
        // -1 stands for no row, since 0 is a valid one.
        EXPECT_EQ(window.shownRow(), -1);
        EXPECT_FALSE(window.isOpen());

        EXPECT_EQ(window.mask(), roundedWindowRegion(c.size, 9)) << c.objectName;
    }
}

// The rounded shape: which pixels near the corners a 9 x 9 and a 3 x 3
// ellipse take away, the same at all four corners.
TEST(TileInformationWindowTest, RoundedCorners)
{
    const struct {
        int ellipse;
        QPoint pixel;  // from the top left corner
        bool kept;
    } cases[] = {
        {9, {0, 0}, false}, {9, {3, 0}, false}, {9, {4, 0}, true},  {9, {1, 1}, false},
        {9, {2, 1}, true},  {9, {0, 3}, false}, {9, {0, 4}, true},  {9, {1, 2}, true},
        {3, {0, 0}, false}, {3, {1, 0}, true},  {3, {0, 1}, true},  {3, {1, 1}, true},
    };
    const QSize size(247, 139);
    for (const auto &c : cases) {
        const QRegion region = roundedWindowRegion(size, c.ellipse);
        const int x = c.pixel.x();
        const int y = c.pixel.y();
        // The last pixel is at width - 1, so x = 3 mirrors to 247 - 1 - 3 = 243 and y = 0 to 138.
        // An ellipse placed one pixel off would pass at the top left and fail here.
        const QPoint mirrored[] = {{x, y}, {size.width() - 1 - x, y}, {x, size.height() - 1 - y},
                                   {size.width() - 1 - x, size.height() - 1 - y}};
        for (const QPoint p : mirrored)
            EXPECT_EQ(region.contains(p), c.kept) << c.ellipse << ": " << p.x() << "," << p.y();
    }
    // Away from the corners nothing is taken.
    const QRegion rounded = roundedWindowRegion(size, 9);
    // With the 9 x 9 ellipse the cuts stay within 4 pixels of each edge: 247 - 8 = 239 columns
    // keep their full height and 139 - 8 = 131 rows their full width.
    for (const QRect band : {QRect(4, 0, 239, 139), QRect(0, 4, 247, 131)})
        EXPECT_EQ(rounded & band, QRegion(band));
}

TEST(TileInformationWindowTest, ShowsTheRowsLinesAndKeepsItsSize)
{
    for (const KindCase &c : kKinds) {
        const Table table = c.table();
        // The first interval is the delay before the window appears. It is far longer than the
        // test runs, so the window stays open but not yet visible.
        TileInformationWindow window(c.kind, {600000, 1, 600000});
        window.showTile(table, 1, QRect(170, 50, 100, 120));
        EXPECT_EQ(window.lineTexts(), fullTexts(tileInformation(c.kind, table, 1))) << c.objectName;
        EXPECT_EQ(window.size(), c.size);
        EXPECT_EQ(window.shownRow(), 1);
        EXPECT_EQ(window.tileRect(), QRect(170, 50, 100, 120));
        EXPECT_TRUE(window.isOpen());
        EXPECT_FALSE(window.isVisible()) << "waits the delay";

        // The two hint lines are the dimmer ones.
        const QVector<QLabel *> &labels = window.lineLabels();
        const int count = window.lineTexts().size();
        // The hints come last, so with 7 lines only indexes 5 and 6 are dim.
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(labels[i]->property("dim").toBool(), i >= count - 2) << c.objectName << " line " << i;
    }
}

// Every line lies inside the window, is tall enough for its font, does not
// overlap the next, and its text fits its width.
TEST(TileInformationWindowTest, EverythingFitsWithoutClipping)
{
    for (const KindCase &c : kKinds) {
        const Table table = c.table();
        TileInformationWindow window(c.kind);
        window.showTile(table, 0, QRect());
        const QVector<QLabel *> &labels = window.lineLabels();
        const int count = window.lineTexts().size();
        // Stops here when lines are missing, as the loop below would otherwise pass without
        // checking anything.
        ASSERT_GE(count, 7);
        for (int i = 0; i < count; ++i) {
            const QLabel *label = labels[i];
            const QFontMetrics metrics(label->font());
            EXPECT_TRUE(window.rect().contains(label->geometry())) << c.objectName << " line " << i;
            EXPECT_GE(label->height(), metrics.height()) << c.objectName << " line " << i;
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << c.objectName << " line " << i;
            // bottom() is the last pixel row inside the label: top 10 and height 16 give 25, so a
            // neighbour starting at 26 touches it without overlapping. The last line has no
            // neighbour.
            if (i + 1 < count) {
                EXPECT_LE(label->geometry().bottom(), labels[i + 1]->geometry().top()) << c.objectName;
            }
        }
    }
}

TEST(TileInformationWindowTest, LongFileNamesAreElidedAtTheRight)
{
    Table table = tilePhotoTable();
    const QString longName = QStringLiteral("二〇二四年夏天全家一起去海边度假时拍的最好看的一张照片_final_v2.jpg");
    table.setCell(0, PhotoCol::FileName, longName);
    TileInformationWindow window(TileKind::Photo);
    window.showTile(table, 0, QRect());
    // Index 4 is the file name line. value() gives an empty string if there is no such line, so
    // the checks fail instead of reading out of range.
    const QString shown = window.lineTexts().value(4);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("相片名称：二〇二四年"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("…"))) << shown.toStdString();
    const QLabel *label = window.lineLabels()[4];
    // The width is measured with the ellipsis included, because the shortened text as a whole has
    // to fit.
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(shown), label->width());
}

TEST(TileInformationWindowTest, FadesInBelowThePointerWithoutCorrection)
{
    const Table table = tileMusicTable();
    TileInformationWindow window(TileKind::Music, {1, 1, 600000});
    // The pointer is near the left edge on purpose. The window goes 20 pixels left of it and 10
    // below, giving x = 5 - 20 = -15 and y = 1075 + 10 = 1085; the negative x shows that it is not
    // pushed back onto the screen.
    window.setPointerSource([] { return QPoint(5, 1075); });
    window.showTile(table, 0, QRect(0, 1000, 80, 80));
    // Waits for the full count, not just for visibility: the window is already visible while its
    // opacity is still rising.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.counter() == 255; }, kTileWait));
    EXPECT_TRUE(window.isVisible());
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);
    EXPECT_EQ(window.pos(), QPoint(-15, 1085));
    EXPECT_EQ(window.size(), QSize(265, 142));
}

TEST(TileInformationWindowTest, AnotherRowRestartsTheDelay)
{
    const Table table = tilePhotoTable();
    TileInformationWindow window(TileKind::Photo, {40, 1, 600000});
    window.setPointerSource([] { return QPoint(400, 300); });
    window.showTile(table, 0, QRect(0, 0, 10, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.counter() == 255; }, kTileWait));
    ASSERT_TRUE(window.isVisible());

    // No event loop runs between this call and the checks, so the 40 delay cannot have elapsed and
    // the hidden state is certain. Waiting for the delay already counts as fading in, although
    // nothing is visible.
    window.showTile(table, 1, QRect(20, 0, 10, 10));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.counter(), 0);
    EXPECT_TRUE(window.isFadingIn());
    EXPECT_FALSE(window.isFadingOut());
    EXPECT_EQ(window.cycle().fadeInInterval(), 40);
    EXPECT_EQ(window.shownRow(), 1);
    EXPECT_EQ(window.tileRect(), QRect(20, 0, 10, 10));
    EXPECT_EQ(window.lineTexts().value(0), QStringLiteral("横照竖照：竖照相片"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }, kTileWait));
}

TEST(TileInformationWindowTest, HideTileClosesAtOnce)
{
    const Table table = tileLyricsTable();
    TileInformationWindow window(TileKind::Lyrics, {1, 1, 600000});
    window.setPointerSource([] { return QPoint(400, 300); });
    window.showTile(table, 1, QRect(0, 0, 10, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.counter() == 255; }, kTileWait));
    window.hideTile();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.isFadingIn());
    EXPECT_FALSE(window.isFadingOut());
    // Hiding stops the fade but leaves the counter and the opacity at their full values, so
    // neither tells whether the window is showing; isOpen() and shownRow() do.
    EXPECT_EQ(window.counter(), 255);
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);
    EXPECT_EQ(window.shownRow(), -1);
    EXPECT_EQ(window.tileRect(), QRect());
    EXPECT_FALSE(window.isOpen());

    // Hiding while it still waits for the delay: it never shows.
    window.showTile(table, 0, QRect());
    // Even a delay of 1 needs the event loop to fire, so this call surely comes before the window
    // appears.
    window.hideTile();
    EXPECT_FALSE(window.isOpen());
}

TEST(TileInformationWindowTest, RowTheTableDoesNotHaveShowsNothing)
{
    const Table table = tileMusicTable();
    TileInformationWindow window(TileKind::Music, {1, 1, 600000});
    // A valid row is opened first. A new window already reports -1 and closed, so without this
    // step the checks could not show that asking for row 5 closes it.
    window.showTile(table, 0, QRect(0, 0, 10, 10));
    window.showTile(table, 5, QRect(0, 0, 10, 10));
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(window.shownRow(), -1);
}

}  // namespace
