/*
 * Binds songs to lyrics rows and checks both tables and both visible lists afterwards. A binding
 * is a key that stands in the song row and in the lyrics row alike; several songs may hold the key
 * of one lyrics row, and "wu" fills the key and name cells of an unbound row. RequestBinding only
 * checks the preconditions and picks a window and a mode; ConfirmBindingChooser or RunBindingMode
 * then changes the tables, so the request has to come first. Row arguments count from 0, while the
 * names s1 and l1 count from 1, so row 0 holds s1.
 */
#include "MusicFixture.h"

#include "core/music_lyrics/MusicLyricsLists.h"
#include "core/music_lyrics/binding/Binding.h"
#include "core/music_lyrics/binding/BindingCommands.h"

namespace album {
namespace {

using namespace album::test;

// The list helpers show what the user reads, in contrast to songKey, lyricsKey and the bound
// names, which give the stored cells. An unbound row therefore reads "wu" in the table but a
// Chinese phrase in the list.
class BindingTest : public MusicFixture {
protected:
    QString musicListCell(int row) const
    {
        // The list is built anew from the table on each call, so a cell read after a command
        // reflects that command.
        return BuildMusicList(project.MusicTable).cell(row, MusicListCol::BoundLyrics);
    }
    QString lyricsListCell(int row) const
    {
        return BuildLyricsList(project.LyricsTable).cell(row, LyricsListCol::BoundMusic);
    }
    // Runs a command through its window as the user would confirm it.
    void confirm(BindingArea area, BindingCommand command, int selected, int chosen = -1)
    {
        // On the music side `selected` is a song row and `chosen` a lyrics row; on the lyrics side
        // it is the other way round. `chosen` matters only when the request opens the chooser. The
        // mode is taken from the request, so a wrong mode for an area shows up as a wrong binding
        // in the calling test.
        const BindingRequest request = RequestBinding(project, area, command, selected, notifier);
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // later expectations still run and may fail as well.
        ASSERT_NE(request.window, BindingWindow::None);
        if (request.window == BindingWindow::Chooser)
            ASSERT_TRUE(ConfirmBindingChooser(project, request.mode, selected, chosen, notifier));
        else
            RunBindingMode(project, request.mode, selected, notifier);
    }
};

// With 3 songs and 2 lyrics rows the first two pairs are bound in order and 3 - 2 = 1 song is
// reported as left over.
TEST_F(BindingTest, AutomaticBindingReportsSongsLeftWithoutLyrics)
{
    addSongs(3);
    addLyricsRows(2);
    confirm(BindingArea::Music, BindingCommand::AutoBind, -1);
    // Comparing the whole list also proves that the shortage is reported once and not once for
    // each song.
    ASSERT_EQ(notifier.messages,
              QStringList{QStringLiteral("添加的歌词数量与添加的音乐数量不一致,还有 1 个音乐没有绑定")});
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(songKey(i), lyricsKey(i));
        EXPECT_EQ(musicListCell(i), QStringLiteral("l%1").arg(i + 1));
        EXPECT_EQ(lyricsListCell(i), QStringLiteral("s%1").arg(i + 1));
    }
    // Each pair needs its own key; with a common key both songs would count as bound to both
    // lyrics rows.
    EXPECT_NE(songKey(0), songKey(1));
    EXPECT_EQ(musicListCell(2), QStringLiteral("未绑定歌词"));
}

// Surplus lyrics are no reason for a message; only songs that stay unbound are reported, even when
// the command comes from the lyrics side.
TEST_F(BindingTest, AutomaticBindingResetsFirstAndIgnoresSurplusLyrics)
{
    addSongs(2);
    addLyricsRows(3);
    BindSongToLyrics(project, 0, 2);  // song 1 -> lyrics 3, undone by the reset
    // Both songs now share lyrics 3, so its row holds a key that the automatic binding does not
    // overwrite: it has only two songs to hand out. Only the reset can bring that row back to
    // "wu", which the lyricsKey(2) check below relies on.
    BindSongToLyrics(project, 1, 2);
    confirm(BindingArea::Lyrics, BindingCommand::AutoBind, -1);
    EXPECT_TRUE(notifier.messages.isEmpty());
    EXPECT_EQ(songBoundName(0), "l1");
    EXPECT_EQ(songBoundName(1), "l2");
    EXPECT_EQ(lyricsKey(2), "wu");
    EXPECT_EQ(lyricsListCell(2), QStringLiteral("未绑定音乐"));
}

// Follows one lyrics row as its songs come and go: two songs, then one, then none. The name cell
// shows a count for several songs, the song's name for a single one and "wu" for none.
TEST_F(BindingTest, OneLyricsRowServesTwoSongsAndRebindingFollows)
{
    addSongs(2);
    addLyricsRows(2);
    confirm(BindingArea::Music, BindingCommand::ManualBind, 0, 0);
    // The second song must take over the key lyrics 1 already has. A fresh key would cut off song
    // 1, which still holds the first one.
    confirm(BindingArea::Music, BindingCommand::ManualBind, 1, 0);
    EXPECT_EQ(songKey(0), lyricsKey(0));
    EXPECT_EQ(songKey(1), lyricsKey(0));
    EXPECT_EQ(lyricsBoundName(0), QStringLiteral("绑定2个音乐"));
    EXPECT_EQ(lyricsListCell(0), QStringLiteral("绑定2个音乐"));

    // Rebinding song 1 to lyrics 2 while song 2 still holds lyrics 1.
    confirm(BindingArea::Music, BindingCommand::ManualBind, 0, 1);
    // Lyrics 1 drops from two songs to one, so its count turns back into a name, and the name is
    // that of the song that stayed.
    EXPECT_EQ(lyricsBoundName(0), "s2");
    EXPECT_EQ(lyricsBoundName(1), "s1");
    EXPECT_EQ(songBoundName(0), "l2");
    EXPECT_EQ(songKey(0), lyricsKey(1));
    // Song 1 may not carry the shared key along to lyrics 2, because song 2 still uses it for
    // lyrics 1.
    EXPECT_NE(lyricsKey(0), lyricsKey(1));

    // Unbinding song 2 afterwards frees lyrics 1.
    confirm(BindingArea::Music, BindingCommand::UnbindOne, 1);
    // The last song has left, so the key has to be cleared on the lyrics side too, not just in the
    // song row.
    EXPECT_EQ(songKey(1), "wu");
    EXPECT_EQ(songBoundName(1), "wu");
    EXPECT_EQ(lyricsKey(0), "wu");
    EXPECT_EQ(lyricsListCell(0), QStringLiteral("未绑定音乐"));
    EXPECT_EQ(musicListCell(1), QStringLiteral("未绑定歌词"));
    EXPECT_EQ(lyricsBoundName(1), "s1") << "the other binding stays";
}

// Each unbinding recomputes the name cell from the songs that remain: 3 songs, 2 songs, then the
// plain name s2. The key itself stays in the lyrics row as long as one song holds it.
TEST_F(BindingTest, UnbindingOneOfTwoSongsLeavesTheLyricsWithTheOther)
{
    addSongs(3);
    addLyricsRows(1);
    for (int song = 0; song < 3; ++song)
        BindSongToLyrics(project, song, 0);
    EXPECT_EQ(lyricsBoundName(0), QStringLiteral("绑定3个音乐"));
    UnbindSong(project, 2);
    EXPECT_EQ(lyricsBoundName(0), QStringLiteral("绑定2个音乐"));
    UnbindSong(project, 0);
    EXPECT_EQ(lyricsKey(0), songKey(1));
    EXPECT_EQ(lyricsBoundName(0), "s2");
}

// Here the lyrics row is the selected one and the song is the chosen one. Lyrics 2 collects songs
// 1 and 3, lyrics 1 gets song 2, and unbinding lyrics 2 must then free exactly its own two songs.
TEST_F(BindingTest, BindingFromTheLyricsSideAndUnbindingALyricsRow)
{
    addSongs(3);
    addLyricsRows(2);
    confirm(BindingArea::Lyrics, BindingCommand::ManualBind, 1, 0);
    EXPECT_EQ(songKey(0), lyricsKey(1));
    EXPECT_NE(songKey(0), "wu");
    EXPECT_EQ(songBoundName(0), "l2");
    EXPECT_EQ(lyricsBoundName(1), "s1");
    // Binding a second song from the lyrics side adds to the row and does not replace song 1.
    confirm(BindingArea::Lyrics, BindingCommand::ManualBind, 1, 2);
    EXPECT_EQ(lyricsBoundName(1), QStringLiteral("绑定2个音乐"));
    // A second lyrics row bound at once gets a key of its own.
    confirm(BindingArea::Lyrics, BindingCommand::ManualBind, 0, 1);
    EXPECT_NE(lyricsKey(0), lyricsKey(1));
    EXPECT_EQ(songBoundName(1), "l1");

    confirm(BindingArea::Lyrics, BindingCommand::UnbindOne, 1);
    EXPECT_EQ(lyricsKey(1), "wu");
    EXPECT_EQ(songKey(0), "wu");
    EXPECT_EQ(songKey(2), "wu");
    EXPECT_EQ(musicListCell(2), QStringLiteral("未绑定歌词"));
    EXPECT_EQ(songBoundName(1), "l1") << "lyrics 1's binding stays";

    // Unbinding everything needs no selected row, hence -1.
    confirm(BindingArea::Music, BindingCommand::UnbindAll, -1);
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(songKey(s), "wu");
    EXPECT_EQ(lyricsKey(0), "wu");
    EXPECT_EQ(lyricsBoundName(0), "wu");
}

// Six automatic bindings in quick succession give six keys; lyrics row 2 is then unbound and bound
// again, which gives a seventh. A repeated key would join rows that have nothing to do with each
// other.
TEST_F(BindingTest, KeysStayDistinctAcrossManyQuickBindings)
{
    addSongs(6);
    addLyricsRows(6);
    BindAutomatically(project, notifier);
    QStringList keys;
    for (int i = 0; i < 6; ++i)
        keys << songKey(i);
    UnbindLyrics(project, 2);
    BindLyricsToSong(project, 2, 2);
    keys << songKey(2);
    // Duplicates are removed before counting, so 7 is reached only if the new key differs from the
    // six earlier ones, including the one row 2 had before.
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), 7);
}

