// The music and lyrics tile grids in the main window: tiles from the imported
// rows, hover and selection, the information window, the drag exchange, the
// double click, the scroll bar and the wheel, and deleting a row.

#include "MusicLyricsWindowSupport.h"

#include "app/common/ContentAreaPanel.h"
#include "app/common/InformationColumnView.h"
#include "app/common/TileInformationWindow.h"
#include "core/music_lyrics/MusicLyricsFiles.h"
#include "app/music_lyrics/MusicLyricsTileGrid.h"
#include "app/music_lyrics/SelectedTilePreview.h"
#include "app/music_lyrics/TileGridParts.h"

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

// The tables' word for "not bound", used for the name and the key alike. The window state uses the
// same word for "nothing selected".
const QString kTileWu = QStringLiteral("wu");
// Songs and lyrics pair up by position: 春天 with 晨歌, 夏天 with 午歌, 秋天 with 晚歌. The binding checks
// below rely on this order.
const QStringList kSongs{QStringLiteral("春天"), QStringLiteral("夏天"), QStringLiteral("秋天")};
const QStringList kLyrics{QStringLiteral("晨歌"), QStringLiteral("午歌"), QStringLiteral("晚歌")};

// Three songs bound to three lyrics rows (the lyrics import paired them),
// the music grid showing.
struct GridFixture {
    GridFixture()
    {
        // Songs go in first, since the lyrics import can pair only with music rows that are
        // already there.
        addSongs(f, kSongs);
        addLyrics(f, kLyrics);
        window().showAreaTiles(ContentArea::Music);
        grid = tileGrid(window(), ContentArea::Music);
    }
    TForm1 &window() { return *f.window; }
    Project &project() { return f.window->project(); }
    QStringList songs() { return columnOf(project().MusicTable, MusicCol::FileName); }
    // Picture numbers start at 1 and tiles and rows at 0, so picture(1) belongs to tile 0.
    QByteArray picture(int number) { return readBytes(MusicTilePicturePath(project(), number)); }

    MainWindowFixture f{Edition::Lite};
    MusicLyricsTileGrid *grid = nullptr;
};

// Drags tile `dragged` by its middle so that its top left lands at `target`
// on the content panel, and lets it go.
void dragTile(MusicLyricsTileGrid *grid, int dragged, QPoint target)
{
    // Takes the target in the content panel's coordinates, while the mouse calls want positions
    // inside the tile.
    GridTile *tile = grid->tile(dragged);
    const QPoint grab(75, 75);
    // The hover comes first because a press may start no drag until the pointer has moved over a
    // tile, as after a double click.
    hoverTile(tile, grab);
    QTest::mousePress(tile, Qt::LeftButton, {}, grab);
    // Turns the target into a position inside the tile. To move a tile 50 pixels to the right, the
    // pointer goes from (75, 75) to (125, 75).
    QTest::mouseMove(tile, target + grab - tile->pos());
    // A failed ASSERT leaves this helper only. The calling test goes on, and the release below is
    // not sent.
    ASSERT_EQ(tile->pos(), target) << "the tile follows the pointer";
    // The tile has moved along under the pointer, so the grab point is again the right place
    // inside it.
    QTest::mouseRelease(tile, Qt::LeftButton, {}, grab);
}

