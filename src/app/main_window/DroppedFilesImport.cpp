/*
 * Feeds a sorted drop into the album step by step: project, photos, songs, lyrics, karaoke
 * scripts, then the area to show and the notice about refused files.
 */
#include "app/main_window/DroppedFilesImport.h"

#include "app/main_window/MainWindow.h"
#include "app/main_window/ProjectCommandRunner.h"
#include "app/music_lyrics/MusicLyricsCommands.h"
#include "app/photos/PhotoCommands.h"

#include "core/workspace/FileDrop.h"

namespace album {

void ImportDroppedFiles(TForm1 &window, const FileDrop &drop)
{
    AppContext &context = window.context();
    const StartFiles &files = drop.files;
    // A project opens first; the files dropped with it join its album.
    if (!files.projects.isEmpty())
        window.projects().openProjectFile(files.projects.first());
    // Kinds the drop did not bring arrive here as empty lists.
    ImportPhotoFiles(context, files.photos);
    ImportMusicFiles(context, files.songs);
    ImportLyricsFiles(context, files.lyrics);
    ImportKaraokeScriptFiles(context, files.karaokeScripts);
    // Left unset, no area is switched to here.
    if (drop.shownArea)
        window.showAreaTiles(*drop.shownArea);
    if (!drop.refused.isEmpty())
        window.notifier().MessageBox(fileDropRefusedMessage(drop.refused, DropTarget::Window, window.edition()));
}

}  // namespace album
