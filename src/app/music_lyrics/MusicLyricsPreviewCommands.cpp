/*
 * Opens the modal windows for previewing songs and lyrics, styling a lyrics row and setting up
 * karaoke. Each window lives on the stack and runs through exec(), so a command returns only after
 * its window has closed. The previews and the lyrics styles first ask a core rule, which gets the
 * notifier, and open nothing when it refuses.
 */
#include "app/music_lyrics/MusicLyricsPreviewCommands.h"

#include "app/music_lyrics/KaraokePreparationWindow.h"
#include "app/music_lyrics/KaraokeSettingsWindow.h"
#include "app/music_lyrics/LyricsSettingsDialog.h"
#include "app/music_lyrics/MusicLyricsCommands.h"
#include "app/music_lyrics/SongPreviewWindow.h"

#include "app/common/AppContext.h"
#include "app/frame/FileChooser.h"
#include "core/music_lyrics/preview/SongPreviewRules.h"
#include "core/music_lyrics/style/LyricsSettingsCommand.h"

namespace album {

namespace {

void previewSongs(AppContext &context, SongPreview kind)
{
    if (!CanOpenSongPreview(context.project(), kind, context.notifier()))
        return;
    // The empty braces stand for a default PreviewPlayback: a clock from CreatePlaybackClock, read
    // every 10 ms.
    SongPreviewWindow preview(kind, context.project(), context.notifier(), {}, &context.window());
    preview.exec();
}

}  // namespace

void OpenKaraokeSettings(AppContext &context)
{
    const PreviewPlayback playback;
    KaraokePreparationWindow preparing(context.project(), playback, &context.window());
    preparing.exec();
    // The preparation must have finished by now, because its result is handed over as the settings
    // window is built.
    KaraokeSettingsWindow karaoke(context.project(), context.notifier(), context.files(), preparing.takeResult(),
                                  playback.tickMs, &context.window());
    // Lyrics imported from inside this window take the same path as those dropped or handed over.
    karaoke.setLyricsImport([&context](const QStringList &files) { ImportLyricsFiles(context, files); });
    karaoke.exec();
}

// The row is ignored, as the preview window is given only its kind and the project.
void PreviewMusic(AppContext &context, int) { previewSongs(context, SongPreview::Music); }

void PreviewLyrics(AppContext &context, int) { previewSongs(context, SongPreview::Lyrics); }

void OpenLyricsSettings(AppContext &context, int row)
{
    if (!CanOpenLyricsSettings(context.project(), row, context.notifier()))
        return;
    LyricsSettingsDialog settings(context.project().LyricsTable, row, &context.window());
    // Leaving the dialog any other way skips the refresh.
    if (settings.exec() == QDialog::Accepted)
        context.refreshAreas();
}

}  // namespace album
