// Binding songs and lyrics from the music and lyrics areas as a user does:
// a tile or a list row selected, the area's button, the confirmation
// "绑定或解绑" or the chooser "绑定" answered, the tables checked.

#include "MusicLyricsWindowSupport.h"

#include "app/common/ContentAreaPanel.h"
#include "app/music_lyrics/BindingChooserDialog.h"
#include "app/music_lyrics/MusicLyricsTileGrid.h"
#include "core/music_lyrics/binding/Binding.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

// An unbound row holds this text in both its key and its name column, in the song table and in the
// lyrics table alike.
const QString kWu = QStringLiteral("wu");

// Songs 春天, 夏天, 秋天 and lyrics 晨歌, 晚歌, as the imports left them.
struct BindingFixture {
    // The order matters: the lyrics import pairs with the songs already there, by position. Three
    // songs and two lyrics give 春天 with 晨歌 and 夏天 with 晚歌, and 秋天 stays unbound.
    BindingFixture()
    {
        addSongs(f, {QStringLiteral("春天"), QStringLiteral("夏天"), QStringLiteral("秋天")});
        addLyrics(f, {QStringLiteral("晨歌"), QStringLiteral("晚歌")});
    }
    Project &project() { return f.window->project(); }
    TForm1 &window() { return *f.window; }
    QStringList songKeys() { return columnOf(project().MusicTable, MusicCol::BoundLyricsKey); }
    QStringList songNames() { return columnOf(project().MusicTable, MusicCol::BoundLyricsName); }
    QStringList lyricsKeys() { return columnOf(project().LyricsTable, LyricsCol::BoundMusicKey); }
    QStringList lyricsNames() { return columnOf(project().LyricsTable, LyricsCol::BoundMusicName); }
    // UnbindAll works on the project's tables, so the areas are refreshed afterwards, before a
    // test clicks in them.
    void unbindAll()
    {
        UnbindAll(project());
        window().refreshAreas();
    }

    // The initializer runs before the constructor's body, which already imports into this window.
    MainWindowFixture f{Edition::Lite};
};

// What the chooser showed and what was done in it.
struct ChooserSeen {
    QString name;
    QString caption;
    QString prompt;
    QStringList headers;
    // These come from column 1 of the chooser's list, the file name; column 0 holds the running
    // number.
    QStringList names;
    QString mode;
};

// Answers the chooser: first "确定" with no row chosen when `tryEmpty`, then
// row `choose` and "确定" (or "取消" when `choose` is -1).
ModalAnswerer::Handler answerChooser(int choose, bool tryEmpty, QList<ChooserSeen> &seen)
{
    // The flag has to survive from one call of the handler to the next. The lambda's own copies
    // are constant, and copies of the handler must share one flag, so it lives behind a shared
    // pointer.
    auto triedEmpty = std::make_shared<bool>(false);
    // `choose` and `tryEmpty` are copied because the handler outlives this call. `seen` is held by
    // reference, so the caller's list must outlive the answerer.
    return [=, &seen](QWidget *modal) {
        auto *chooser = qobject_cast<BindingChooserDialog *>(modal);
        // Other windows are declined here, such as the message that follows an empty choice; the
        // tests find its text in the answerer's `messages`.
        if (!chooser)
            return false;
        if (tryEmpty && !*triedEmpty) {
            *triedEmpty = true;
            // Nothing is recorded on this pass. The chooser stays open after the refused "确定", the
            // handler meets it again and then records it, so one visit still leaves one entry in
            // `seen`.
            QTest::mouseClick(chooser->okButton(), Qt::LeftButton);
            return true;
        }
        ChooserSeen shown{chooser->objectName(), chooser->titleLabel()->text(), chooser->promptLabel()->text(), {},
                          {}, chooser->mode()};
        QTableWidget *list = chooser->list();
        for (int c = 0; c < list->columnCount(); ++c)
            shown.headers << list->horizontalHeaderItem(c)->text();
        for (int r = 0; r < list->rowCount(); ++r)
            shown.names << list->item(r, 1)->text();
        seen.append(shown);
        if (choose < 0) {
            // A row is selected before "取消" so that a chooser which bound its selection regardless
            // would be noticed. The list needs at least two rows for this.
            list->selectRow(1);
            QTest::mouseClick(chooser->cancelButton(), Qt::LeftButton);
        } else {
            list->selectRow(choose);
            QTest::mouseClick(chooser->okButton(), Qt::LeftButton);
        }
        return true;
    };
}

