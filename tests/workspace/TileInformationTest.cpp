/*
 * Checks the information texts that the photo, music and lyrics tiles show, built from one table
 * row each. The first row of each table is compared as a full list of texts, which fixes labels,
 * values, hints and their order; further rows check only the values that differ. After that come
 * the common entry point that chooses by tile kind, the input that has to give an empty result,
 * and the number read from a tile's name. The tables come from the shared helpers in TileTables.h,
 * and each test builds its own.
 */
#include "core/project/TableColumns.h"
#include "core/workspace/TileInformation.h"

#include "TileTables.h"

#include <gtest/gtest.h>

using namespace album;
using album::test::tileLyricsTable;
using album::test::tileMusicTable;
using album::test::tilePhotoTable;

namespace {

// Joins each label with its value and puts the hints after the lines, so one list comparison
// covers the whole window text in order.
QStringList texts(const TileInformation &information)
{
    QStringList lines;
    for (const TileInformation::Line &line : information.lines)
        lines.append(line.label + line.value);
    return lines + information.hints;
}

// Row 0 is a landscape photo, row 1 a portrait one, and row 2 has an orientation word without a
// text of its own.
TEST(TileInformationTest, PhotoWindowLines)
{
    const Table table = tilePhotoTable();
    EXPECT_EQ(texts(photoInformation(table, 0)),
              QStringList({QStringLiteral("横照竖照：横照相片"), QStringLiteral("相片尺寸：4000*3000"),
                           QStringLiteral("相片类型：.JPG"), QStringLiteral("相片序号：1"),
                           QStringLiteral("相片名称：海边.jpg"), QStringLiteral("提示：按住鼠标左键可以调整相片位置顺序"),
                           QStringLiteral("鼠标双击照片，预览效果")}));
    const TileInformation portrait = photoInformation(table, 1);
    // Stops the test here if lines are missing, since the checks below index into the list. The
    // hints are counted separately, so a photo has five lines.
    ASSERT_EQ(portrait.lines.size(), 5);
    EXPECT_EQ(portrait.lines[0].value, QStringLiteral("竖照相片"));
    EXPECT_EQ(portrait.lines[1].value, QStringLiteral("1080*1920"));
    EXPECT_EQ(portrait.lines[2].value, QStringLiteral(".JPEG"));
    // Rows count from 0 but the shown number from 1, so row 1 shows 2.
    EXPECT_EQ(portrait.lines[3].value, QStringLiteral("2"));
    // An orientation word the window has no text for is shown as it is.
    const TileInformation odd = photoInformation(table, 2);
    EXPECT_EQ(odd.lines[0].value, QStringLiteral("fang_zhao"));
    EXPECT_EQ(odd.lines[2].value, QStringLiteral(".JPG"));
}

// An unbound song still has its lyrics line, filled with 无, so the number of lines is the same for
// bound and unbound songs.
TEST(TileInformationTest, MusicWindowLines)
{
    const Table table = tileMusicTable();
    EXPECT_EQ(texts(musicInformation(table, 0)),
              QStringList({QStringLiteral("音乐时长：03:45"), QStringLiteral("绑定状态：未绑定歌词"),
                           QStringLiteral("音乐类型：.MP3"), QStringLiteral("绑定歌词：无"),
                           QStringLiteral("音乐序号：1"), QStringLiteral("音乐名称：月亮.mp3"),
                           QStringLiteral("提示：按住鼠标左键可以调整音乐位置顺序"),
                           QStringLiteral("鼠标双击音乐，即可预览音乐")}));
    const TileInformation bound = musicInformation(table, 1);
    ASSERT_EQ(bound.lines.size(), 6);
    EXPECT_EQ(bound.lines[1].value, QStringLiteral("已绑定歌词"));
    // The bound file is shown in the fourth line, and the state in the second line changes with
    // it.
    EXPECT_EQ(bound.lines[3].value, QStringLiteral("song.lrc"));
    EXPECT_EQ(bound.lines[4].value, QStringLiteral("2"));
}

// Lyrics have five lines where music has six, as there is no duration.
TEST(TileInformationTest, LyricsWindowLines)
{
    const Table table = tileLyricsTable();
    EXPECT_EQ(texts(lyricsInformation(table, 0)),
              QStringList({QStringLiteral("歌词类型：.LRC"), QStringLiteral("绑定状态：未绑定音乐"),
                           QStringLiteral("歌词序号：1"), QStringLiteral("绑定音乐：无"),
                           QStringLiteral("歌词名称：月亮.lrc"), QStringLiteral("提示：按住鼠标左键可以调整歌词位置顺序"),
                           QStringLiteral("鼠标双击歌词，即可预览歌词效果")}));
    const TileInformation bound = lyricsInformation(table, 1);
    ASSERT_EQ(bound.lines.size(), 5);
    EXPECT_EQ(bound.lines[1].value, QStringLiteral("已绑定音乐"));
    EXPECT_EQ(bound.lines[2].value, QStringLiteral("2"));
    // A lyrics file can serve several songs, so the binding line gives their number, here 2, and
    // not a song's name.
    EXPECT_EQ(bound.lines[3].value, QStringLiteral("绑定2个音乐"));
}

// Calls the common function and the specific one on the same row and expects equal texts; a kind
// sent to the wrong reader would give other texts or none.
TEST(TileInformationTest, EachKindReadsItsOwnTable)
{
    const Table photos = tilePhotoTable();
    const Table music = tileMusicTable();
    const Table lyrics = tileLyricsTable();
    EXPECT_EQ(texts(tileInformation(TileKind::Photo, photos, 1)), texts(photoInformation(photos, 1)));
    EXPECT_EQ(texts(tileInformation(TileKind::Music, music, 1)), texts(musicInformation(music, 1)));
    EXPECT_EQ(texts(tileInformation(TileKind::Lyrics, lyrics, 0)), texts(lyricsInformation(lyrics, 0)));
    EXPECT_EQ(tileInformationTitle(TileKind::Photo), QStringLiteral("相片控件渐变提示信息"));
    EXPECT_EQ(tileInformationTitle(TileKind::Music), QStringLiteral("音乐控件渐变提示信息"));
    EXPECT_EQ(tileInformationTitle(TileKind::Lyrics), QStringLiteral("歌词控件渐变提示信息"));
}

// Rows the table does not have, and a table of another kind, give nothing
// rather than reading past the cells.
TEST(TileInformationTest, NoSuchRowGivesNothing)
{
    const Table photos = tilePhotoTable();
    const Table music = tileMusicTable();
    const Table lyrics = tileLyricsTable();
    // The photo table is read at rows 0 to 2 above, so 3 is the first row past its end; -1 lies
    // before the first.
    for (const int row : {-1, 3, 100}) {
        // Hints must be absent as well: a window with hints but no lines would not be an empty
        // result.
        EXPECT_TRUE(photoInformation(photos, row).lines.isEmpty()) << row;
        EXPECT_TRUE(photoInformation(photos, row).hints.isEmpty()) << row;
    }
    EXPECT_TRUE(musicInformation(music, 2).lines.isEmpty());
    EXPECT_TRUE(lyricsInformation(lyrics, -1).lines.isEmpty());
    // A table with the right columns but no rows, where even row 0 does not exist.
    EXPECT_TRUE(musicInformation(Table(musicTableCaptions()), 0).lines.isEmpty());
    // Row 0 exists in the music table, so the empty result has to come from the check of the
    // table's kind and not from the row check.
    EXPECT_TRUE(photoInformation(music, 0).lines.isEmpty());
    EXPECT_TRUE(lyricsInformation(music, 1).lines.isEmpty());
    // Two columns only, with a valid row 0. Each of the three readers needs more columns than that
    // and must refuse before it reads a cell.
    Table narrow({QStringLiteral("序号"), QStringLiteral("文件名")});
    narrow.appendRow({QStringLiteral("1"), QStringLiteral("a.jpg")});
    EXPECT_TRUE(photoInformation(narrow, 0).lines.isEmpty());
    EXPECT_TRUE(musicInformation(narrow, 0).lines.isEmpty());
    EXPECT_TRUE(lyricsInformation(narrow, 0).lines.isEmpty());
}

// The number is the run of digits that ends the name, after an underscore or alone:
// Image_music_007 gives 7 with its leading zeros dropped, and 12 gives 12. No digits, or a letter
// after them, gives -1. 99999999999 does not fit a 32-bit int, whose largest value is 2147483647,
// and gives -1 too instead of a wrapped number.
TEST(TileInformationTest, TileIndexFromName)
{
    const struct {
        const char *name;
        int index;
    } cases[] = {
        {"Imagem_12", 12}, {"Imagem_1", 1},      {"Image_music_007", 7}, {"12", 12},
        {"Imagem_", -1},   {"Imagem_12a", -1},   {"", -1},               {"Imagem_99999999999", -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tileIndexFromName(QString::fromUtf8(c.name)), c.index) << c.name;
}

}  // namespace
