/*
 * Tests the karaoke scripts of a project: importing .ksc files, deleting and renumbering rows,
 * setting a row's style and pairing scripts with songs. The functions work directly on the
 * project's KaraokeStyleTable and report through the notifier, so the tests look at return value,
 * table and messages together. Messages pile up across calls, and a test clears them before it
 * starts a new phase.
 */
#include "MusicFixture.h"

#include "core/music_lyrics/karaoke/KaraokeScripts.h"

namespace album {
namespace {

using namespace album::test;

class KaraokeScriptsTest : public MusicFixture {
protected:
    QString script(const QString &name)
    {
        const QString path = dir.at(name);
        writeFile(path, QByteArray("karaoke.add('00:01.000', '00:02.000', 'a', '500');\n"));
        return path;
    }
    // Joins number and name, as in "2:c", so one comparison covers both the order of the rows and
    // their renumbering.
    QStringList names() const
    {
        QStringList list;
        for (const QStringList &row : project.KaraokeStyleTable.rows())
            list << row[KaraokeCol::Number] + QLatin1Char(':') + row[KaraokeCol::Name];
        return list;
    }
};

TEST_F(KaraokeScriptsTest, ImportWritesTheStartingStyleAndSkipsMissingFiles)
{
    const QString path = script(QStringLiteral("甜蜜蜜.ksc"));
    EXPECT_EQ(ImportKaraokeScripts(project, {path, dir.at("gone.ksc")}, notifier), 1);
    ASSERT_EQ(project.KaraokeStyleTable.rowCount(), 1);
    EXPECT_EQ(project.KaraokeStyleTable.row(0),
              (QStringList{"1", QStringLiteral("甜蜜蜜"), "clWhite", "clBlue", QStringLiteral("黑体"), "25", "T", "F", "F",
                           path, "16777215", "16711680", "jianti"}));
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].contains("gone.ksc"));
    // The list shows the same row in words: T and F become 使用 and 无, jianti becomes 简体, and the
    // two colour numbers are left out.
    EXPECT_EQ(BuildKaraokeList(project.KaraokeStyleTable).row(0),
              (QStringList{"1", QStringLiteral("甜蜜蜜"), "clWhite", "clBlue", QStringLiteral("黑体"), "25",
                           QStringLiteral("使用"), QStringLiteral("无"), QStringLiteral("无"), path,
                           QStringLiteral("简体")}));
}

TEST_F(KaraokeScriptsTest, DeletingRenumbersAndReports)
{
    // With an empty table both deletions return false and report that nothing was imported, even
    // though row 0 is passed as selected.
    EXPECT_FALSE(DeleteKaraokeScripts(project, {0}, notifier));
    EXPECT_FALSE(DeleteAllKaraokeScripts(project, notifier));
    EXPECT_EQ(notifier.messages, (QStringList{QStringLiteral("没有导入卡拉OK歌词文件！"),
                                              QStringLiteral("没有导入卡拉OK歌词文件！")}));
    notifier.messages.clear();

    ImportKaraokeScripts(project, {script("a.ksc"), script("b.ksc"), script("c.ksc"), script("d.ksc")}, notifier);
    // Once there are scripts, an empty selection and a row index beyond the table both count as
    // nothing selected, and no row is removed.
    EXPECT_FALSE(DeleteKaraokeScripts(project, {}, notifier));
    EXPECT_FALSE(DeleteKaraokeScripts(project, {7}, notifier));
    EXPECT_EQ(notifier.messages, (QStringList{QStringLiteral("没有选中卡拉OK歌词文件！"),
                                              QStringLiteral("没有选中卡拉OK歌词文件！")}));
    notifier.messages.clear();

    EXPECT_TRUE(DeleteKaraokeScripts(project, {1}, notifier));
    EXPECT_EQ(names(), (QStringList{"1:a", "2:c", "3:d"}));
    // Several selected rows, in any order, each deleted once.
    EXPECT_TRUE(DeleteKaraokeScripts(project, {0, 2, 0}, notifier));
    // The indexes refer to the table as it was before the call: 0 and 2 are a and d, which leaves
    // c. Removing them one by one in the given order would shift the rows, and the repeated 0
    // would take c as well.
    EXPECT_EQ(names(), (QStringList{"1:c"}));
    // One message for each successful call, not for each row removed.
    EXPECT_EQ(notifier.messages,
              (QStringList{QStringLiteral("卡拉OK歌词已经删除！"), QStringLiteral("卡拉OK歌词已经删除！")}));

    EXPECT_TRUE(DeleteAllKaraokeScripts(project, notifier));
    EXPECT_TRUE(project.KaraokeStyleTable.isEmpty());
    EXPECT_EQ(notifier.messages.last(), QStringLiteral("导入的卡拉OK歌词已全部删除！"));
}

