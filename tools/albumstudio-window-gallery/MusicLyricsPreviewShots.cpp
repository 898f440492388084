/*
 * Photographs the lyrics settings, the karaoke windows and the song previews in chosen states,
 * with playback time that changes only when the code assigns it. One main window and its project
 * serve the whole run, so the scripts shootKaraoke imports are still in the project when the
 * previews open. Playing windows follow one pattern: choose entries, press play, set
 * GalleryTime::now, call tick() and shoot. Notifier messages are collected on the way and printed
 * at the end.
 */
#include "MusicLyricsPreviewShots.h"

#include "Gallery.h"
#include "GalleryAlbum.h"

#include "app/frame/FileChooser.h"
#include "app/main_window/MainWindow.h"
#include "app/music_lyrics/KaraokeMatchDialog.h"
#include "app/music_lyrics/KaraokePreparationWindow.h"
#include "app/music_lyrics/KaraokeSettingsWindow.h"
#include "app/music_lyrics/KaraokeStyleDialog.h"
#include "app/music_lyrics/LyricsSettingsDialog.h"
#include "app/music_lyrics/SongPreviewWindow.h"

#include "core/music_lyrics/karaoke/KaraokeScripts.h"
#include "core/music_lyrics/playback/SilentPlaybackClock.h"
#include "core/platform/Notifier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <memory>

