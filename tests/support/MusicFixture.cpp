/*
 * Puts numbered song and lyrics rows into the project's tables and reads their binding cells back.
 * The bulk helpers build on the single-row ones, and the picture variants add the rows first and
 * then write one small text file for each tile.
 */
#include "MusicFixture.h"

#include "core/music_lyrics/MusicLyricsFiles.h"

#include "core/music_lyrics/import/LyricsImportJob.h"
#include "core/music_lyrics/import/MusicImportJob.h"

#include <QDir>
#include <QFile>

namespace album::test {

void MusicFixture::addSong(const QString &name)
{
    // The number comes from the row count before appending, so rows count from 1. The path is only
    // a name in the program folder; no song is written here.
    Table &music = project.MusicTable;
    music.appendRow(MusicRow(music.rowCount() + 1, dir.at(name + QStringLiteral(".mp3")), 200000));
}

void MusicFixture::addLyrics(const QString &name)
{
    Table &lyrics = project.LyricsTable;
    lyrics.appendRow(LyricsRow(lyrics.rowCount() + 1, dir.at(name + QStringLiteral(".lrc"))));
}

void MusicFixture::addSongs(int count)
{
    for (int i = 1; i <= count; ++i)
        addSong(QStringLiteral("s%1").arg(i));
}

void MusicFixture::addLyricsRows(int count)
{
    for (int i = 1; i <= count; ++i)
        addLyrics(QStringLiteral("l%1").arg(i));
}

QString MusicFixture::songKey(int row) const { return project.MusicTable.cell(row, MusicCol::BoundLyricsKey); }
QString MusicFixture::songBoundName(int row) const { return project.MusicTable.cell(row, MusicCol::BoundLyricsName); }
QString MusicFixture::lyricsKey(int row) const { return project.LyricsTable.cell(row, LyricsCol::BoundMusicKey); }
QString MusicFixture::lyricsBoundName(int row) const
{
    return project.LyricsTable.cell(row, LyricsCol::BoundMusicName);
}

void MusicFixture::songsWithPictures(int count)
{
    // Names and tile numbers both start at 1 on each call, so they match the rows only when the
    // table was empty before.
    addSongs(count);
    // Tile 3 holds the text "s3", so a test can tell which picture ended up where.
    for (int n = 1; n <= count; ++n)
        writeFile(MusicTilePicturePath(project, n), QStringLiteral("s%1").arg(n).toUtf8());
}

void MusicFixture::lyricsWithPictures(int count)
{
    addLyricsRows(count);
    for (int n = 1; n <= count; ++n)
        writeFile(LyricsTilePicturePath(project, n), QStringLiteral("l%1").arg(n).toUtf8());
}

QByteArray MusicFixture::contents(const QString &path) const
{
    QFile file(path);
    // The marker keeps an unreadable file apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList MusicFixture::folderFiles(const QString &folder) const
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

}  // namespace album::test