// Starts from unbound tables and binds from each side in turn, checking that both tables agree
// after each stage. `seen` grows through the whole test: one entry from the music area, two from
// the lyrics area, one from the cancelled chooser.
TEST(MusicLyricsBindingWindowsTest, BindingByHandFromBothAreas)
{
    BindingFixture b;
    TForm1 &window = b.window();
    ASSERT_EQ(b.lyricsNames(), (QStringList{QStringLiteral("春天"), QStringLiteral("夏天")}))
        << "the lyrics import paired by position";
    // The pairs made by the import are removed first, so that each binding checked below can come
    // from nothing but the chooser.
    b.unbindAll();

    // Music area, tile view: 秋天 chooses 晚歌; "确定" without a choice first.
    window.showAreaTiles(ContentArea::Music);
    clickTile(tileGrid(window, ContentArea::Music)->tile(2));
    QList<ChooserSeen> seen;
    {
        // Row 1 of the chooser is 晚歌; `true` makes the handler press "确定" once with no row chosen.
        ModalAnswerer answerer(answerChooser(1, true, seen));
        clickAreaButton(window, ContentArea::Music, QStringLiteral("绑定"));
        EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("没有选中歌词文件！")});
    }
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].name, QStringLiteral("TForm15"));
    EXPECT_EQ(seen[0].caption, QStringLiteral("绑定"));
    EXPECT_EQ(seen[0].prompt, QStringLiteral("从下面列表中选择一个文件绑定"));
    EXPECT_EQ(seen[0].headers, (QStringList{QStringLiteral("序号"), QStringLiteral("歌词文件名"), QStringLiteral("歌词类型")}));
    EXPECT_EQ(seen[0].names, (QStringList{QStringLiteral("晨歌"), QStringLiteral("晚歌")}));
    EXPECT_EQ(seen[0].mode, QStringLiteral("yinyue_bangding"));
    // A bound pair carries the same key in both tables. Two unbound rows would also be equal, as
    // both hold "wu", so the next line rules that out.
    EXPECT_EQ(b.songKeys()[2], b.lyricsKeys()[1]);
    EXPECT_NE(b.songKeys()[2], kWu);
    EXPECT_EQ(b.songNames(), (QStringList{kWu, kWu, QStringLiteral("晚歌")}));
    EXPECT_EQ(b.lyricsNames(), (QStringList{kWu, QStringLiteral("秋天")}));

    // Lyrics area, list view: 晨歌 chooses 春天, then 夏天 as well.
    window.showAreaList(ContentArea::Lyrics);
    for (int song : {0, 1}) {
        // The row is clicked anew for each round, as the area is used again after a binding has
        // changed the tables.
        clickListRow(window, ContentArea::Lyrics, 0);
        ModalAnswerer answerer(answerChooser(song, false, seen));
        clickAreaButton(window, ContentArea::Lyrics, QStringLiteral("绑定"));
        EXPECT_TRUE(answerer.messages.isEmpty());
    }
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[1].headers, (QStringList{QStringLiteral("序号"), QStringLiteral("音乐文件名"), QStringLiteral("音乐类型")}));
    EXPECT_EQ(seen[1].names, (QStringList{QStringLiteral("春天"), QStringLiteral("夏天"), QStringLiteral("秋天")}));
    EXPECT_EQ(seen[1].mode, QStringLiteral("geci_bangding"));
    // Both songs now carry the key of 晨歌: one lyrics row can serve several songs. With two songs
    // its name column shows the count, "绑定2个音乐", instead of a song's name.
    EXPECT_EQ(b.songKeys()[0], b.lyricsKeys()[0]);
    EXPECT_EQ(b.songKeys()[1], b.lyricsKeys()[0]);
    EXPECT_EQ(b.songNames(), (QStringList{QStringLiteral("晨歌"), QStringLiteral("晨歌"), QStringLiteral("晚歌")}));
    EXPECT_EQ(b.lyricsNames(), (QStringList{QStringLiteral("绑定2个音乐"), QStringLiteral("秋天")}));

    // "取消" binds nothing.
    const Table before = b.project().MusicTable;
    clickListRow(window, ContentArea::Lyrics, 1);
    {
        // The -1 makes the handler press "取消". `seen` still gains an entry, which proves that the
        // chooser did open.
        ModalAnswerer answerer(answerChooser(-1, false, seen));
        clickAreaButton(window, ContentArea::Lyrics, QStringLiteral("绑定"));
    }
    EXPECT_EQ(seen.size(), 4);
    // The whole rows are compared with the copy taken before, so a change in any column of the
    // song table would show.
    EXPECT_EQ(b.project().MusicTable.rows(), before.rows());
}

