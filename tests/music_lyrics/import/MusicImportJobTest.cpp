/*
 * Drives MusicImportJob and checks song rows, lengths, bindings, tile pictures, progress and
 * stopping. One test encodes real MP3 files and lets the job use its own decoder; the others pass
 * in a probe function that answers with a chosen length, so their song paths need no file behind
 * them. A job reads the chosen files first and then walks all rows of the table, so an import also
 * touches the rows of earlier ones.
 */
#include "MusicFixture.h"
#include "Mp3Writer.h"

#include "core/music_lyrics/MusicLyricsFiles.h"
#include "core/music_lyrics/MusicLyricsLists.h"
#include "core/music_lyrics/import/MusicImportJob.h"
#include "core/music_lyrics/import/SongProbe.h"
#include "core/music_lyrics/import/TilePicture.h"
#include "core/image/BmpFile.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>

namespace album {
namespace {

using namespace album::test;

class MusicImportJobTest : public MusicFixture {
protected:
    // Imports `files` with lengths taken from `lengths` (by file name).
    int importWithLengths(const QStringList &files, const QMap<QString, qint64> &lengths)
    {
        // A name absent from the map makes the probe throw, so a test marks a song as unreadable
        // simply by giving it no length.
        MusicImportJob job(project, notifier, [lengths](const QString &path) -> qint64 {
            const QString name = QFileInfo(path).fileName();
            if (!lengths.contains(name))
                throw SongReadError(path, QStringLiteral("无法识别的文件格式"));
            return lengths.value(name);
        });
        return job.run(files);
    }