TEST(MusicLyricsTileGridTest, TilesShowTheImportedPicturesAtTheirPlaces)
{
    GridFixture g;
    ASSERT_NE(g.grid, nullptr);
    ASSERT_EQ(g.grid->tileCount(), 3);
    const TileGridArrangement &layout = g.grid->arrangement();
    // The right 17 pixels are kept for the scroll bar, even when no thumb is shown.
    EXPECT_EQ(layout.content.width(), g.grid->width() - 17);
    // A tile of 150 pixels takes a step of 170, and the division drops the rest: a content width
    // of 700 would give 4 columns.
    EXPECT_EQ(layout.columns, layout.content.width() / 170);
    for (int i = 0; i < 3; ++i) {
        GridTile *tile = g.grid->tile(i);
        EXPECT_EQ(tile->objectName(), QStringLiteral("Imagemyinyue_%1").arg(i));
        EXPECT_EQ(tile->geometry(), layout.tileRect(i));
        EXPECT_TRUE(tile->isVisible());
        // The file is converted to the tile picture's format first, because images in different
        // formats can compare unequal although they look the same.
        EXPECT_EQ(tile->picture().toImage(), QImage(MusicTilePicturePath(g.project(), i + 1)).convertToFormat(
                                                  tile->picture().toImage().format()));
    }
    // Without this, three copies of one picture could slip through if the files themselves were
    // alike.
    EXPECT_NE(g.grid->tile(0)->picture().toImage(), g.grid->tile(1)->picture().toImage()) << "each shows its name";
    EXPECT_FALSE(g.grid->scrollBarPicture(ScrollBarPart::Thumb)->isVisible()) << "three tiles fit";

    MusicLyricsTileGrid *lyrics = tileGrid(g.window(), ContentArea::Lyrics);
    ASSERT_EQ(lyrics->tileCount(), 3);
    EXPECT_EQ(lyrics->tile(2)->objectName(), QStringLiteral("Imagemgeci_2"));
}

TEST(MusicLyricsTileGridTest, HoverSelectionInformationAndMenu)
{
    GridFixture g;
    TileInformationWindow *information = g.window().tileInformation(TileKind::Music);

    // Hovering frames the tile and opens the row's information.
    hoverTile(g.grid->tile(1));
    EXPECT_TRUE(g.grid->hoverFrame()->isVisible());
    EXPECT_EQ(g.grid->hoverFrame()->geometry(), g.grid->tile(1)->geometry());
    EXPECT_TRUE(information->isOpen());
    EXPECT_EQ(information->shownRow(), 1);
    // The information window gets the tile's place in screen coordinates, as it is a window of its
    // own and not a child of the grid.
    EXPECT_EQ(information->tileRect(), QRect(g.grid->tile(1)->mapToGlobal(QPoint(0, 0)), QSize(150, 150)));
    EXPECT_TRUE(information->lineTexts().contains(QStringLiteral("音乐名称：夏天")));
    EXPECT_TRUE(information->lineTexts().contains(QStringLiteral("绑定歌词：午歌")));
    // Hovering and selecting are kept apart: the hover frame shows while the selected row is still
    // -1.
    EXPECT_FALSE(g.grid->selectionFrame()->isVisible());
    EXPECT_EQ(g.grid->selectedRow(), -1);

    // A right press selects without a drag; the area's menu opens.
    GridTile *tile = g.grid->tile(2);
    hoverTile(tile);
    QTest::mousePress(tile, Qt::RightButton, {}, QPoint(75, 75));
    EXPECT_FALSE(g.grid->dragging());
    QTest::mouseMove(tile, QPoint(20, 20));
    EXPECT_EQ(tile->pos(), g.grid->arrangement().tilePlace(2)) << "no drag";
    QTest::mouseRelease(tile, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(g.grid->selectedRow(), 2);
    // The window state holds the row as text, "2" for row 2, and must change together with the
    // grid's own selection.
    EXPECT_EQ(g.window().state().Edit_xiangpian_down_id, QStringLiteral("2"));
    EXPECT_EQ(g.grid->selectionFrame()->geometry(), tile->geometry());
    EXPECT_TRUE(g.grid->selectionFrame()->isVisible());
    QSignalSpy menu(g.grid, &AreaTileView::menuRequested);
    // A simulated right press brings no context menu event with it, so one is sent to the tile.
    // The grid passes it on as menuRequested.
    QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(75, 75), tile->mapToGlobal(QPoint(75, 75)));
    QApplication::sendEvent(tile, &context);
    ASSERT_EQ(menu.count(), 1);
    QMenu *areaMenu = g.window().area(ContentArea::Music)->menu();
    EXPECT_TRUE(areaMenu->isVisible());
    // An open popup would catch the mouse events that follow.
    areaMenu->close();

    // Switching to the photo area and back leaves no tile selected.
    g.window().showArea(ContentArea::Photos);
    g.window().showAreaTiles(ContentArea::Music);
    // Leaving the area drops the selection, so a later command cannot act on a tile picked before
    // the switch.
    EXPECT_EQ(g.grid->selectedRow(), -1);
    EXPECT_FALSE(g.grid->selectionFrame()->isVisible());

    // The list view's selection counts in list view.
    g.window().showAreaList(ContentArea::Music);
    clickListRow(g.window(), ContentArea::Music, 1);
    // The area's selectedRow answers for the view that is showing, here the list, although the
    // grid has nothing selected.
    EXPECT_EQ(g.window().area(ContentArea::Music)->selectedRow(), 1);
}