TEST_F(KaraokeScriptsTest, SettingAStyleWritesOnlyThatRow)
{
    ImportKaraokeScripts(project, {script("a.ksc"), script("b.ksc")}, notifier);
    // These defaults differ from a freshly imported row, which starts bold, so applying them
    // switches bold off, as the "F" below shows.
    KaraokeStyleChoice style = DefaultKaraokeStyle();
    EXPECT_FALSE(style.bold) << "the dialog's defaults have every style box off";
    style.colourName = QStringLiteral("clRed");
    // A colour is stored as a name and a number side by side, with red in the lowest byte: clRed
    // is 255 and clYellow is 255 + 255 * 256 = 65535.
    style.colourNumber = QStringLiteral("255");
    style.wipeColourName = QStringLiteral("clYellow");
    style.wipeColourNumber = QStringLiteral("65535");
    style.size = QStringLiteral("30");
    style.italic = true;
    style.traditional = true;
    const QStringList first = project.KaraokeStyleTable.row(0);

    // A row of -1 means no selection: the call returns false with a message and writes nothing.
    EXPECT_FALSE(SetKaraokeStyle(project, -1, style, notifier));
    EXPECT_EQ(notifier.messages, QStringList{QStringLiteral("没有选中卡拉OK歌词文件！")});
    ASSERT_TRUE(SetKaraokeStyle(project, 1, style, notifier));
    EXPECT_EQ(project.KaraokeStyleTable.row(0), first);
    const QStringList row = project.KaraokeStyleTable.row(1);
    EXPECT_EQ(row[KaraokeCol::ColourName], "clRed");
    EXPECT_EQ(row[KaraokeCol::ColourNumber], "255");
    EXPECT_EQ(row[KaraokeCol::WipeColourNumber], "65535");
    EXPECT_EQ(row[KaraokeCol::Size], "30");
    EXPECT_EQ((QStringList{row[KaraokeCol::Bold], row[KaraokeCol::Italic], row[KaraokeCol::Underline]}),
              (QStringList{"F", "T", "F"}));
    EXPECT_EQ(row[KaraokeCol::Script], "fanti");
    EXPECT_EQ(KaraokeListRow(row)[KaraokeListCol::Script], QStringLiteral("繁体"));
    // Reads the row back to show that the choices survive being stored as T, F and fanti.
    const KaraokeStyleChoice back = KaraokeStyleOfRow(project.KaraokeStyleTable, 1);
    EXPECT_TRUE(back.italic);
    EXPECT_TRUE(back.traditional);
    EXPECT_EQ(back.wipeColourName, "clYellow");
}

TEST_F(KaraokeScriptsTest, MatchingLinesPairScriptsWithSongsByPosition)
{
    addSongs(2);
    ImportKaraokeScripts(project, {script("k1.ksc"), script("k2.ksc"), script("k3.ksc")}, notifier);
    const Table lines = KaraokeMatchLines(project);
    EXPECT_EQ(lines.captions(), (QStringList{"序号", "音乐文件", "对应", "歌词文件"}));
    ASSERT_EQ(lines.rowCount(), 3);
    // Line i pairs song i with script i. The longer side sets the number of lines, and the shorter
    // one leaves its cell empty.
    EXPECT_EQ(lines.row(0), (QStringList{"1", "s1", "<--->", "k1"}));
    EXPECT_EQ(lines.row(2), (QStringList{"3", "", "<--->", "k3"}));

    addSongs(2);  // now four songs, three scripts
    const Table more = KaraokeMatchLines(project);
    ASSERT_EQ(more.rowCount(), 4);
    // addSongs names its songs from s1 again on each call, so the fourth song is a second s2. It
    // has no script, and the empty cell is now on the right.
    EXPECT_EQ(more.row(3), (QStringList{"4", "s2", "<--->", ""}));
}

}  // namespace
}  // namespace album