namespace album::gallery {

namespace {

std::unique_ptr<TForm1> startWindow(const GalleryAlbum &album)
{
    auto window = startMainWindow(Edition::Professional, QSize(1366, 768), album.programFolder());
    return window;
}

// A silent clock on a time the gallery sets.
struct GalleryTime {
    qint64 now = 0;
    std::unique_ptr<PlaybackClock> clock()
    {
        // The lambda reads `now` through this object, so a new value reaches clocks already handed
        // out. The GalleryTime must therefore outlive them and stay where it is.
        return std::make_unique<SilentPlaybackClock>([this] { return now; });
    }
    PreviewPlayback playback()
    {
        PreviewPlayback playback;
        playback.makeClock = [this] { return clock(); };
        // An hour between ticks keeps the window's own timer out of the run, so the picture
        // changes only at the explicit tick() calls.
        playback.tickMs = 3600000;
        return playback;
    }
};

// Emits the signal a click would, which runs the connected handlers but does not move the list's
// highlight; callers set the current row themselves. The row must exist.
void chooseItem(QListWidget *list, int row) { Q_EMIT list->itemClicked(list->item(row)); }

void shootLyricsSettings(Gallery &gallery, TForm1 &window)
{
    Table &lyrics = window.project().LyricsTable;
    LyricsSettingsDialog plain(lyrics, 0, &window);
    shootDialog(gallery, plain, QStringLiteral("pro-lyrics-settings"));

    LyricsSettingsDialog changed(lyrics, 0, &window);
    // Colours are looked up by the stored value and sizes by the visible text. A missing entry
    // gives index -1, which would leave the box without a selection.
    changed.colourBox()->setCurrentIndex(changed.colourBox()->findData(QStringLiteral("clYellow")));
    changed.sizeBox()->setCurrentIndex(changed.sizeBox()->findText(QStringLiteral("28")));
    changed.placeButton(QStringLiteral("youbian"))->click();
    changed.placeButton(QStringLiteral("shangmian"))->click();
    shootDialog(gallery, changed, QStringLiteral("pro-lyrics-settings-changed"));

    // The largest size, italic and underlined, at the bottom left.
    LyricsSettingsDialog largest(lyrics, 0, &window);
    // A new dialog built from row 0, so the clicks made in the one before do not have to be undone
    // here.
    largest.sizeBox()->setCurrentIndex(largest.sizeBox()->findText(QStringLiteral("40")));
    largest.italicBox()->click();
    largest.underlineBox()->click();
    largest.placeButton(QStringLiteral("zuobian"))->click();
    shootDialog(gallery, largest, QStringLiteral("pro-lyrics-settings-size-40"));
}

void shootKaraoke(Gallery &gallery, TForm1 &window, RecordingNotifier &quiet)
{
    Project &project = window.project();
    const QString script = project.paths().sampleFolder() + QStringLiteral("甜蜜蜜.ksc");
    ImportKaraokeScripts(project, {script, script}, quiet);

    // Declared before the windows that use its clocks: locals are destroyed in reverse order, so
    // the time goes last.
    GalleryTime time;
    KaraokePreparationWindow preparing(project, time.playback(), &window);
    shootDialog(gallery, preparing, QStringLiteral("pro-karaoke-preparing"));

    // Filled in by hand with just a clock; nothing is taken over from the preparation window shot
    // above. It is moved into the settings window and must not be used afterwards.
    KaraokePreparation prepared;
    prepared.clock = time.clock();
    KaraokeSettingsWindow karaoke(project, quiet, window.files(), std::move(prepared), 3600000, &window);
    karaoke.show();
    gallery.shoot(&karaoke, QStringLiteral("pro-karaoke-settings"));
    // The emitted signal stands for the click, and selectRow makes the row look selected in the
    // picture.
    Q_EMIT karaoke.scriptList()->cellClicked(0, 0);
    karaoke.scriptList()->selectRow(0);
    chooseItem(karaoke.songList(), 0);
    karaoke.songList()->setCurrentRow(0);
    karaoke.playButton()->click();
    // Play was pressed at 0, so 3100 is also the time played. The tick must follow the assignment,
    // since setting `now` redraws nothing by itself.
    time.now = 3100;
    karaoke.tick();
    gallery.shoot(&karaoke, QStringLiteral("pro-karaoke-preview-mid-wipe"));
    time.now = 7300;
    karaoke.tick();
    gallery.shoot(&karaoke, QStringLiteral("pro-karaoke-preview-second-line"));

    // Opened over the karaoke window while it is still playing; with `now` unchanged the preview
    // stays at 7300.
    KaraokeStyleDialog style(KaraokeStyleOfRow(project.KaraokeStyleTable, 0), &karaoke);
    shootDialog(gallery, style, QStringLiteral("pro-karaoke-style"));
    KaraokeMatchDialog matches(project, &karaoke);
    shootDialog(gallery, matches, QStringLiteral("pro-karaoke-matches"));
    // Playback is stopped before the window is hidden, while the clock it reads still exists.
    karaoke.stopButton()->click();
    karaoke.hide();
}

void shootSongPreview(Gallery &gallery, TForm1 &window, RecordingNotifier &quiet, SongPreview kind,
                      const QString &name)
{
    // Each call has its own time starting at 0, so the music and lyrics previews do not affect
    // each other.
    GalleryTime time;
    SongPreviewWindow preview(kind, window.project(), quiet, time.playback(), &window);
    preview.show();
    gallery.shoot(&preview, name);
    // A song and lyrics are both chosen before play, whichever kind of preview this is.
    chooseItem(preview.songList(), 0);
    preview.songList()->setCurrentRow(0);
    chooseItem(preview.lyricsList(), 0);
    preview.lyricsList()->setCurrentRow(0);
    preview.playButton()->click();
    time.now = 10400;
    preview.tick();
    gallery.shoot(&preview, name + QStringLiteral("-playing"));
    preview.stopButton()->click();
    preview.hide();
}

}  // namespace

void shootMusicLyricsPreviews(Gallery &gallery, const GalleryAlbum &album)
{
    auto window = startWindow(album);
    album.load(*window);
    RecordingNotifier quiet;
    shootLyricsSettings(gallery, *window);
    shootKaraoke(gallery, *window, quiet);
    shootSongPreview(gallery, *window, quiet, SongPreview::Music, QStringLiteral("pro-music-preview"));
    shootSongPreview(gallery, *window, quiet, SongPreview::Lyrics, QStringLiteral("pro-lyrics-preview"));
    // Messages do not stop the run and do not count among the gallery's failures; they only appear
    // on stderr.
    for (const QString &message : quiet.messages)
        std::fprintf(stderr, "music and lyrics previews: %s\n", qPrintable(message));
}

}  // namespace album::gallery