// Whether a label of the window reads `text`.
bool windowShowsLabel(TForm1 &window, const QString &text)
{
    // Looks through all nested labels, hidden ones included, and compares the full text, so the
    // leading spaces of the captions count.
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->text() == text)
            return true;
    }
    return false;
}

TEST(MusicLyricsTileGridTest, TheSelectedRowsPictureShowsInThePreview)
{
    MainWindowFixture f(Edition::Professional);
    addSongs(f, kSongs);
    TForm1 &window = *f.window;
    // The preview needs both the flag and a tick before it shows. Selecting a tile does not open
    // it.
    window.state().Edit_Image_chakanxiangpian_T_or_F = QStringLiteral("True");
    window.statusTick();
    window.showAreaTiles(ContentArea::Music);
    InformationColumnView *column = window.informationColumn();
    const QSize box = column->previewBox();
    // The preview is a square that fits the box, so the shorter side decides.
    const int side = std::min(box.width(), box.height());
    ASSERT_GT(side, 0);
    // A square of `side` window pixels, at the screen's device pixels.
    const qreal ratio = column->previewPicture()->devicePixelRatioF();
    // Draws the row again at the same box and ratio and compares size, ratio and pixels. With a
    // side of 100 at ratio 2 the image has 200 pixels each way but still measures 100. The null
    // check keeps two empty pictures from counting as a match.
    auto previewShows = [&](int row) {
        const QImage expected = renderTilePreview(window.project(), TileKind::Music, row, box, ratio);
        const QPixmap picture = column->previewPicture()->pixmap();
        const QImage shown = picture.toImage();
        return !expected.isNull() && picture.deviceIndependentSize() == QSizeF(side, side) &&
               picture.devicePixelRatio() == ratio && shown.convertToFormat(expected.format()) == expected;
    };

    clickTile(tileGrid(window, ContentArea::Music)->tile(2));
    EXPECT_TRUE(previewShows(2));
    EXPECT_TRUE(windowShowsLabel(window, QStringLiteral("        音乐缩略图预览")));

    window.showAreaList(ContentArea::Music);
    // The list feeds the same preview as the tiles, so both ways of selecting must report the row.
    clickListRow(window, ContentArea::Music, 1);
    EXPECT_TRUE(previewShows(1));

    // A deletion empties the preview.
    QList<ConfirmationSeen> seen;
    {
        ModalAnswerer answerer(answerConfirmations(true, seen));
        clickAreaButton(window, ContentArea::Music, QStringLiteral("删除"));
    }
    EXPECT_EQ(window.project().MusicTable.rowCount(), 2);
    // The deleted row was the one shown. Its picture must go, and the caption returns to the
    // general one that names no kind.
    EXPECT_TRUE(column->previewPicture()->pixmap().isNull());
    EXPECT_TRUE(windowShowsLabel(window, QStringLiteral("        缩略图预览")));
}