    QByteArray tileBytes(int n) const
    {
        // A tile that cannot be opened yields an empty array, which then fails the comparison with
        // the encoded picture.
        QFile file(MusicTilePicturePath(project, n));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(MusicImportJobTest, RealSongsGetTheirRowsFromTheDecoder)
{
    const QString shortSong = dir.at(QStringLiteral("甜蜜蜜.mp3"));
    WriteMp3(shortSong, {2.6, 44100, 64000, false, true});
    // 10 min 5.5 s of low-rate silence keeps the file small and quick to make.
    const QString longSong = dir.at(QStringLiteral("long.MP3"));
    WriteMp3(longSong, {605.5, 8000, 8000, true, true});

    MusicImportJob job(project, notifier);
    ASSERT_EQ(job.run({shortSong, longSong}), 2);
    EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join(QLatin1Char('|')).toStdString();

    const Table &music = project.MusicTable;
    // 2.6 s counts as 2 whole seconds, and 2 * 25 gives 50 frames; 605.5 s gives 605 and 15125 in
    // the next row. The extension keeps the case of the file name, so ".MP3" stays upper case.
    EXPECT_EQ(music.row(0), (QStringList{"1", QStringLiteral("甜蜜蜜"), ".mp3", shortSong, "00:00:02", "50", "wu", "wu"}));
    EXPECT_EQ(music.row(1), (QStringList{"2", "long", ".MP3", longSong, "00:10:05", "15125", "wu", "wu"}));
    EXPECT_EQ(DecodedSongLength(longSong) / 1000, 605);
}

TEST_F(MusicImportJobTest, LengthsComeFromTheProbeInWholeSeconds)
{
    // 59999 ms is cut to 59 s before the frames are worked out: 59 * 25 = 1475. Rounding to 60 s
    // would give 1500 and a clock of 00:01:00.
    ASSERT_EQ(importWithLengths({dir.at("a.mp3"), dir.at("b.mp3")}, {{"a.mp3", 59999}, {"b.mp3", 605000}}), 2);
    EXPECT_EQ(project.MusicTable.cell(0, MusicCol::Duration), "00:00:59");
    EXPECT_EQ(project.MusicTable.cell(0, MusicCol::FramesNeeded), "1475");
    EXPECT_EQ(project.MusicTable.cell(1, MusicCol::Duration), "00:10:05");
    EXPECT_EQ(project.MusicTable.cell(1, MusicCol::FramesNeeded), "15125");
}

TEST_F(MusicImportJobTest, UnreadableSongsAreNamedOnceAndLeaveTheAlbumIntact)
{
    ASSERT_EQ(importWithLengths({dir.at("old.mp3")}, {{"old.mp3", 1000}}), 1);
    // Kept to prove that a later import with failures leaves this row as it was, column for
    // column.
    const QStringList oldRow = project.MusicTable.row(0);

    const QStringList files{dir.at("good.mp3"), dir.at("bad1.mp3"), dir.at("bad2.mp3"), dir.at("good2.mp3")};
    // bad1 and bad2 have no length, so the probe throws for them. The good songs are still added
    // and numbered on without a gap: good2 becomes 3 although it was the fourth path given.
    EXPECT_EQ(importWithLengths(files, {{"good.mp3", 3000}, {"good2.mp3", 4000}}), 2);

    ASSERT_EQ(project.MusicTable.rowCount(), 3);
    EXPECT_EQ(project.MusicTable.row(0), oldRow);
    EXPECT_EQ(project.MusicTable.cell(1, MusicCol::FileName), "good");
    EXPECT_EQ(project.MusicTable.cell(2, MusicCol::FileName), "good2");
    EXPECT_EQ(project.MusicTable.cell(2, MusicCol::Number), "3");
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].contains("bad1.mp3"));
    EXPECT_TRUE(notifier.messages[0].contains("bad2.mp3"));
    EXPECT_TRUE(notifier.messages[0].contains(QStringLiteral("无法识别的文件格式")));
    EXPECT_FALSE(notifier.messages[0].contains("good.mp3"));
    // Tiles are numbered by table row, so three rows need pictures 1 to 3 and the rejected songs
    // use up no number.
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(QFile::exists(MusicTilePicturePath(project, n))) << n;
}

TEST_F(MusicImportJobTest, NewSongsPairWithUnboundLyricsByPosition)
{
    // Two songs meet three unbound lyrics. Song i takes lyrics i, both rows store one shared key
    // plus the other's name, and the third lyrics row is left over with "wu".
    addLyricsRows(3);
    ASSERT_EQ(importWithLengths({dir.at("m1.mp3"), dir.at("m2.mp3")}, {{"m1.mp3", 1000}, {"m2.mp3", 1000}}), 2);

    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(songKey(i), "wu");
        EXPECT_EQ(songKey(i), lyricsKey(i));
        EXPECT_EQ(songBoundName(i), QStringLiteral("l%1").arg(i + 1));
        EXPECT_EQ(lyricsBoundName(i), QStringLiteral("m%1").arg(i + 1));
    }
    // Each pair needs its own key; with a common one, a lookup by key could not tell the two songs
    // apart.
    EXPECT_NE(songKey(0), songKey(1));
    EXPECT_EQ(lyricsKey(2), "wu");
    const Table lyricsList = BuildLyricsList(project.LyricsTable);
    EXPECT_EQ(lyricsList.cell(2, LyricsListCol::BoundMusic), QStringLiteral("未绑定音乐"));
    EXPECT_EQ(lyricsList.cell(0, LyricsListCol::BoundMusic), "m1");
    EXPECT_EQ(BuildMusicList(project.MusicTable).cell(1, MusicListCol::BoundLyrics), "l2");
}

TEST_F(MusicImportJobTest, LaterImportsKeepBindingsAndPairOnlyWhereBothAreFree)
{
    addLyricsRows(3);
    ASSERT_EQ(importWithLengths({dir.at("m1.mp3")}, {{"m1.mp3", 1000}}), 1);
    const QString firstKey = songKey(0);
    // Lyrics row 2 is bound elsewhere before the next import: song 2 must stay unbound.
    project.LyricsTable.setCell(1, LyricsCol::BoundMusicKey, QStringLiteral("other"));
    project.LyricsTable.setCell(1, LyricsCol::BoundMusicName, QStringLiteral("other"));

    // Songs 2 and 3 now sit beside lyrics 2 (taken) and lyrics 3 (free). Song 2 does not slide
    // down to the free row; it stays "wu", and song 3 pairs at its own position with a new key.
    ASSERT_EQ(importWithLengths({dir.at("m2.mp3"), dir.at("m3.mp3")}, {{"m2.mp3", 1000}, {"m3.mp3", 1000}}), 2);
    EXPECT_EQ(songKey(0), firstKey);
    EXPECT_EQ(lyricsKey(0), firstKey);
    EXPECT_EQ(songKey(1), "wu");
    EXPECT_EQ(songKey(2), lyricsKey(2));
    EXPECT_NE(songKey(2), "wu");
    EXPECT_NE(songKey(2), firstKey);
}

TEST_F(MusicImportJobTest, EveryImportRewritesTilePicturesOneToN)
{
    ASSERT_EQ(importWithLengths({dir.at("alpha.mp3")}, {{"alpha.mp3", 1000}}), 1);
    // A stale picture 2 from before (e.g. a song deleted since) must be replaced.
    writeFile(MusicTilePicturePath(project, 2), QByteArray("stale"));
    // This import adds one song, but the table then has two rows, so pictures 1 and 2 are both
    // written and the stale bytes are replaced.
    ASSERT_EQ(importWithLengths({dir.at("beta.mp3")}, {{"beta.mp3", 1000}}), 1);

    EXPECT_EQ(tileBytes(1), EncodeBmp(RenderTilePicture(TileArtwork::Music, "alpha")));
    EXPECT_EQ(tileBytes(2), EncodeBmp(RenderTilePicture(TileArtwork::Music, "beta")));
    const QImage tile = ReadBmp(MusicTilePicturePath(project, 2));
    EXPECT_EQ(tile.size(), QSize(163, 144));
    EXPECT_TRUE(MusicTilePicturePath(project, 2).endsWith(QStringLiteral("smxcwjj/2_tp_wj/tp_slt_2/tp_slt_2_2.bmp")));
}

TEST_F(MusicImportJobTest, ProgressCountsTwiceTheChosenFilesAndStops)
{
    ASSERT_EQ(importWithLengths({dir.at("a.mp3"), dir.at("b.mp3")}, {{"a.mp3", 1000}, {"b.mp3", 1000}}), 2);

    QList<QPair<int, int>> steps;
    // The table already holds two songs, so the row pass covers three rows while the total is only
    // 2 * 1 chosen file.
    MusicImportJob job(project, notifier, [](const QString &) -> qint64 { return 1000; });
    job.setProgress([&](int done, int total) { steps.append({done, total}); });
    ASSERT_EQ(job.run({dir.at("c.mp3")}), 1);
    // One file step, then three row steps that stop at the maximum of 2.
    EXPECT_EQ(steps, (QList<QPair<int, int>>{{1, 2}, {2, 2}, {2, 2}, {2, 2}}));
}

TEST_F(MusicImportJobTest, StoppingKeepsFinishedSongsComplete)
{
    MusicImportJob job(project, notifier, [](const QString &) -> qint64 { return 5000; });
    // The stop comes from inside the progress call for the second file. The third song is then not
    // added, but the two already read still get their rows and tiles.
    job.setProgress([&](int done, int) {
        if (done == 2)
            job.stop();
    });
    EXPECT_EQ(job.run({dir.at("a.mp3"), dir.at("b.mp3"), dir.at("c.mp3")}), 2);
    EXPECT_TRUE(job.stopped());
    ASSERT_EQ(project.MusicTable.rowCount(), 2);
    EXPECT_TRUE(QFile::exists(MusicTilePicturePath(project, 2)));
    EXPECT_FALSE(QFile::exists(MusicTilePicturePath(project, 3)));
    EXPECT_EQ(job.run({dir.at("d.mp3")}), 0) << "a stopped job stays stopped";
}

}  // namespace
}  // namespace album
