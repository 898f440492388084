#include "app/music_lyrics/MusicLyricsPreviewCommands.h"

#include "app/music_lyrics/KaraokePreparationWindow.h"
#include "app/music_lyrics/KaraokeSettingsWindow.h"
#include "app/music_lyrics/LyricsSettingsDialog.h"
#include "app/music_lyrics/SongPreviewWindow.h"

#include "app/main_window/MainWindow.h"
#include "core/music_lyrics/preview/SongPreviewRules.h"
#include "core/music_lyrics/style/LyricsSettingsCommand.h"

namespace album {

namespace {

void previewSongs(TForm1 &window, SongPreview kind)
{
    if (!CanOpenSongPreview(window.project(), kind, window.notifier()))
        return;
    SongPreviewWindow preview(kind, window.project(), window.notifier(), {}, &window);
    preview.exec();
}

}  // namespace

void OpenKaraokeSettings(TForm1 &window)
{
    const PreviewPlayback playback;
    KaraokePreparationWindow preparing(window.project(), playback, &window);
    preparing.exec();
    KaraokeSettingsWindow karaoke(window.project(), window.notifier(), window.files(), preparing.takeResult(),
                                  playback.tickMs, &window);
    karaoke.exec();
}

void PreviewMusic(TForm1 &window, int) { previewSongs(window, SongPreview::Music); }

void PreviewLyrics(TForm1 &window, int) { previewSongs(window, SongPreview::Lyrics); }

void OpenLyricsSettings(TForm1 &window, int row)
{
    if (!CanOpenLyricsSettings(window.project(), row, window.notifier()))
        return;
    LyricsSettingsDialog settings(window.project().LyricsTable, row, &window);
    if (settings.exec() == QDialog::Accepted)
        window.refreshAreas();
}

}  // namespace album