TEST(MusicLyricsTileGridTest, DraggingATileOntoAnotherExchangesTheRows)
{
    GridFixture g;
    // Read before any drag, because the exchange rewrites these files and the old content is
    // needed for comparison.
    const QByteArray first = g.picture(1);
    const QByteArray second = g.picture(2);
    const QByteArray third = g.picture(3);
    const QPoint home = g.grid->arrangement().tilePlace(0);
    const QPoint other = g.grid->arrangement().tilePlace(1);

    // 50 pixels off is not on the tile: nothing changes, the tile goes home.
    dragTile(g.grid, 0, other + QPoint(50, 0));
    EXPECT_EQ(g.songs(), kSongs);
    EXPECT_EQ(g.picture(1), first);
    EXPECT_EQ(g.grid->tile(0)->pos(), home);
    EXPECT_EQ(g.grid->selectedRow(), 0) << "the press selected it";

    // 49 pixels off is: 春天 and 夏天 change places with everything they carry.
    dragTile(g.grid, 0, other + QPoint(49, -49));
    EXPECT_EQ(g.songs(), (QStringList{QStringLiteral("夏天"), QStringLiteral("春天"), QStringLiteral("秋天")}));
    // Numbers belong to the places and not to the songs: they stay 1, 2, 3 while the names move.
    EXPECT_EQ(columnOf(g.project().MusicTable, MusicCol::Number), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(columnOf(g.project().MusicTable, MusicCol::BoundLyricsName),
              (QStringList{QStringLiteral("午歌"), QStringLiteral("晨歌"), QStringLiteral("晚歌")}));
    // The binding is held by equal keys in both tables. 夏天 is now in music row 0 while its 午歌 is
    // still in lyrics row 1, so these two cells must match.
    EXPECT_EQ(g.project().MusicTable.cell(0, MusicCol::BoundLyricsKey),
              g.project().LyricsTable.cell(1, LyricsCol::BoundMusicKey));
    // The picture files change places with the rows, because a row finds its picture by number.
    EXPECT_EQ(g.picture(1), second);
    EXPECT_EQ(g.picture(2), first);
    EXPECT_EQ(g.picture(3), third);
    // Nothing but the numbered pictures may stay in the folder after the exchange.
    EXPECT_FALSE(QFile::exists(g.project().paths().musicTiles() + QStringLiteral("tp_slt_2_000.bmp")));
    // The tile widget goes back to its own place and takes the other picture, so tile 0 always
    // stands for row 0.
    EXPECT_EQ(g.grid->tile(0)->pos(), home);
    EXPECT_EQ(g.grid->tile(0)->picture().toImage(), QImage::fromData(second).convertToFormat(
                                                        g.grid->tile(0)->picture().toImage().format()));
    QTableView *list = g.window().area(ContentArea::Music)->listView();
    EXPECT_EQ(list->model()->index(0, 1).data().toString(), QStringLiteral("夏天")) << "the list view follows";
    EXPECT_TRUE(g.grid->hoverFrame()->isVisible());
    EXPECT_EQ(g.grid->hoverFrame()->geometry(), g.grid->selectionFrame()->geometry());
}

TEST(MusicLyricsTileGridTest, ADoubleClickClosesTheInformationAndOpensThePreview)
{
    GridFixture g;
    TileInformationWindow *information = g.window().tileInformation(TileKind::Music);
    GridTile *tile = g.grid->tile(1);
    hoverTile(tile);
    ASSERT_TRUE(information->isOpen());

    QList<ConfirmationSeen> seen;
    // Any confirmation is answered with cancel, so the preview cannot change anything.
    ModalAnswerer answerer(answerConfirmations(false, seen));
    QSignalSpy activated(g.grid, &AreaTileView::rowActivated);
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(75, 75));
    QTest::mouseDClick(tile, Qt::LeftButton, {}, QPoint(75, 75));
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated[0][0].toInt(), 1);
    EXPECT_FALSE(information->isOpen());
    // The preview may open with a message or with a question, and either one counts as proof.
    EXPECT_FALSE(answerer.messages.isEmpty() && seen.isEmpty()) << "the preview opened";

    // The release ending the double click and a press after it are no drag.
    QTest::mouseRelease(tile, Qt::LeftButton, {}, QPoint(75, 75));
    QTest::mousePress(tile, Qt::LeftButton, {}, QPoint(75, 75));
    // After the double click the grid holds back drags until the pointer moves over a tile again.
    // Otherwise a press meant for the preview could carry a tile away.
    EXPECT_FALSE(g.grid->dragging());
    QTest::mouseRelease(tile, Qt::LeftButton, {}, QPoint(75, 75));
    hoverTile(tile);
    QTest::mousePress(tile, Qt::LeftButton, {}, QPoint(75, 75));
    EXPECT_TRUE(g.grid->dragging()) << "moving over a tile again ends the preview's hold";
    QTest::mouseRelease(tile, Qt::LeftButton, {}, QPoint(75, 75));
    EXPECT_EQ(g.songs(), kSongs);
}