// Works through the ways a binding can be released: refused, from a song, from a lyrics row,
// without a selection, and all at once. One lyrics row serves two songs, so releasing one of them
// can be told apart from releasing the lyrics.
TEST(MusicLyricsBindingWindowsTest, UnbindingOneAndAllThroughTheConfirmation)
{
    BindingFixture b;
    TForm1 &window = b.window();
    // 晨歌 serves 春天 and 秋天, 晚歌 serves 夏天.
    BindSongToLyrics(b.project(), 2, 0);
    // The binding was made in the tables directly, without a window, so the areas have to be
    // refreshed to match.
    window.refreshAreas();
    ASSERT_EQ(b.lyricsNames(), (QStringList{QStringLiteral("绑定2个音乐"), QStringLiteral("夏天")}));

    QList<ConfirmationSeen> seen;
    // Cancelled, nothing changes.
    window.showAreaTiles(ContentArea::Music);
    clickTile(tileGrid(window, ContentArea::Music)->tile(0));
    {
        ModalAnswerer answerer(answerConfirmations(false, seen));
        clickAreaButton(window, ContentArea::Music, QStringLiteral("解绑"));
    }
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].name, QStringLiteral("TForm14"));
    EXPECT_EQ(seen[0].caption, QStringLiteral("解除绑定"));
    EXPECT_EQ(seen[0].question, QStringLiteral("确定解除绑定吗？"));
    EXPECT_EQ(seen[0].acceptText, QStringLiteral("确定"));
    EXPECT_EQ(seen[0].cancelText, QStringLiteral("取消"));
    // The confirmation was shown and refused, so 春天 must still hold a real key.
    EXPECT_NE(b.songKeys()[0], kWu);

    // 春天 unbound from the music grid: 晨歌 keeps its key for 秋天.
    clickTile(tileGrid(window, ContentArea::Music)->tile(0));
    {
        ModalAnswerer answerer(answerConfirmations(true, seen));
        clickAreaButton(window, ContentArea::Music, QStringLiteral("解绑"));
    }
    EXPECT_EQ(b.songKeys()[0], kWu);
    EXPECT_EQ(b.songNames()[0], kWu);
    // A lyrics row keeps its key while another song still uses it: 晨歌 served rows 0 and 2, and
    // after row 0 is released its key still equals that of row 2.
    EXPECT_EQ(b.lyricsKeys()[0], b.songKeys()[2]);

    // 晚歌 unbound from the lyrics list: 夏天 goes with it.
    window.showAreaList(ContentArea::Lyrics);
    clickListRow(window, ContentArea::Lyrics, 1);
    {
        ModalAnswerer answerer(answerConfirmations(true, seen));
        clickAreaButton(window, ContentArea::Lyrics, QStringLiteral("解绑"));
    }
    EXPECT_EQ(b.lyricsKeys()[1], kWu);
    EXPECT_EQ(b.lyricsNames()[1], kWu);
    // Releasing a lyrics row also releases the song that carried its key. 秋天 has a different key
    // and is left alone.
    EXPECT_EQ(b.songKeys()[1], kWu);
    EXPECT_NE(b.songKeys()[2], kWu) << "秋天 keeps 晨歌";

    // No tile selected: the area's own message, no window.
    window.showAreaTiles(ContentArea::Music);
    const int windowsBefore = seen.size();
    {
        ModalAnswerer answerer(answerConfirmations(true, seen));
        clickAreaButton(window, ContentArea::Music, QStringLiteral("解绑"));
        EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("没有选中音乐文件！")});
    }
    // The missing selection is reported before any confirmation is asked, although the handler
    // stood ready to accept one.
    EXPECT_EQ(seen.size(), windowsBefore);

    // Everything unbound from the lyrics area.
    {
        // Here the button lies in the lyrics area, yet the song table has to be cleared as well.
        ModalAnswerer answerer(answerConfirmations(true, seen));
        clickAreaButton(window, ContentArea::Lyrics, QStringLiteral("全解绑"));
    }
    EXPECT_EQ(seen.last().caption, QStringLiteral("全部解绑"));
    EXPECT_EQ(seen.last().question, QStringLiteral("确定全部解除绑定吗？"));
    EXPECT_EQ(b.songKeys(), (QStringList{kWu, kWu, kWu}));
    EXPECT_EQ(b.songNames(), (QStringList{kWu, kWu, kWu}));
    EXPECT_EQ(b.lyricsKeys(), (QStringList{kWu, kWu}));
    EXPECT_EQ(b.lyricsNames(), (QStringList{kWu, kWu}));
}

