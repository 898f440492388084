/*
 * Checks delete commands, then removes songs or lyrics rows along with their tile pictures and
 * bindings. RequestDeletion only reads the project and returns the question to ask; once
 * confirmed, RunDeletionMode dispatches on area and mode. Single deletions share
 * removeRowWithPicture, while full deletions clear the table, reset the other table's binding
 * cells and empty the tile folder. Tile pictures are found by row number, so pictures and table
 * have to be renumbered together.
 */
#include "core/music_lyrics/deletion/MusicLyricsDeletion.h"

#include "core/music_lyrics/binding/Binding.h"
#include "core/music_lyrics/binding/BindingKey.h"
#include "core/music_lyrics/deletion/TilePictureRenumbering.h"
#include "core/music_lyrics/style/AlbumLength.h"
#include "core/platform/FolderOps.h"
#include "core/platform/Notifier.h"
#include "core/project/Project.h"

namespace album {

namespace {

// Collects the number cells (column 0) of the rows that stay, still with their old values: for
// rows "1" to "4" and row 1 the result is "1", "3", "4".
QStringList numbersAfterRemoving(const Table &table, int row)
{
    QStringList numbers;
    for (int r = 0; r < table.rowCount(); ++r) {
        if (r != row)
            numbers << table.cell(r, 0);
    }
    return numbers;
}

void removeRowWithPicture(Project &project, Table &table, int row, const QString &folder, const QString &prefix)
{
    // The count and the old numbers are taken while the table is untouched. removeRow and renumber
    // would destroy the link between the remaining rows and their present picture numbers, so they
    // come last.
    const int count = table.rowCount();
    const QStringList numbers = numbersAfterRemoving(table, row);
    RenumberTilePictures(folder, prefix, project.settings.Edit_kuozhanming_7, count, row, numbers);
    table.removeRow(row);
    table.renumber();
}

void emptyFolder(const QString &folder)
{
    WipeFolder(folder);
    EnsureFolder(folder);
}

}  // namespace

DeletionRequest RequestDeletion(const Project &project, DeletionArea area, bool all, int selectedRow,
                                Notifier &notifier)
{
    const bool music = area == DeletionArea::Music;
    const Table &table = music ? project.MusicTable : project.LyricsTable;
    // An empty table ends the command silently, also for deleting all; only a missing selection
    // gets a message.
    if (table.isEmpty())
        return {};
    const QString caption = music ? QStringLiteral("删除音乐") : QStringLiteral("删除歌词");
    if (all) {
        return {true, caption, music ? QStringLiteral("确定删除全部音乐文件吗？") : QStringLiteral("确定删除全部歌词文件吗？"),
                DeletionMode::All};
    }
    if (selectedRow < 0 || selectedRow >= table.rowCount()) {
        notifier.MessageBox(music ? QStringLiteral("没有选中音乐文件！") : QStringLiteral("没有选中歌词文件！"));
        return {};
    }
    return {true, caption, music ? QStringLiteral("确定删除这个音乐文件吗？") : QStringLiteral("确定删除这个歌词文件吗？"),
            DeletionMode::One};
}

void RunDeletionMode(Project &project, DeletionArea area, const QString &mode, int selectedRow,
                     AlbumLengthChoices &albumLength)
{
    const bool music = area == DeletionArea::Music;
    if (mode == DeletionMode::All) {
        if (music)
            DeleteAllSongs(project, albumLength);
        else
            DeleteAllLyrics(project);
    } else if (mode == DeletionMode::One) {
        // DeleteSong has no access to the album length choices, so the reset after the last song
        // is done below. DeleteAllSongs does its own.
        if (music)
            DeleteSong(project, selectedRow);
        else
            DeleteLyrics(project, selectedRow);
        // An album without songs has nothing to follow but its photos.
        if (music && project.MusicTable.isEmpty())
            albumLength = AlbumLengthChoices{};
    }
}

void DeleteSong(Project &project, int row)
{
    Table &music = project.MusicTable;
    if (row < 0 || row >= music.rowCount())
        return;
    // The row must be gone before the sweep, which counts holders in MusicTable; otherwise the
    // deleted song would still keep its lyrics row bound.
    removeRowWithPicture(project, music, row, project.paths().musicTiles(), QStringLiteral("tp_slt_2_"));
    // Songs that still hold the deleted song's key keep their lyrics.
    SweepLyricsBindings(project);
}

void DeleteAllSongs(Project &project, AlbumLengthChoices &albumLength)
{
    project.MusicTable.clear();
    // With no songs left no key can have a holder, so the rows are released directly without a
    // sweep.
    for (int l = 0; l < project.LyricsTable.rowCount(); ++l) {
        project.LyricsTable.setCell(l, LyricsCol::BoundMusicKey, kUnbound);
        project.LyricsTable.setCell(l, LyricsCol::BoundMusicName, kUnbound);
    }
    emptyFolder(project.paths().musicTiles());
    albumLength = AlbumLengthChoices{};
}

void DeleteLyrics(Project &project, int row)
{
    Table &lyrics = project.LyricsTable;
    if (row < 0 || row >= lyrics.rowCount())
        return;
    // Must run before the removal: it reads the key from this row, and afterwards the index would
    // mean the following row. A sweep could not replace it, since it does not change songs.
    UnbindLyrics(project, row);
    removeRowWithPicture(project, lyrics, row, project.paths().lyricsTiles(), QStringLiteral("tp_slt_3_"));
}

void DeleteAllLyrics(Project &project)
{
    project.LyricsTable.clear();
    // Every key has lost its lyrics row, so each song is released without comparing keys. The
    // album length choices are left as they are, because the songs remain.
    for (int s = 0; s < project.MusicTable.rowCount(); ++s) {
        project.MusicTable.setCell(s, MusicCol::BoundLyricsKey, kUnbound);
        project.MusicTable.setCell(s, MusicCol::BoundLyricsName, kUnbound);
    }
    emptyFolder(project.paths().lyricsTiles());
}

}  // namespace album
