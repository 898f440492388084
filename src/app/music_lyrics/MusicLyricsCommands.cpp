/*
 * Runs the commands that add, delete and bind songs and lyrics and set the album length. The
 * functions keep no state; the project, the windows and the notifier all come through AppContext.
 * Files from a chooser and files handed in by a caller meet in importTileFiles(). Deletion and
 * binding first ask the core for a request, which says whether a window is needed, and go on only
 * when that window is accepted. The areas or the status are refreshed afterwards so that the main
 * window follows the project.
 */
#include "app/music_lyrics/MusicLyricsCommands.h"

#include "app/music_lyrics/AlbumLengthDialog.h"
#include "app/music_lyrics/AlbumLengthKeeper.h"
#include "app/music_lyrics/BindingChooserDialog.h"
#include "app/music_lyrics/MusicLyricsConfirmations.h"
#include "app/music_lyrics/SelectedTilePreview.h"
#include "app/music_lyrics/TileImportWindow.h"

#include "app/frame/FileChooser.h"
#include "app/common/AppContext.h"
#include "app/common/TileInformationWindow.h"

#include "core/music_lyrics/deletion/MusicLyricsDeletion.h"
#include "core/music_lyrics/import/LyricsImportJob.h"
#include "core/music_lyrics/karaoke/KaraokeScripts.h"
#include "core/music_lyrics/import/MusicImportJob.h"
#include "core/music_lyrics/style/AlbumLength.h"
#include "core/platform/Notifier.h"
#include "core/project/Project.h"
#include "core/workspace/FileDrop.h"

#include <QApplication>

namespace album {

namespace {

// The areas are refreshed however the import window was closed, as its result is not looked at.
// The notices wait until then, so they appear over tiles that are up to date.
void importTileFiles(AppContext &context, TileImport kind, const QStringList &files, ContentArea area)
{
    if (files.isEmpty())
        return;
    TileImportWindow importing(kind, context.project(), context.notifier(), files, &context.window());
    importing.exec();
    context.areas().showAreaTiles(area);
    context.refreshAreas();
    importing.tellNotices();
}

// Lets the user choose files with a sample file suggested. A cancelled chooser gives an empty
// list, which importTileFiles() ignores.
void importTiles(AppContext &context, TileImport kind, const QString &caption, const QString &filter,
                 const QString &sample, ContentArea area)
{
    const QString preselect = context.project().paths().sampleFolder() + sample;
    const FileKind files = kind == TileImport::Music ? FileKind::Songs : FileKind::Lyrics;
    importTileFiles(context, kind,
                    context.files().openFiles(&context.window(), files, caption, fileDialogFilter(filter), {preselect},
                                              AlbumFoldersOf(context.project())),
                    area);
}

}  // namespace

void AddMusic(AppContext &context)
{
    importTiles(context, TileImport::Music, QStringLiteral("添加音乐"), QStringLiteral("添加音乐文件(MP3)|*.mp3;"),
                QStringLiteral("甜蜜蜜.mp3"), ContentArea::Music);
}

// For files already known to the caller; no chooser is shown.
void ImportMusicFiles(AppContext &context, const QStringList &files)
{
    importTileFiles(context, TileImport::Music, files, ContentArea::Music);
}

void AddLyrics(AppContext &context)
{
    importTiles(context, TileImport::Lyrics, QStringLiteral("添加歌词"), QStringLiteral("添加歌词文件(LRC)|*.lrc;"),
                QStringLiteral("甜蜜蜜.lrc"), ContentArea::Lyrics);
}

void ImportLyricsFiles(AppContext &context, const QStringList &files)
{
    importTileFiles(context, TileImport::Lyrics, files, ContentArea::Lyrics);
}

// Imports scripts without a progress window. Success is told first, then the collected notices, so
// a partly failed import reports both.
void ImportKaraokeScriptFiles(AppContext &context, const QStringList &files)
{
    if (files.isEmpty())
        return;
    RecordingNotifier notices;
    // New scripts are taken to be appended, so the old row count is the first new row. With 2 rows
    // before and 3 added, the names come from rows 2, 3 and 4.
    const int before = context.project().KaraokeStyleTable.rowCount();
    const int added = ImportKaraokeScripts(context.project(), files, notices);
    context.refreshAreas();
    if (added > 0) {
        QStringList names;
        for (int row = before; row < before + added; ++row)
            names.append(context.project().KaraokeStyleTable.cell(row, KaraokeCol::Location));
        context.notifier().MessageBox(karaokeScriptsAddedMessage(names));
    }
    for (const QString &notice : notices.messages)
        context.notifier().MessageBox(notice);
}

// Without request.confirm the command ends before any window opens; RequestDeletion() has the
// notifier for telling the user.
void DeleteMusicOrLyrics(AppContext &context, BindingArea area, bool all, int row)
{
    const bool music = area == BindingArea::Music;
    const DeletionArea deletionArea = music ? DeletionArea::Music : DeletionArea::Lyrics;
    const DeletionRequest request = RequestDeletion(context.project(), deletionArea, all, row, context.notifier());
    if (!request.confirm)
        return;
    if (makeDeletionConfirmation(deletionArea, request, &context.window())->exec() != QDialog::Accepted)
        return;
    // The preview and the information window are emptied before the deletion, so neither goes on
    // showing a tile whose row is about to go or be renumbered.
    ClearSelectedPreview(context);
    context.areas().tileInformation(music ? TileKind::Music : TileKind::Lyrics)->hideTile();
    RunDeletionMode(context.project(), deletionArea, request.mode, row, albumLengthChoices(context));
    // The grid drops its last tile, shows the renumbered pictures and selects nothing.
    context.refreshAreas();
}

// A command that needs no window, or whose window is not accepted, returns early and skips the
// refresh.
void RunBindingCommand(AppContext &context, BindingArea area, BindingCommand command, int row)
{
    const BindingRequest request = RequestBinding(context.project(), area, command, row, context.notifier());
    switch (request.window) {
    case BindingWindow::None:
        return;
    case BindingWindow::Confirmation:
        if (makeBindingConfirmation(request, &context.window())->exec() != QDialog::Accepted)
            return;
        RunBindingMode(context.project(), request.mode, row, context.notifier());
        break;
    case BindingWindow::Chooser: {
        // The chooser receives the project, mode and row itself, so after it is accepted no
        // RunBindingMode() call follows here, unlike the confirmation case.
        BindingChooserDialog chooser(context.project(), context.notifier(), request.mode, row, &context.window());
        if (chooser.exec() != QDialog::Accepted)
            return;
        break;
    }
    }
    context.refreshAreas();
}

void OpenAlbumLength(AppContext &context)
{
    AlbumLengthDialog dialog(context.project(), albumLengthChoices(context), &context.window());
    // Keeps the status current while the modal dialog is still open. The connection ends with the
    // dialog, which lives on the stack, so the captured context is not used after this function.
    QObject::connect(&dialog, &AlbumLengthDialog::changed, &context.window(), [&context] { context.areas().statusTick(); });
    dialog.exec();
    // One more update after closing, whether or not the dialog reported a change.
    context.areas().statusTick();
}

}  // namespace album