TEST(MusicLyricsTileGridTest, TheScrollBarAndTheWheelMoveTheContent)
{
    MainWindowFixture f(Edition::Professional);  // with the information column: four columns of tiles
    QStringList names;
    // 14 songs in four columns make four rows, 4 * 170 = 680 pixels of tiles.
    for (int i = 1; i <= 14; ++i)
        names << QStringLiteral("歌曲%1").arg(i);
    addSongs(f, names);
    f.window->showAreaTiles(ContentArea::Music);
    MusicLyricsTileGrid *grid = tileGrid(*f.window, ContentArea::Music);
    const TileGridArrangement &layout = grid->arrangement();
    ASSERT_TRUE(layout.scrollBarShown()) << "14 tiles are taller than the viewport";
    const int range = layout.range();
    ScrollBarPicture *thumb = grid->scrollBarPicture(ScrollBarPart::Thumb);
    ScrollBarPicture *lower = grid->scrollBarPicture(ScrollBarPart::LowerCap);
    EXPECT_TRUE(thumb->isVisible());
    EXPECT_EQ(thumb->geometry(), QRect(grid->width() - 14, 17, 17, layout.thumbHeight()));
    EXPECT_EQ(lower->y(), 17 + layout.thumbHeight());

    // Sends the turn as an angle, where 120 is one notch and a negative value scrolls down.
    auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(100, 100), QPointF(grid->mapToGlobal(QPoint(100, 100))), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid, &event);
    };
    wheel(-120);
    EXPECT_EQ(grid->contentPanel()->y(), ScrollByWheel(layout, 0, -1).contentTop);
    // One notch moves three rows, 3 * 170 = 510 pixels, but not past the end: with a range of 200
    // the content would stop at -200.
    EXPECT_EQ(grid->contentPanel()->y(), std::max(-range, -3 * 170));
    EXPECT_EQ(thumb->y(), ScrollByWheel(layout, 0, -1).thumbTop);
    // Parts of a notch are added up, as fine wheels send less than 120 at a time. 60 + 60 gives
    // one notch back to the top.
    wheel(60);
    wheel(60);  // two half notches make one
    EXPECT_EQ(grid->contentPanel()->y(), 0);
    EXPECT_EQ(thumb->y(), 17);

    // The thumb dragged to the bottom scrolls the content up by the range.
    const QPoint grab(5, 20);
    QTest::mousePress(thumb, Qt::LeftButton, {}, grab);
    // Goes 40 pixels beyond the thumb's travel on purpose, to show that the thumb and content stop
    // at the end.
    QTest::mouseMove(thumb, grab + QPoint(0, layout.travel() + 40));
    EXPECT_EQ(grid->contentPanel()->y(), -range);
    EXPECT_EQ(lower->y() + 17, grid->height()) << "held inside the viewport";
    QTest::mouseMove(thumb, grab - QPoint(0, layout.travel()));  // relative to the thumb now at the bottom
    // Going back by the full travel in the same drag brings the content to 0 exactly, with no
    // error left over from the pixels pulled too far.
    EXPECT_EQ(grid->contentPanel()->y(), 0);
    QTest::mouseRelease(thumb, Qt::LeftButton, {}, grab);
}

