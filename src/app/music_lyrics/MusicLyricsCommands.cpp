#include "app/music_lyrics/MusicLyricsCommands.h"

#include "app/music_lyrics/AlbumLengthDialog.h"
#include "app/music_lyrics/AlbumLengthKeeper.h"
#include "app/music_lyrics/BindingChooserDialog.h"
#include "app/music_lyrics/MusicLyricsConfirmations.h"
#include "app/music_lyrics/SelectedTilePreview.h"
#include "app/music_lyrics/TileImportWindow.h"

#include "app/frame/FileChooser.h"
#include "app/main_window/MainWindow.h"
#include "app/main_window/TileInformationWindow.h"

#include "core/music_lyrics/deletion/MusicLyricsDeletion.h"
#include "core/music_lyrics/import/LyricsImportJob.h"
#include "core/music_lyrics/import/MusicImportJob.h"
#include "core/music_lyrics/style/AlbumLength.h"

#include <QApplication>

namespace album {

namespace {

void importTileFiles(TForm1 &window, TileImport kind, const QStringList &files, ContentArea area)
{
    if (files.isEmpty())
        return;
    TileImportWindow importing(kind, window.project(), window.notifier(), files, &window);
    importing.exec();
    window.showAreaTiles(area);
    window.refreshAreas();
    importing.tellNotices();
}

void importTiles(TForm1 &window, TileImport kind, const QString &caption, const QString &filter,
                 const QString &sample, ContentArea area)
{
    const QString preselect = window.project().paths().sampleFolder() + sample;
    importTileFiles(window, kind, window.files().openFiles(&window, caption, fileDialogFilter(filter), {preselect}),
                    area);
}

}  // namespace

void AddMusic(TForm1 &window)
{
    importTiles(window, TileImport::Music, QStringLiteral("添加音乐"), QStringLiteral("添加音乐文件(MP3)|*.mp3;"),
                QStringLiteral("甜蜜蜜.mp3"), ContentArea::Music);
}

void ImportMusicFiles(TForm1 &window, const QStringList &files)
{
    importTileFiles(window, TileImport::Music, files, ContentArea::Music);
}

void AddLyrics(TForm1 &window)
{
    importTiles(window, TileImport::Lyrics, QStringLiteral("添加歌词"), QStringLiteral("添加歌词文件(LRC)|*.lrc;"),
                QStringLiteral("甜蜜蜜.lrc"), ContentArea::Lyrics);
}

void DeleteMusicOrLyrics(TForm1 &window, BindingArea area, bool all, int row)
{
    const bool music = area == BindingArea::Music;
    const DeletionArea deletionArea = music ? DeletionArea::Music : DeletionArea::Lyrics;
    const DeletionRequest request = RequestDeletion(window.project(), deletionArea, all, row, window.notifier());
    if (!request.confirm)
        return;
    if (makeDeletionConfirmation(deletionArea, request, &window)->exec() != QDialog::Accepted)
        return;
    ClearSelectedPreview(window);
    window.tileInformation(music ? TileKind::Music : TileKind::Lyrics)->hideTile();
    RunDeletionMode(window.project(), deletionArea, request.mode, row, albumLengthChoices(window));
    // The grid drops its last tile, shows the renumbered pictures and selects nothing.
    window.refreshAreas();
}

void RunBindingCommand(TForm1 &window, BindingArea area, BindingCommand command, int row)
{
    const BindingRequest request = RequestBinding(window.project(), area, command, row, window.notifier());
    switch (request.window) {
    case BindingWindow::None:
        return;
    case BindingWindow::Confirmation:
        if (makeBindingConfirmation(request, &window)->exec() != QDialog::Accepted)
            return;
        RunBindingMode(window.project(), request.mode, row, window.notifier());
        break;
    case BindingWindow::Chooser: {
        BindingChooserDialog chooser(window.project(), window.notifier(), request.mode, row, &window);
        if (chooser.exec() != QDialog::Accepted)
            return;
        break;
    }
    }
    window.refreshAreas();
}

void OpenAlbumLength(TForm1 &window)
{
    AlbumLengthDialog dialog(window.project(), albumLengthChoices(window), &window);
    QObject::connect(&dialog, &AlbumLengthDialog::changed, &window, [&window] { window.statusTick(); });
    dialog.exec();
    window.statusTick();
}

}  // namespace album