// Builds its own window instead of using BindingFixture, because the first half needs songs
// without lyrics.
TEST(MusicLyricsBindingWindowsTest, BindingAutomaticallyReportsTheSongsLeftOver)
{
    MainWindowFixture f(Edition::Lite);
    TForm1 &window = *f.window;
    addSongs(f, {QStringLiteral("春天"), QStringLiteral("夏天"), QStringLiteral("秋天")});
    QList<ConfirmationSeen> seen;
    {
        ModalAnswerer answerer(answerConfirmations(true, seen));
        clickAreaButton(window, ContentArea::Music, QStringLiteral("自动绑"));
        EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("没有找到歌词文件！")});
    }
    // Without lyrics the command stops at its message and never asks for confirmation.
    EXPECT_TRUE(seen.isEmpty());

    addLyrics(f, {QStringLiteral("晨歌"), QStringLiteral("晚歌")});
    // The import has just paired the rows by itself. They are unbound so that the pairs checked
    // below are the work of "自动绑".
    UnbindAll(window.project());
    window.refreshAreas();
    {
        ModalAnswerer answerer(answerConfirmations(true, seen));
        clickAreaButton(window, ContentArea::Music, QStringLiteral("自动绑"));
        // Three songs against two lyrics leave 3 - 2 = 1 song over. The message is no failure: the
        // two pairs that can be made are made, as the columns below show.
        EXPECT_EQ(answerer.messages,
                  QStringList{QStringLiteral("添加的歌词数量与添加的音乐数量不一致,还有 1 个音乐没有绑定")});
    }
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].name, QStringLiteral("TForm14"));
    EXPECT_EQ(seen[0].caption, QStringLiteral("自动绑定"));
    EXPECT_EQ(seen[0].question,
              QStringLiteral("自动绑定会先解绑所有的绑定,然后按顺序重新自动绑定。确定自动绑定吗？"));
    const Project &project = window.project();
    EXPECT_EQ(columnOf(project.MusicTable, MusicCol::BoundLyricsName),
              (QStringList{QStringLiteral("晨歌"), QStringLiteral("晚歌"), kWu}));
    EXPECT_EQ(columnOf(project.LyricsTable, LyricsCol::BoundMusicName),
              (QStringList{QStringLiteral("春天"), QStringLiteral("夏天")}));
    // The keys must match within each pair and differ between the pairs. The last comparison also
    // fails if both songs were left at "wu".
    EXPECT_EQ(project.MusicTable.cell(0, MusicCol::BoundLyricsKey), project.LyricsTable.cell(0, LyricsCol::BoundMusicKey));
    EXPECT_EQ(project.MusicTable.cell(1, MusicCol::BoundLyricsKey), project.LyricsTable.cell(1, LyricsCol::BoundMusicKey));
    EXPECT_NE(project.MusicTable.cell(0, MusicCol::BoundLyricsKey), project.MusicTable.cell(1, MusicCol::BoundLyricsKey));
}

}  // namespace