TEST(MusicLyricsTileGridTest, DeletingTheSecondSongRenumbersTheThird)
{
    GridFixture g;
    const QByteArray first = g.picture(1);
    const QByteArray third = g.picture(3);
    // Kept to show later that the first pair's key is untouched by the deletion of the second.
    const QString lyricsOfFirst = g.project().LyricsTable.cell(0, LyricsCol::BoundMusicKey);

    // No tile selected.
    QList<ConfirmationSeen> seen;
    {
        ModalAnswerer answerer(answerConfirmations(true, seen));
        clickAreaButton(g.window(), ContentArea::Music, QStringLiteral("删除"));
        EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("没有选中音乐文件！")});
    }
    // The answerer would have accepted, but with no row selected the question is never asked.
    EXPECT_TRUE(seen.isEmpty());

    // "取消" deletes nothing.
    clickTile(g.grid->tile(1));
    {
        ModalAnswerer answerer(answerConfirmations(false, seen));
        clickAreaButton(g.window(), ContentArea::Music, QStringLiteral("删除"));
    }
    // The size is asserted first, because reading seen[0] of an empty list would end the program.
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].name, QStringLiteral("TForm12"));
    EXPECT_EQ(seen[0].caption, QStringLiteral("删除音乐"));
    EXPECT_EQ(seen[0].question, QStringLiteral("确定删除这个音乐文件吗？"));
    EXPECT_EQ(seen[0].acceptText, QStringLiteral("确定删除"));
    EXPECT_EQ(seen[0].cancelText, QStringLiteral("取消"));
    EXPECT_EQ(g.songs(), kSongs);

    // Selected anew, so the deletion does not depend on whether a cancelled one keeps the
    // selection.
    clickTile(g.grid->tile(1));
    {
        ModalAnswerer answerer(answerConfirmations(true, seen));
        clickAreaButton(g.window(), ContentArea::Music, QStringLiteral("删除"));
    }
    // The third song moves up to row 1, takes number 2 and brings its picture along. The file
    // numbered 3 must be gone, so no picture is left without a row.
    EXPECT_EQ(g.songs(), (QStringList{QStringLiteral("春天"), QStringLiteral("秋天")}));
    EXPECT_EQ(columnOf(g.project().MusicTable, MusicCol::Number), (QStringList{"1", "2"}));
    EXPECT_EQ(g.picture(1), first);
    EXPECT_EQ(g.picture(2), third);
    EXPECT_FALSE(QFile::exists(MusicTilePicturePath(g.project(), 3)));
    ASSERT_EQ(g.grid->tileCount(), 2);
    EXPECT_EQ(g.grid->tile(1)->picture().toImage(),
              QImage::fromData(third).convertToFormat(g.grid->tile(1)->picture().toImage().format()));
    // No neighbour takes over the selection, so pressing "删除" again cannot remove the next song by
    // accident.
    EXPECT_EQ(g.grid->selectedRow(), -1);
    EXPECT_FALSE(g.grid->selectionFrame()->isVisible());
    EXPECT_FALSE(g.grid->hoverFrame()->isVisible());
    // 午歌 was 夏天's: released; the others keep their songs.
    EXPECT_EQ(columnOf(g.project().LyricsTable, LyricsCol::BoundMusicName),
              (QStringList{QStringLiteral("春天"), kTileWu, QStringLiteral("秋天")}));
    EXPECT_EQ(g.project().LyricsTable.cell(1, LyricsCol::BoundMusicKey), kTileWu);
    EXPECT_EQ(g.project().LyricsTable.cell(0, LyricsCol::BoundMusicKey), lyricsOfFirst);

    // The mirror image from the lyrics list: 晨歌 goes, 春天 is released.
    g.window().showAreaList(ContentArea::Lyrics);
    clickListRow(g.window(), ContentArea::Lyrics, 0);
    {
        ModalAnswerer answerer(answerConfirmations(true, seen));
        clickAreaButton(g.window(), ContentArea::Lyrics, QStringLiteral("删除"));
    }
    // The list keeps collecting over the blocks, so the newest question is the last entry.
    EXPECT_EQ(seen.last().name, QStringLiteral("TForm13"));
    EXPECT_EQ(seen.last().caption, QStringLiteral("删除歌词"));
    EXPECT_EQ(seen.last().question, QStringLiteral("确定删除这个歌词文件吗？"));
    EXPECT_EQ(columnOf(g.project().LyricsTable, LyricsCol::FileName),
              (QStringList{QStringLiteral("午歌"), QStringLiteral("晚歌")}));
    // 春天 lost its lyrics and is free, while 秋天 keeps 晚歌 although that row moved from 2 to 1. The
    // key holds the pair together, not the position.
    EXPECT_EQ(columnOf(g.project().MusicTable, MusicCol::BoundLyricsName), (QStringList{kTileWu, QStringLiteral("晚歌")}));
    // The grid is rebuilt although the list view is the one showing, so switching back finds no
    // stale tile.
    EXPECT_EQ(tileGrid(g.window(), ContentArea::Lyrics)->tileCount(), 2);
    EXPECT_FALSE(QFile::exists(LyricsTilePicturePath(g.project(), 3)));
}

}  // namespace
