/*
 * Exchanges two tiles and checks that everything belonging to a row goes with it: file name,
 * style, binding and tile picture. Only the number stays, since it names the position and not the
 * song. The rows swap places and those between them do not shift. Picture files are swapped
 * through a temporary file in the same folder, which must neither survive nor bring old contents
 * back. Each picture holds the name of its owner, so its contents tell where it came from.
 */
#include "MusicFixture.h"

#include "core/music_lyrics/MusicLyricsFiles.h"
#include "core/music_lyrics/MusicLyricsLists.h"
#include "core/music_lyrics/binding/Binding.h"
#include "core/music_lyrics/grid/TileExchange.h"

#include <QDir>
#include <QFile>

namespace album {
namespace {

using namespace album::test;

using TileExchangeTest = MusicFixture;

// Both songs are bound to different lyrics, so a binding that stayed with the position would show
// at once.
TEST_F(TileExchangeTest, ExchangingTwoSongsMovesTheirPicturesAndBindings)
{
    songsWithPictures(3);
    lyricsWithPictures(2);
    BindAutomatically(project, notifier);  // s1-l1, s2-l2, s3 unbound
    // Copies of both rows from before the exchange, to be compared crosswise afterwards.
    const QStringList first = project.MusicTable.row(0);
    const QStringList second = project.MusicTable.row(1);

    ASSERT_TRUE(ExchangeSongs(project, 0, 1));

    EXPECT_EQ(project.MusicTable.cell(0, MusicCol::FileName), "s2");
    EXPECT_EQ(project.MusicTable.cell(1, MusicCol::FileName), "s1");
    // mid(1) leaves out column 0, the number, which is the one cell that must not move.
    EXPECT_EQ(project.MusicTable.row(0).mid(1), second.mid(1)) << "the whole row moves, binding included";
    EXPECT_EQ(project.MusicTable.row(1).mid(1), first.mid(1));
    EXPECT_EQ(project.MusicTable.cell(0, MusicCol::Number), "1");
    EXPECT_EQ(project.MusicTable.cell(1, MusicCol::Number), "2");
    EXPECT_EQ(contents(MusicTilePicturePath(project, 1)), "s2");
    EXPECT_EQ(contents(MusicTilePicturePath(project, 2)), "s1");
    EXPECT_EQ(contents(MusicTilePicturePath(project, 3)), "s3");
    EXPECT_EQ(folderFiles(project.paths().musicTiles()),
              (QStringList{"tp_slt_2_1.bmp", "tp_slt_2_2.bmp", "tp_slt_2_3.bmp"}))
        << "no temporary picture is left";

    // Each line of the visible list shows the lyrics of the song now on it.
    const Table list = BuildMusicList(project.MusicTable);
    EXPECT_EQ(list.cell(0, MusicListCol::BoundLyrics), "l2");
    EXPECT_EQ(list.cell(1, MusicListCol::BoundLyrics), "l1");
    // No lyrics row has moved, so s2, now in row 0, has to match lyrics row 1.
    EXPECT_EQ(songKey(0), lyricsKey(1));
    EXPECT_EQ(songKey(1), lyricsKey(0));
}

// The lower row is named first, and two rows lie in between. An exchange gives s4 s2 s3 s1,
// whereas moving the tile into place would give s4 s1 s2 s3.
TEST_F(TileExchangeTest, ExchangingFarApartRowsInEitherDirection)
{
    songsWithPictures(4);
    ASSERT_TRUE(ExchangeSongs(project, 3, 0));
    QStringList names;
    QByteArray pictures;
    for (int r = 0; r < 4; ++r) {
        names << project.MusicTable.cell(r, MusicCol::FileName);
        // Contents are read in number order, so one string shows the whole sequence; a missing
        // picture would shorten it.
        pictures += contents(MusicTilePicturePath(project, r + 1));
    }
    EXPECT_EQ(names, (QStringList{"s4", "s2", "s3", "s1"}));
    EXPECT_EQ(pictures, "s4s2s3s1");
}

// The same exchange for lyrics, where the style cells have to travel with the file name.
TEST_F(TileExchangeTest, ExchangingTwoLyricsRowsMovesTheirStyle)
{
    addSongs(2);
    lyricsWithPictures(2);
    // Only l2 gets these values, which makes its style recognisable after the move.
    project.LyricsTable.setCell(1, LyricsCol::Size, QStringLiteral("36"));
    project.LyricsTable.setCell(1, LyricsCol::ColourName, QStringLiteral("红色"));
    BindAutomatically(project, notifier);

    ASSERT_TRUE(ExchangeLyrics(project, 1, 0));
    EXPECT_EQ(project.LyricsTable.cell(0, LyricsCol::FileName), "l2");
    EXPECT_EQ(project.LyricsTable.cell(0, LyricsCol::Size), "36");
    EXPECT_EQ(project.LyricsTable.cell(0, LyricsCol::ColourName), QStringLiteral("红色"));
    EXPECT_EQ(project.LyricsTable.cell(0, LyricsCol::Number), "1");
    EXPECT_EQ(lyricsBoundName(0), "s2");
    // The songs stay where they are; s2 in row 1 finds its lyrics by key, though they are now in
    // row 0.
    EXPECT_EQ(lyricsKey(0), songKey(1)) << "the songs keep their lyrics";
    EXPECT_EQ(contents(LyricsTilePicturePath(project, 1)), "l2");
    EXPECT_EQ(contents(LyricsTilePicturePath(project, 2)), "l1");
}

// With picture 2 missing, the exchange moves picture 1 to number 2 and has nothing to put under
// number 1. The gap moves to the other tile, as s2 has no picture there either.
TEST_F(TileExchangeTest, AMissingPictureLeavesItsNumberEmpty)
{
    songsWithPictures(2);
    QFile::remove(MusicTilePicturePath(project, 2));
    // A temporary picture left over must not come back as picture 1.
    writeFile(project.paths().musicTiles() + QStringLiteral("tp_slt_2_000.bmp"), "stale");

    ASSERT_TRUE(ExchangeSongs(project, 0, 1));
    EXPECT_FALSE(QFile::exists(MusicTilePicturePath(project, 1)));
    EXPECT_EQ(contents(MusicTilePicturePath(project, 2)), "s1");
    // The leftover temporary file is gone too, so it was neither used as a picture nor kept.
    EXPECT_EQ(folderFiles(project.paths().musicTiles()), QStringList{"tp_slt_2_2.bmp"});
}

// Covers a tile dropped on itself, a partner just past the end of two rows, and a negative dragged
// row. Each returns false before any row or picture is touched.
TEST_F(TileExchangeTest, NothingHappensForTheSameRowOrARowThatIsNotThere)
{
    songsWithPictures(2);
    const Table before = project.MusicTable;
    for (auto [dragged, partner] : {std::pair{0, 0}, std::pair{0, 2}, std::pair{-1, 1}}) {
        EXPECT_FALSE(ExchangeSongs(project, dragged, partner)) << dragged << " " << partner;
        EXPECT_EQ(project.MusicTable.rows(), before.rows());
        EXPECT_EQ(contents(MusicTilePicturePath(project, 1)), "s1");
        EXPECT_EQ(contents(MusicTilePicturePath(project, 2)), "s2");
    }
}

}  // namespace
}  // namespace album
