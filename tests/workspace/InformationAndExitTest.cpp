/*
 * Checks two separate things: the lines of the information column and the clean-up at program
 * exit. The column is computed afresh from the project's tables and settings on each call. The
 * clean-up takes its folder and file lists from the working paths of an edition, and the tests
 * fill a tree from those same lists, run it and compare everything that is left.
 */
#include "core/workspace/ExitCleanup.h"
#include "core/project/InformationColumn.h"
#include "core/project/Project.h"
#include "core/workspace/Startup.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace album;
using album::test::ProgramFolderFixture;

namespace {

TEST(InformationColumnTest, EightLinesFollowTheTablesAndSettings)
{
    ProgramFolderFixture dir;
    Project project(Edition::Professional, dir.path());
    // The cell texts do not matter, only the number of rows: two music rows become 2个 and the one
    // caption row is counted as a text effect, not as lyrics.
    project.MusicTable.appendRow(QStringList(project.MusicTable.columnCount(), QStringLiteral("x")));
    project.MusicTable.appendRow(QStringList(project.MusicTable.columnCount(), QStringLiteral("x")));
    project.CaptionTable.appendRow(QStringList(project.CaptionTable.columnCount(), QStringLiteral("x")));
    project.settings.Edit_huanmian_zhiliang = QStringLiteral("yiban_huazhi");
    project.settings.Edit_VCDSVCDDVD_zhishi = QStringLiteral("NTSC");
    project.settings.Edit_tongbu_shezhi = QStringLiteral("sui_yinyue_tongbu");

    // Joining the lines checks captions, values and order in one comparison. The order matters
    // because lines are also picked by index below.
    QStringList shown;
    for (const InformationLine &line : informationLines(project))
        shown << line.caption + line.value;
    EXPECT_EQ(shown.join(QLatin1Char('|')),
              QStringLiteral("相片数量:0张|音乐数量:2个|歌词数量:0个|画面质量:一般画质|相册长度:音乐为准|"
                             "文字特效:1个|画面特效:0个|电视制式:NTSC制式"));

    // A value the column does not know leaves its line empty (the window keeps the old text).
    project.settings.Edit_huanmian_zhiliang = QStringLiteral("chaoqing");
    // An empty setting is treated like an unknown one. Index 3 is the picture quality and index 4
    // the album length.
    project.settings.Edit_tongbu_shezhi = QString();
    EXPECT_TRUE(informationLines(project)[3].value.isEmpty());
    EXPECT_TRUE(informationLines(project)[4].value.isEmpty());
    project.settings.Edit_huanmian_zhiliang = QStringLiteral("gaoqing_huazhi");
    EXPECT_EQ(informationLines(project)[3].value, QStringLiteral("高清画质"));
}

// A working tree as a run leaves it: every folder and file the exit clean-up
// knows, the installed packages, and a file of the user's beside them.
void fillWorkingTree(const ProgramFolderFixture &dir, const WorkingPaths &paths)
{
    using album::test::writeFile;
    // The listed folder paths end in a slash, so the name can be appended directly. The nested
    // file makes sure that folders with content are removed too.
    for (const QString &folder : exitCleanupFolders(paths))
        writeFile(folder + QStringLiteral("inside/file.bmp"));
    for (const QString &file : exitCleanupFiles(paths))
        writeFile(file);
    // From here on come the files that must survive: three packages and a user's note that no list
    // mentions.
    writeFile(dir.at(QStringLiteral("smxcwjj/wj_0_or_2/wjj_01/a/t.rar")));
    writeFile(dir.at(QStringLiteral("smxcwjj/wj_0_or_2/wjj_02/a/t.rar")));
    writeFile(dir.at(QStringLiteral("smxcwjj/wj_0_or_1/wj_1.rar")));
    writeFile(dir.at(QStringLiteral("notes.txt")));
}

TEST(ExitCleanupTest, RemovesExactlyTheListedNamesAndKeepsThePackages)
{
    // Folder names differ between the editions, so each one gets a tree of its own.
    for (const Edition edition : {Edition::Lite, Edition::Professional}) {
        ProgramFolderFixture dir;
        const WorkingPaths paths(edition, dir.path());
        fillWorkingTree(dir, paths);
        RunExitCleanup(paths);
        // Besides the kept files, the parents of removed folders remain as well, for example
        // smxcwjj/tp_0/ with nothing in it. The last entry is the edition's frame folder, cut down
        // to a path relative to the program folder.
        QStringList expected = {
            QStringLiteral("notes.txt"),
            QStringLiteral("smxcwjj/"),
            QStringLiteral("smxcwjj/tp_0/"),
            QStringLiteral("smxcwjj/wj_0_or_1/"),
            QStringLiteral("smxcwjj/wj_0_or_1/wj_1.rar"),
            QStringLiteral("smxcwjj/wj_0_or_2/"),
            QStringLiteral("smxcwjj/wj_0_or_2/wjj_01/"),
            QStringLiteral("smxcwjj/wj_0_or_2/wjj_01/a/"),
            QStringLiteral("smxcwjj/wj_0_or_2/wjj_01/a/t.rar"),
            QStringLiteral("smxcwjj/wj_0_or_2/wjj_02/"),
            QStringLiteral("smxcwjj/wj_0_or_2/wjj_02/a/"),
            QStringLiteral("smxcwjj/wj_0_or_2/wjj_02/a/t.rar"),
            QStringLiteral("smxcwjj/wj_x_g_c_l_1/"),
            QStringLiteral("smxcwjj/wj_x_g_c_l_1/wj_x_g_c_l_1/"),
            QStringLiteral("smxcwjj/wj_x_g_c_l_1/wj_x_g_c_l_1/wj_x_g_c_l_1/"),
            paths.frameFolder().mid(dir.path().size()),
        };
        // The frame folder was put last and its name depends on the edition, so the list has to be
        // sorted before the ordered comparison.
        expected.sort();
        EXPECT_EQ(album::test::listTree(dir.path()), expected) << editionWord(edition).toStdString();
    }
}

TEST(ExitCleanupTest, ListsOfBothEditionsAndAMissingTree)
{
    // The lists are built from the path text alone, so /p/ does not have to exist.
    const WorkingPaths lite(Edition::Lite, QStringLiteral("/p/"));
    const WorkingPaths pro(Edition::Professional, QStringLiteral("/p/"));
    EXPECT_EQ(exitCleanupFolders(lite).first(), QStringLiteral("/p/smxcwjj/2_tp_wj/"));
    EXPECT_EQ(exitCleanupFolders(pro).first(), QStringLiteral("/p/smxcwjj/tp_wj/"));
    EXPECT_EQ(exitCleanupFolders(lite).size(), 6);
    // The counts are fixed on purpose: fillWorkingTree uses the same lists, so the test above
    // would not notice an entry that is dropped from them.
    EXPECT_EQ(exitCleanupFiles(lite).size(), 20);
    // The exit leaves the transcoding batch file alone; start-up removes it.
    EXPECT_FALSE(exitCleanupFiles(lite).contains(lite.transcodeBatchFile()));
    EXPECT_TRUE(startupDeletedFiles(lite).contains(lite.transcodeBatchFile()));

    ProgramFolderFixture dir;
    RunExitCleanup(WorkingPaths(Edition::Lite, dir.path()));  // nothing there: nothing happens
    // The clean-up must also not create any of its folders when they are absent.
    EXPECT_TRUE(album::test::listTree(dir.path()).isEmpty());
}

}  // namespace
