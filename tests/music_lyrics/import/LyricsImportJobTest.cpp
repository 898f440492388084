/*
 * Runs the lyrics import against the fixture's project and checks what it leaves behind: table
 * rows, picture files, bindings and messages. Each test writes its .lrc files, builds a job on the
 * shared project and notifier, calls run with the paths and then inspects the result.
 * BuildLyricsList turns stored codes such as "wu" and "cuti" into readable captions, so a row is
 * checked both as stored and as listed.
 */
#include "MusicFixture.h"

#include "core/music_lyrics/MusicLyricsFiles.h"
#include "core/music_lyrics/MusicLyricsLists.h"
#include "core/music_lyrics/import/LyricsImportJob.h"
#include "core/music_lyrics/import/TilePicture.h"
#include "core/image/BmpFile.h"

#include <QFile>

namespace album {
namespace {

using namespace album::test;

class LyricsImportJobTest : public MusicFixture {
protected:
    QString lrc(const QString &name)
    {
        const QString path = dir.at(name);
        writeFile(path, QByteArray("[00:01.00]line\n"));
        return path;
    }
};

TEST_F(LyricsImportJobTest, RowsCarryTheDefaultStyleAndTheirTiles)
{
    const QString path = lrc(QStringLiteral("甜蜜蜜.lrc"));
    LyricsImportJob job(project, notifier);
    ASSERT_EQ(job.run({path}), 1);
    EXPECT_EQ(project.LyricsTable.row(0),
              (QStringList{"1", QStringLiteral("甜蜜蜜"), ".lrc", path, "wu", "wu", "clWhite", "16777215", "10",
                           QStringLiteral("黑体"), "cuti", "wu", "wu", "juzhong", "xiamian"}));
    EXPECT_EQ(BuildLyricsList(project.LyricsTable).row(0),
              (QStringList{"1", QStringLiteral("甜蜜蜜"), ".lrc", path, QStringLiteral("未绑定音乐"), "clWhite", "10",
                           QStringLiteral("黑体"), QStringLiteral("[粗体]"), QStringLiteral("歌词居中"),
                           QStringLiteral("歌词在下面")}));
    // The expected picture goes through the BMP encoder and decoder as well, so both sides carry
    // whatever the file format does to the pixels.
    EXPECT_EQ(ReadBmp(LyricsTilePicturePath(project, 1)),
              DecodeBmp(EncodeBmp(RenderTilePicture(TileArtwork::Lyrics, QStringLiteral("甜蜜蜜"))), {}));
    EXPECT_TRUE(LyricsTilePicturePath(project, 1).endsWith(QStringLiteral("2_tp_wj/tp_slt_3/tp_slt_3_1.bmp")));
    EXPECT_TRUE(notifier.messages.isEmpty());
}

TEST_F(LyricsImportJobTest, OnlyTheFirstLyricsPairWithTheOnlySong)
{
    addSongs(1);
    LyricsImportJob job(project, notifier);
    // One song faces two lyrics. Row 0 of each table gets the same key and the other's name;
    // lyrics row 1 has no song at its position and keeps "wu".
    ASSERT_EQ(job.run({lrc("a.lrc"), lrc("b.lrc")}), 2);
    EXPECT_EQ(songKey(0), lyricsKey(0));
    EXPECT_NE(songKey(0), "wu");
    EXPECT_EQ(songBoundName(0), "a");
    EXPECT_EQ(lyricsBoundName(0), "s1");
    EXPECT_EQ(lyricsKey(1), "wu");
    EXPECT_EQ(BuildLyricsList(project.LyricsTable).cell(1, LyricsListCol::BoundMusic), QStringLiteral("未绑定音乐"));
    EXPECT_EQ(BuildMusicList(project.MusicTable).cell(0, MusicListCol::BoundLyrics), "a");
}

TEST_F(LyricsImportJobTest, MissingFilesAreNamedAndScratchPicturesRemoved)
{
    const QString scratch0 = project.paths().previewScratch() + "tp_slt_1_0.png";
    const QString scratch1 = project.paths().previewScratch() + "tp_slt_1_1.png";
    writeFile(scratch0);
    writeFile(scratch1);
    LyricsImportJob job(project, notifier);
    // Of the three paths one is readable. The absent file and the directory are both rejected, yet
    // they share a single message, and the good file is still imported.
    EXPECT_EQ(job.run({lrc("a.lrc"), dir.at("gone.lrc"), dir.path()}), 1);
    EXPECT_EQ(project.LyricsTable.rowCount(), 1);
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].startsWith(QStringLiteral("以下歌词文件无法读取，未能添加：")));
    EXPECT_TRUE(notifier.messages[0].contains("gone.lrc"));
    EXPECT_EQ(job.rejectedFiles().size(), 2);
    EXPECT_FALSE(QFile::exists(scratch0));
    EXPECT_FALSE(QFile::exists(scratch1));
}

}  // namespace
}  // namespace album