// One command with the row counts it meets and the answer expected from RequestBinding. No
// bindings exist when the command is asked for.
struct PreconditionCase {
    const char *what;
    int songs;
    int lyrics;
    BindingArea area;
    BindingCommand command;
    // Row in the area the command comes from. -1 means nothing is selected, and a row past the
    // end, such as 5 with two songs, counts as no selection.
    int selected;
    const char *message;  // "" when nothing is shown
    BindingWindow window;
    // Mode string handed on to the confirming step; empty whenever no window opens.
    const char *mode;
};

class BindingPreconditions : public MusicFixture, public ::testing::WithParamInterface<PreconditionCase> {};

TEST_P(BindingPreconditions, RefuseOrOpenTheirWindow)
{
    const PreconditionCase c = GetParam();
    addSongs(c.songs);
    addLyricsRows(c.lyrics);
    // Copies of the rows, compared at the end, because asking alone must not change a table,
    // whether the request is refused or not.
    const QVector<QStringList> musicBefore = project.MusicTable.rows();
    const QVector<QStringList> lyricsBefore = project.LyricsTable.rows();

    const BindingRequest request = RequestBinding(project, c.area, c.command, c.selected, notifier);
    EXPECT_EQ(request.window, c.window);
    // Qt treats a null and an empty string as equal, so a refused request may leave its mode
    // unset.
    EXPECT_EQ(request.mode, QString::fromUtf8(c.mode));
    if (QByteArray(c.message).isEmpty())
        EXPECT_TRUE(notifier.messages.isEmpty());
    else
        EXPECT_EQ(notifier.messages, QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(project.MusicTable.rows(), musicBefore);
    EXPECT_EQ(project.LyricsTable.rows(), lyricsBefore);
}

using BA = BindingArea;
using BC = BindingCommand;
using BW = BindingWindow;
// An empty area of its own makes a command do nothing silently, even if a row is given as
// selected. If only the other area is empty, manual and automatic binding name the missing files,
// while unbinding all stays silent. With both areas filled, manual binding and unbinding one row
// still ask for a valid selection; the automatic and the unbind-all commands do not. Unbinding
// opens its confirmation even for a row that has no binding.
INSTANTIATE_TEST_SUITE_P(
    Commands, BindingPreconditions,
    ::testing::Values(
        PreconditionCase{"music manual, no songs", 0, 2, BA::Music, BC::ManualBind, 0, "", BW::None, ""},
        PreconditionCase{"music manual, no lyrics", 2, 0, BA::Music, BC::ManualBind, 0, "没有找到歌词文件！", BW::None, ""},
        PreconditionCase{"music manual, no selection", 2, 2, BA::Music, BC::ManualBind, -1, "没有选中音乐文件！",
                         BW::None, ""},
        PreconditionCase{"music manual", 2, 2, BA::Music, BC::ManualBind, 1, "", BW::Chooser, "yinyue_bangding"},
        PreconditionCase{"music unbind, no selection", 2, 2, BA::Music, BC::UnbindOne, 5, "没有选中音乐文件！",
                         BW::None, ""},
        PreconditionCase{"music unbind", 2, 1, BA::Music, BC::UnbindOne, 0, "", BW::Confirmation,
                         "dangejiechubangding_yinyue"},
        PreconditionCase{"music auto, no lyrics", 1, 0, BA::Music, BC::AutoBind, -1, "没有找到歌词文件！", BW::None, ""},
        PreconditionCase{"music auto", 1, 1, BA::Music, BC::AutoBind, -1, "", BW::Confirmation, "zidongbangding"},
        PreconditionCase{"music unbind all, no lyrics", 1, 0, BA::Music, BC::UnbindAll, 0, "", BW::None, ""},
        PreconditionCase{"music unbind all", 1, 1, BA::Music, BC::UnbindAll, -1, "", BW::Confirmation, "quanbujiebang"},
        PreconditionCase{"lyrics manual, no songs", 0, 2, BA::Lyrics, BC::ManualBind, 0, "没有找到音乐文件！", BW::None,
                         ""},
        PreconditionCase{"lyrics manual, no lyrics", 2, 0, BA::Lyrics, BC::ManualBind, 0, "", BW::None, ""},
        PreconditionCase{"lyrics manual, no selection", 2, 2, BA::Lyrics, BC::ManualBind, -1, "没有选中歌词文件！",
                         BW::None, ""},
        PreconditionCase{"lyrics manual", 2, 2, BA::Lyrics, BC::ManualBind, 0, "", BW::Chooser, "geci_bangding"},
        PreconditionCase{"lyrics unbind, no selection", 1, 2, BA::Lyrics, BC::UnbindOne, -1, "没有选中歌词文件！",
                         BW::None, ""},
        PreconditionCase{"lyrics unbind", 1, 2, BA::Lyrics, BC::UnbindOne, 1, "", BW::Confirmation,
                         "dangejiechubangding_geci"},
        PreconditionCase{"lyrics auto, no songs", 0, 2, BA::Lyrics, BC::AutoBind, -1, "没有找到音乐文件！", BW::None, ""},
        PreconditionCase{"lyrics unbind all, no songs", 0, 2, BA::Lyrics, BC::UnbindAll, -1, "", BW::None, ""}));

// Checks the wording of the three confirmations, the contents of the chooser for each side, and a
// confirmed chooser in which no row was picked.
TEST_F(BindingTest, ConfirmationTextsAndTheChooser)
{
    addSongs(2);
    addLyricsRows(2);
    const BindingRequest automatic = RequestBinding(project, BA::Music, BC::AutoBind, -1, notifier);
    EXPECT_EQ(automatic.caption, QStringLiteral("自动绑定"));
    EXPECT_EQ(automatic.message,
              QStringLiteral("自动绑定会先解绑所有的绑定,然后按顺序重新自动绑定。确定自动绑定吗？"));
    const BindingRequest all = RequestBinding(project, BA::Lyrics, BC::UnbindAll, -1, notifier);
    EXPECT_EQ(all.caption, QStringLiteral("全部解绑"));
    EXPECT_EQ(all.message, QStringLiteral("确定全部解除绑定吗？"));
    const BindingRequest one = RequestBinding(project, BA::Lyrics, BC::UnbindOne, 0, notifier);
    EXPECT_EQ(one.caption, QStringLiteral("解除绑定"));
    EXPECT_EQ(one.message, QStringLiteral("确定解除绑定吗？"));

    // The chooser lists the opposite side: lyrics files when a song is being bound, songs when a
    // lyrics row is. Its first column is the row plus 1, so row 1 reads "2".
    const Table lyricsChoices = BindingChooserList(project, BindingMode::SongSide);
    EXPECT_EQ(lyricsChoices.captions(), (QStringList{"序号", "歌词文件名", "歌词类型"}));
    EXPECT_EQ(lyricsChoices.row(1), (QStringList{"2", "l2", ".lrc"}));
    const Table songChoices = BindingChooserList(project, BindingMode::LyricsSide);
    EXPECT_EQ(songChoices.row(0), (QStringList{"1", "s1", ".mp3"}));

    // "确定" without a choice keeps the chooser open and binds nothing.
    EXPECT_FALSE(ConfirmBindingChooser(project, BindingMode::SongSide, 0, -1, notifier));
    EXPECT_FALSE(ConfirmBindingChooser(project, BindingMode::LyricsSide, 0, -1, notifier));
    // Each message names the kind of file that had to be chosen. As the list is compared whole, it
    // also shows that the three requests above reported nothing.
    EXPECT_EQ(notifier.messages, (QStringList{QStringLiteral("没有选中歌词文件！"), QStringLiteral("没有选中音乐文件！")}));
    EXPECT_EQ(songKey(0), "wu");
    EXPECT_EQ(lyricsKey(0), "wu");
}

}  // namespace
}  // namespace album
