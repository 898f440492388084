/*
 * Brings the music and lyrics areas of one main window into hovered, selected, dragged and
 * scrolled states with synthetic events, then photographs them along with their menus, tile
 * information and dialogs. shootMusicLyricsWindows loads the album and imports further songs
 * before shootGrids and shootWindows run on the same window. Each step starts from the state the
 * last one left, so presses need their releases and menus must be hidden before the next step.
 */
#include "MusicLyricsShots.h"

#include "Gallery.h"
#include "GalleryAlbum.h"

#include "app/common/ContentAreaPanel.h"
#include "app/main_window/MainWindow.h"
#include "app/common/TileInformationWindow.h"
#include "app/music_lyrics/AlbumLengthDialog.h"
#include "app/music_lyrics/BindingChooserDialog.h"
#include "app/music_lyrics/MusicLyricsConfirmations.h"
#include "app/music_lyrics/MusicLyricsTileGrid.h"
#include "app/music_lyrics/TileGridParts.h"

#include "core/music_lyrics/import/MusicImportJob.h"
#include "core/music_lyrics/style/AlbumLength.h"
#include "core/platform/Notifier.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>
#include <QWheelEvent>

#include <memory>
#include <utility>

namespace album::gallery {

namespace {

std::unique_ptr<TForm1> startWindow(const GalleryAlbum &album)
{
    auto window = startMainWindow(Edition::Professional, QSize(1366, 768), album.programFolder());
    return window;
}

// Delivers the event directly to the widget and returns once it is handled, so no real pointer is
// needed. `pos` is relative to the target. `button` is the one that changed and `buttons` those
// held afterwards: a right press is Right/Right, its release Right/None, and a drag move
// None/Left.
void send(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The cast gives null for a tile view of another class. Callers use the result directly, so `area`
// must be one that has this grid.
MusicLyricsTileGrid *gridOf(TForm1 &window, ContentArea area)
{
    return qobject_cast<MusicLyricsTileGrid *>(window.area(area)->tileView());
}

// Hovers tile `hovered` and selects tile `selected` with the right button.
void hoverAndSelect(MusicLyricsTileGrid *grid, int hovered, int selected)
{
    // The selected tile is handled first and the hovered one gets the last move, so that the hover
    // is what remains in the picture. Both indexes must name existing tiles.
    GridTile *select = grid->tile(selected);
    send(select, QEvent::MouseMove, QPoint(70, 70), Qt::NoButton, Qt::NoButton);
    send(select, QEvent::MouseButtonPress, QPoint(70, 70), Qt::RightButton, Qt::RightButton);
    send(select, QEvent::MouseButtonRelease, QPoint(70, 70), Qt::RightButton, Qt::NoButton);
    send(grid->tile(hovered), QEvent::MouseMove, QPoint(70, 70), Qt::NoButton, Qt::NoButton);
}

void shootGrids(Gallery &gallery, TForm1 &window)
{
    window.showAreaTiles(ContentArea::Music);
    MusicLyricsTileGrid *music = gridOf(window, ContentArea::Music);
    hoverAndSelect(music, 1, 0);
    gallery.shoot(&window, QStringLiteral("pro-music-grid"));
    gallery.shoot(music, QStringLiteral("pro-music-grid-viewport"));

    // A tile on its way to another place.
    GridTile *dragged = music->tile(2);
    // A drag needs this order: move onto the tile, press, then move with the button held. From
    // (60, 60) to (-40, 120) the pointer goes 100 pixels left and 60 down, past the tile's left
    // edge.
    send(dragged, QEvent::MouseMove, QPoint(60, 60), Qt::NoButton, Qt::NoButton);
    send(dragged, QEvent::MouseButtonPress, QPoint(60, 60), Qt::LeftButton, Qt::LeftButton);
    send(dragged, QEvent::MouseMove, QPoint(-40, 120), Qt::NoButton, Qt::LeftButton);
    gallery.shoot(music, QStringLiteral("pro-music-grid-dragging"));
    send(dragged, QEvent::MouseMove, QPoint(-300, 300), Qt::NoButton, Qt::LeftButton);  // far from every tile
    // Ends the drag before the wheel event, so the grid is not scrolled with a tile still held.
    send(dragged, QEvent::MouseButtonRelease, QPoint(-300, 300), Qt::LeftButton, Qt::NoButton);

    // Two notches of the wheel down the long grid.
    QWheelEvent wheel(QPointF(100, 100), QPointF(music->mapToGlobal(QPoint(100, 100))), QPoint(), QPoint(0, -240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // A wheel notch counts 120 in the angle delta, so -240 is two notches down. The pixel delta is
    // left null, as with an ordinary mouse wheel, so the grid has only the angle to go by.
    QApplication::sendEvent(music, &wheel);
    gallery.shoot(music, QStringLiteral("pro-music-grid-scrolled"));
    for (ScrollBarPart part : {ScrollBarPart::UpperCap, ScrollBarPart::Thumb, ScrollBarPart::LowerCap}) {
        ScrollBarPicture *picture = music->scrollBarPicture(part);
        // The enum's value goes into the file name, so reordering ScrollBarPart would rename the
        // pictures.
        gallery.shoot(picture, QStringLiteral("pro-music-grid-bar-%1").arg(int(part)));
    }

    window.showAreaTiles(ContentArea::Lyrics);
    MusicLyricsTileGrid *lyrics = gridOf(window, ContentArea::Lyrics);
    // Hovered and selected are the same tile here, so the picture shows both states on one tile,
    // unlike the music grid with tiles 1 and 0.
    hoverAndSelect(lyrics, 0, 0);
    gallery.shoot(&window, QStringLiteral("pro-lyrics-grid"));

    // The two areas' popup menus, open over their first tile.
    for (const auto &[area, name] : {std::pair{ContentArea::Music, "music"}, std::pair{ContentArea::Lyrics, "lyrics"}}) {
        // The area is shown again because the lyrics were the last on display, and the menu's
        // place is worked out from a tile of this area.
        window.showAreaTiles(area);
        QMenu *menu = window.area(area)->menu();
        // popup() returns at once, unlike exec(), which would wait for a choice and never reach
        // the shot. The settle() after it gives the menu time to paint.
        menu->popup(gridOf(window, area)->tile(0)->mapToGlobal(QPoint(70, 70)));
        settle(80);
        gallery.shoot(menu, QStringLiteral("pro-%1-menu").arg(QLatin1String(name)));
        menu->hide();
    }

    const Project &project = window.project();
    const std::tuple<TileKind, const Table *, const char *> kinds[] = {
        {TileKind::Music, &project.MusicTable, "music"}, {TileKind::Lyrics, &project.LyricsTable, "lyrics"}};
    for (const auto &[kind, table, name] : kinds) {
        // One window serves both rows of a kind; it is hidden between them so that each row is
        // shown afresh.
        TileInformationWindow information(kind, HintWindow::Timings{0, 1, 60000});
        // The second song has no lyrics of its own: both states show.
        for (int row : {0, 1}) {
            // A table with a single row simply yields one picture less.
            if (row >= table->rowCount())
                continue;
            information.showTile(*table, row, QRect(0, 0, 10, 10));
            settle(80);
            // File names count rows from 1, so row 0 of the music table becomes
            // "pro-information-music-row1".
            gallery.shoot(&information, QStringLiteral("pro-information-%1-row%2").arg(QLatin1String(name)).arg(row + 1));
            information.hideTile();
        }
    }
}

void shootWindows(Gallery &gallery, TForm1 &window)
{
    Project &project = window.project();
    RecordingNotifier quiet;

    // Requests and names are paired by index, so both arrays and the loop's count of 3 have to
    // change together. The dialogs are only shown and hidden, and nothing here goes on to carry
    // out a request.
    const BindingRequest confirmations[] = {
        RequestBinding(project, BindingArea::Music, BindingCommand::UnbindOne, 0, quiet),
        RequestBinding(project, BindingArea::Music, BindingCommand::AutoBind, 0, quiet),
        RequestBinding(project, BindingArea::Lyrics, BindingCommand::UnbindAll, 0, quiet)};
    const char *const confirmationNames[] = {"unbind", "auto-bind", "unbind-all"};
    for (int i = 0; i < 3; ++i) {
        auto dialog = makeBindingConfirmation(confirmations[i], &window);
        shootDialog(gallery, *dialog, QStringLiteral("pro-binding-") + QLatin1String(confirmationNames[i]));
    }

    BindingChooserDialog songChooses(project, quiet, BindingMode::SongSide, 0, &window);
    // Shows this chooser with its first entry selected; the one for the lyrics side is shot just
    // as it opens.
    songChooses.list()->selectRow(0);
    shootDialog(gallery, songChooses, QStringLiteral("pro-binding-chooser-lyrics"));
    BindingChooserDialog lyricsChooses(project, quiet, BindingMode::LyricsSide, 0, &window);
    shootDialog(gallery, lyricsChooses, QStringLiteral("pro-binding-chooser-music"));

    AlbumLengthChoices choices;
    AlbumLengthDialog length(project, choices, &window);
    shootDialog(gallery, length, QStringLiteral("pro-album-length"));
    // The same dialog is shown a second time with the box ticked, so the two pictures differ only
    // by what that choice changes.
    length.loopMusicBox()->setChecked(true);
    shootDialog(gallery, length, QStringLiteral("pro-album-length-loop-music"));

    // Each area is paired with one entry and with all, which gives the names
    // "pro-delete-music-one", "pro-delete-music-all" and the same two for lyrics.
    const std::pair<DeletionArea, bool> deletions[] = {
        {DeletionArea::Music, false}, {DeletionArea::Music, true}, {DeletionArea::Lyrics, false}, {DeletionArea::Lyrics, true}};
    for (const auto &[area, all] : deletions) {
        // Row 0 is passed in both cases, so the area must have at least one entry for the single
        // deletion to name.
        const DeletionRequest request = RequestDeletion(project, area, all, 0, quiet);
        auto dialog = makeDeletionConfirmation(area, request, &window);
        shootDialog(gallery, *dialog,
                    QStringLiteral("pro-delete-%1-%2")
                        .arg(area == DeletionArea::Music ? QStringLiteral("music") : QStringLiteral("lyrics"),
                             all ? QStringLiteral("all") : QStringLiteral("one")));
    }
}

}  // namespace

void shootMusicLyricsWindows(Gallery &gallery, const GalleryAlbum &album)
{
    auto window = startWindow(album);
    album.load(*window);
    // Enough further songs for the music grid to scroll.
    RecordingNotifier quiet;
    // The list repeats the album's songs eight times: with one song, that is eight more tiles
    // beside those load() added.
    QStringList more;
    for (int i = 0; i < 8; ++i)
        more += album.songs();
    // The import works on the project, not on the window, so refreshAreas() has to follow before
    // the grids are photographed.
    MusicImportJob(window->project(), quiet).run(more);
    window->refreshAreas();

    shootGrids(gallery, *window);
    shootWindows(gallery, *window);
}

}  // namespace album::gallery
