/*
 * Deletes songs and lyrics rows and checks what has to follow: the rows are renumbered, the tile
 * pictures are renamed to match, bindings to the deleted rows are released, and the album length
 * falls back once no song is left. RequestDeletion only decides whether to ask and supplies the
 * texts and the mode; RunDeletionMode then deletes. Rows count from 0 but picture numbers from 1,
 * so row 1 belongs to picture 2. Each picture file holds the name of its song or lyrics as its
 * contents, which shows whose picture ended up under which number.
 */
#include "MusicFixture.h"

#include "core/music_lyrics/MusicLyricsFiles.h"
#include "core/music_lyrics/binding/Binding.h"
#include "core/music_lyrics/deletion/MusicLyricsDeletion.h"
#include "core/music_lyrics/style/AlbumLength.h"

#include <QDir>
#include <QFile>

namespace album {
namespace {

using namespace album::test;

class MusicLyricsDeletionTest : public MusicFixture {
protected:
    // Handed to RunDeletionMode, which changes it only when the last song goes. GoogleTest builds
    // a new fixture for each test, so no choice carries over.
    AlbumLengthChoices albumLength;
};

// Of s1, s2 and s3 the middle one goes. s3 then has to move in three places at once: to row 1, to
// number "2" and to picture 2.
TEST_F(MusicLyricsDeletionTest, DeletingTheMiddleSongMovesTheLastOneDown)
{
    songsWithPictures(3);
    const DeletionRequest request = RequestDeletion(project, DeletionArea::Music, false, 1, notifier);
    ASSERT_TRUE(request.confirm);
    EXPECT_EQ(request.caption, QStringLiteral("删除音乐"));
    EXPECT_EQ(request.message, QStringLiteral("确定删除这个音乐文件吗？"));
    EXPECT_EQ(request.mode, "dan_ge_shang_chu");
    // The mode comes from the request and not from a constant, so the test also proves that both
    // steps agree on the string.
    RunDeletionMode(project, DeletionArea::Music, request.mode, 1, albumLength);

    ASSERT_EQ(project.MusicTable.rowCount(), 2);
    EXPECT_EQ(project.MusicTable.cell(1, MusicCol::FileName), "s3");
    EXPECT_EQ(project.MusicTable.cell(1, MusicCol::Number), "2");
    EXPECT_EQ(contents(MusicTilePicturePath(project, 1)), "s1");
    EXPECT_EQ(contents(MusicTilePicturePath(project, 2)), "s3");
    // The folder is listed as a whole to make sure that picture 3 was moved and not copied.
    EXPECT_EQ(folderFiles(project.paths().musicTiles()), (QStringList{"tp_slt_2_1.bmp", "tp_slt_2_2.bmp"}));
}

// Row 0 is deleted twice, because the second song moves up to row 0 after the first deletion. The
// album length may change only at the second one.
TEST_F(MusicLyricsDeletionTest, DeletingTheOnlySongEmptiesTheAreaAndResetsTheAlbumLength)
{
    songsWithPictures(2);
    ChooseFollowMusic(albumLength);
    RunDeletionMode(project, DeletionArea::Music, DeletionMode::One, 0, albumLength);
    EXPECT_TRUE(albumLength.followMusic) << "a song is left";
    RunDeletionMode(project, DeletionArea::Music, DeletionMode::One, 0, albumLength);
    EXPECT_TRUE(project.MusicTable.isEmpty());
    EXPECT_TRUE(folderFiles(project.paths().musicTiles()).isEmpty());
    EXPECT_TRUE(albumLength.followPhotos);
    EXPECT_FALSE(albumLength.followMusic);
}

// A gap among the pictures has to move along with its song. After s1 is deleted, s2 takes picture
// 1, s3 has none for number 2, and s4 takes picture 3.
TEST_F(MusicLyricsDeletionTest, MissingPicturesAreSkipped)
{
    songsWithPictures(4);
    QFile::remove(MusicTilePicturePath(project, 3));
    DeleteSong(project, 0);
    EXPECT_EQ(contents(MusicTilePicturePath(project, 1)), "s2");
    // If the pictures simply closed ranks, s4 would land here and show up on the tile of s3.
    EXPECT_FALSE(QFile::exists(MusicTilePicturePath(project, 2)));
    EXPECT_EQ(contents(MusicTilePicturePath(project, 3)), "s4");
    EXPECT_EQ(folderFiles(project.paths().musicTiles()).size(), 2) << "no parked picture is left behind";
}

// s1 and s2 share lyrics 1 while s3 alone holds lyrics 2, so one deletion frees a lyrics row and
// the other must not.
TEST_F(MusicLyricsDeletionTest, DeletingASongReleasesLyricsNoSongHoldsAnyMore)
{
    songsWithPictures(3);
    lyricsWithPictures(2);
    BindSongToLyrics(project, 0, 0);
    BindSongToLyrics(project, 1, 0);
    BindSongToLyrics(project, 2, 1);

    // The last song goes first, which leaves the rows of the other two as they were for the next
    // step.
    DeleteSong(project, 2);  // the only holder of lyrics 2
    EXPECT_EQ(lyricsKey(1), "wu");
    EXPECT_EQ(lyricsBoundName(1), "wu");

    DeleteSong(project, 0);  // lyrics 1 still serves s2, whose binding must keep working
    // s2 has moved to row 0 and brought its key along; the name cell of lyrics 1 turns from a
    // count of two back into "s2".
    EXPECT_EQ(songKey(0), lyricsKey(0));
    EXPECT_NE(lyricsKey(0), "wu");
    EXPECT_EQ(lyricsBoundName(0), "s2");
}

// Both songs of the deleted row have to be released, not just the first one found, while the song
// of the following lyrics row keeps its binding although that row moves from 2 to 1.
TEST_F(MusicLyricsDeletionTest, DeletingALyricsRowBoundToTwoSongsUnbindsBoth)
{
    addSongs(3);
    lyricsWithPictures(3);
    BindSongToLyrics(project, 0, 1);
    BindSongToLyrics(project, 2, 1);
    BindSongToLyrics(project, 1, 2);
    RunDeletionMode(project, DeletionArea::Lyrics, DeletionMode::One, 1, albumLength);

    EXPECT_EQ(songKey(0), "wu");
    EXPECT_EQ(songKey(2), "wu");
    EXPECT_EQ(songBoundName(2), "wu");
    EXPECT_EQ(songKey(1), lyricsKey(1)) << "the former lyrics 3 keeps its song";
    EXPECT_EQ(project.LyricsTable.cell(1, LyricsCol::Number), "2");
    EXPECT_EQ(contents(LyricsTilePicturePath(project, 2)), "l3");
    EXPECT_FALSE(QFile::exists(LyricsTilePicturePath(project, 3)));
}

// Deleting all songs has to match deleting them one by one: lyrics released, pictures gone, album
// length reset.
TEST_F(MusicLyricsDeletionTest, DeletingAllSongsEmptiesTheAreaAndResetsTheAlbumLength)
{
    songsWithPictures(2);
    addLyricsRows(2);
    BindAutomatically(project, notifier);
    // All three choices are set to the opposite of the values expected after the reset, so each
    // expectation at the end proves a change.
    albumLength.followPhotos = false;
    albumLength.followMusic = true;
    albumLength.loopMusic = true;
    const DeletionRequest request = RequestDeletion(project, DeletionArea::Music, true, -1, notifier);
    ASSERT_TRUE(request.confirm);
    EXPECT_EQ(request.message, QStringLiteral("确定删除全部音乐文件吗？"));
    RunDeletionMode(project, DeletionArea::Music, request.mode, -1, albumLength);

    EXPECT_TRUE(project.MusicTable.isEmpty());
    for (int l = 0; l < 2; ++l) {
        EXPECT_EQ(lyricsKey(l), "wu");
        EXPECT_EQ(lyricsBoundName(l), "wu");
    }
    // Only the pictures are removed; the folder itself stays for later imports.
    EXPECT_TRUE(QDir(project.paths().musicTiles()).exists());
    EXPECT_TRUE(folderFiles(project.paths().musicTiles()).isEmpty());
    EXPECT_TRUE(albumLength.followPhotos);
    EXPECT_FALSE(albumLength.followMusic);
    EXPECT_FALSE(albumLength.loopMusic);
}

// The counterpart for lyrics: the songs stay in the table and lose their keys and names, and the
// lyrics pictures go.
TEST_F(MusicLyricsDeletionTest, DeletingAllLyricsReleasesEverySong)
{
    addSongs(2);
    lyricsWithPictures(2);
    BindAutomatically(project, notifier);
    // Set as a marker that a reset of the album length would clear.
    albumLength.loopMusic = true;
    RunDeletionMode(project, DeletionArea::Lyrics, DeletionMode::All, -1, albumLength);
    EXPECT_TRUE(project.LyricsTable.isEmpty());
    EXPECT_EQ(songKey(0), "wu");
    EXPECT_EQ(songBoundName(1), "wu");
    EXPECT_TRUE(folderFiles(project.paths().lyricsTiles()).isEmpty());
    EXPECT_TRUE(albumLength.loopMusic) << "deleting lyrics leaves the album length alone";
}

// An empty area is ignored without a word, a missing selection gives a message, and deleting
// everything needs no selection.
TEST_F(MusicLyricsDeletionTest, PreconditionsOfTheDeleteCommands)
{
    struct Case {
        DeletionArea area;
        bool all;
        int selected;
        // Whether the command should go on to its confirmation.
        bool confirm;
        const char *message;
    };
    // Empty areas: nothing at all.
    for (const Case c : {Case{DeletionArea::Music, false, 0, false, ""}, Case{DeletionArea::Lyrics, true, 0, false, ""}})
        EXPECT_FALSE(RequestDeletion(project, c.area, c.all, c.selected, notifier).confirm);
    // Nothing was reported although one of the two commands named row 0, so an empty area is
    // noticed before the selection is looked at.
    EXPECT_TRUE(notifier.messages.isEmpty());

    addSongs(1);
    addLyricsRows(1);
    // Row 3 does not exist in a table of one row and is treated like no selection at all.
    for (const Case c : {Case{DeletionArea::Music, false, -1, false, "没有选中音乐文件！"},
                         Case{DeletionArea::Lyrics, false, -1, false, "没有选中歌词文件！"},
                         Case{DeletionArea::Lyrics, false, 3, false, "没有选中歌词文件！"},
                         Case{DeletionArea::Lyrics, true, -1, true, ""},
                         Case{DeletionArea::Lyrics, false, 0, true, ""}}) {
        // The notifier collects messages, so those of the previous case have to go before this one
        // is judged.
        notifier.messages.clear();
        const DeletionRequest request = RequestDeletion(project, c.area, c.all, c.selected, notifier);
        EXPECT_EQ(request.confirm, c.confirm);
        // Joining turns no message into an empty string and leaves a single one as it is; a second
        // message would make the text differ.
        EXPECT_EQ(notifier.messages.join(QString()), QString::fromUtf8(c.message));
        // Both cases that reach a confirmation belong to the lyrics area, so one caption fits
        // them.
        if (c.confirm) {
            EXPECT_EQ(request.caption, QStringLiteral("删除歌词"));
        }
    }
    EXPECT_EQ(RequestDeletion(project, DeletionArea::Lyrics, true, -1, notifier).message,
              QStringLiteral("确定删除全部歌词文件吗？"));
    EXPECT_EQ(RequestDeletion(project, DeletionArea::Lyrics, false, 0, notifier).message,
              QStringLiteral("确定删除这个歌词文件吗？"));
    // Asking deletes nothing, even when the request could have been confirmed.
    EXPECT_EQ(project.MusicTable.rowCount(), 1);
    EXPECT_EQ(project.LyricsTable.rowCount(), 1);
}

}  // namespace
}  // namespace album
