/*
 * Runs start-up on fixture folders and compares the complete folder tree afterwards with an
 * expected listing, so a file too many fails as surely as one too few. The installed content is
 * written first, then leftovers where a test wants them, and only then is the project built and
 * started. The parameterised tests run once per edition, because the two editions put different
 * prefixes on some working folders. The last test needs no disk and checks the list of files to
 * delete by position.
 */
#include "core/platform/Notifier.h"
#include "core/templates/LayeredPackage.h"
#include "core/render/TemplateMarker.h"
#include "core/project/Project.h"
#include "core/workspace/Startup.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace album;
using album::test::listTree;
using album::test::ProgramFolderFixture;
using album::test::writeFile;

namespace {

// The installed content, which start-up only reads.
const QStringList kInstalled = {
    "smxcwjj/wj_0_or_2/wjj_02/t01.rar",
    "smxcwjj/wj_0_or_2/wjj_01/t01.rar",
    "smxcwjj/wj_0_or_1/wj_1.rar",
    "cj/cj.swf",
};

// What the installed file holds: one real template pair and plain stand-ins.
QByteArray installedBytes(const QString &file)
{
    // The parameter text with the template marker, packed as a layered package. It is the file
    // behind the single row that the fresh-folder test expects in the template table.
    if (file.endsWith("wjj_02/t01.rar"))
        return LayeredPackage::Pack(QByteArray("[1]\nxpsl=1\nszhz=|heng|\n[l_x_w_j_s_y]\nl_x_w_j_s_y=")
                                    + kTemplateMarker + "\n");
    if (file.endsWith("wjj_01/t01.rar"))
        return LayeredPackage::Pack("movie");
    // The remaining files are only compared byte for byte, so any fixed content will do.
    return "installed";
}

// Must run before start-up, since the template scan reads these files. The bytes come from
// installedBytes, which the leftovers test calls again to prove that nothing was changed.
void install(const ProgramFolderFixture &dir)
{
    for (const QString &file : kInstalled)
        writeFile(dir.at(file), installedBytes(file));
}

// Builds the listing that start-up should leave: the installed files, the ready folders and the
// scratch layers. Folders end in a slash. The prefix applies to the tp_wj tree only, so Lite
// expects smxcwjj/2_tp_wj/ and Professional smxcwjj/tp_wj/.
QStringList expectedTree(const char *prefix, bool withConvertFolder)
{
    QStringList tree = {
        "cj/", "cj/cj.swf", "smxcwjj/", "smxcwjj/wj_0_or_1/", "smxcwjj/wj_0_or_1/wj_1.rar",
        "smxcwjj/wj_0_or_1/wj_1_jy/", "smxcwjj/wj_0_or_2/", "smxcwjj/wj_0_or_2/wjj_01/",
        "smxcwjj/wj_0_or_2/wjj_01/t01.rar", "smxcwjj/wj_0_or_2/wjj_02/", "smxcwjj/wj_0_or_2/wjj_02/t01.rar",
    };
    // The template scan leaves the layers of the parameter package in its scratch folder.
    tree << "smxcwjj/wj_0_or_2/wjj_00_j_y/";
    // Gives wjj_00_j_y1-1.rar up to wjj_00_j_y1-22.rar, numbered from 1 without leading zeros.
    for (int k = 1; k <= 22; ++k)
        tree << QStringLiteral("smxcwjj/wj_0_or_2/wjj_00_j_y/wjj_00_j_y1-%1.rar").arg(k);
    const QString p = QString::fromUtf8(prefix);
    tree << "smxcwjj/" + p + "tp_wj/" << "smxcwjj/" + p + "tp_wj/tp_slt_1/" << "smxcwjj/" + p + "tp_wj/tp_slt_2/"
         << "smxcwjj/" + p + "tp_wj/tp_slt_3/";
    // Start-up does not create this folder. It is expected only where the leftovers brought it,
    // because the batch file in it may be deleted but the folder stays.
    if (withConvertFolder)
        tree << "convert/";
    // The comparison with listTree depends on order, and the entries above were added by group:
    // convert/, added last, belongs between cj/cj.swf and smxcwjj/.
    tree.sort();
    return tree;
}

// A tree as a crashed run leaves it.
void leaveLeftovers(const ProgramFolderFixture &dir, const char *prefix)
{
    // Only some of the names below carry the edition's prefix; wj_0_or_1, wj_x_g_c_l_1, tp_0 and
    // the loose picture are the same in both editions.
    const QString p = QString::fromUtf8(prefix);
    writeFile(dir.at("smxcwjj/" + p + "tp_wj/tp_slt_1/tp_slt_1_1.bmp"));
    writeFile(dir.at("smxcwjj/" + p + "tp_wj/tp_slt_2/tp_slt_2_1.bmp"));
    writeFile(dir.at("smxcwjj/" + p + "tp_wj/tp_slt_3/tp_slt_3_1.bmp"));
    writeFile(dir.at("smxcwjj/wj_0_or_1/wj_1_jy/wj_1_jy3-4.rar"));
    writeFile(dir.at("smxcwjj/" + p + "tp_wjj/tp_wjj/tp_wjj_1/w_j_1.rar"));
    writeFile(dir.at("smxcwjj/" + p + "tp_wjj/tp_wjj/t_p_1.bmp"));
    writeFile(dir.at("smxcwjj/" + p + "tp_wjj/pic/picture_0.rar"));
    // Four folders of the same name inside one another. Only the innermost is removed with its
    // content, so the test still expects the upper three.
    writeFile(dir.at("smxcwjj/wj_x_g_c_l_1/wj_x_g_c_l_1/wj_x_g_c_l_1/wj_x_g_c_l_1/x.txt"));
    // This tree is expected to vanish from its top folder down, unlike the one above.
    writeFile(dir.at("smxcwjj/" + p + "wj_yl_xg_1/wj_yl_xg_1/wj_yl_xg_1/" + p + "tp_wjj/a.rar"));
    writeFile(dir.at("smxcwjj/tp_slt_tp_0_1.png"));
    for (const char *name : {"tp_load_1.bmp", "tp_load_1_1.bmp", "tp_load_1.jpg", "tp_load_1_2_1.bmp",
                             "tp_load_1_2_1.jpg", "tp_load_0.rar"})
        writeFile(dir.at("smxcwjj/" + p + "tp_load/" + QLatin1String(name)));
    // A file beside the folder wj_1_jy, not in it: the file must go while the folder, emptied,
    // stays as a ready folder.
    writeFile(dir.at("smxcwjj/wj_0_or_1/wj_1_jy.rar"));
    for (const char *name : {"tp_slt_0_02.rar", "tp_slt_0_12.rar", "tp_slt_0_0.png", "tp_slt_0_1.png",
                             "tp_slt_1_02.rar", "tp_slt_1_12.rar", "tp_slt_1_0.png", "tp_slt_1_1.png",
                             "tp_slt_tp_02.rar", "tp_slt_tp_0.png", "tp_slt_tp_0_12.rar", "tp_slt_tp_0_1.png"})
        writeFile(dir.at("smxcwjj/tp_0/" + QLatin1String(name)));
    writeFile(dir.at("convert/convert1.bat"));
}

// An edition with the prefix its working folders carry, written out here so that the expected
// names do not come from the path code under test.
struct EditionCase {
    Edition edition;
    const char *prefix;
};

// Holds no state of its own; each test makes its own folder, so the two editions cannot see each
// other's files.
class StartupTest : public ::testing::TestWithParam<EditionCase> {};

// With nothing left over, start-up must report Ready without a message, find the one template and
// add just the folders and scratch layers of expectedTree.
TEST_P(StartupTest, FreshFolderGetsExactlyTheReadyFolders)
{
    ProgramFolderFixture dir;
    install(dir);
    Project project(GetParam().edition, dir.path());
    RecordingNotifier notifier;
    const StartupReport report = RunStartup(project, notifier);
    EXPECT_EQ(report.outcome, StartupOutcome::Ready);
    EXPECT_TRUE(notifier.messages.isEmpty());
    EXPECT_EQ(project.TemplateTable.rowCount(), 1);
    QStringList expected = expectedTree(GetParam().prefix, false);
    EXPECT_EQ(listTree(dir.path()), expected);
}

// Starts on a folder full of leftovers and checks two things: the tree is back to the ready state
// apart from emptied folders, and the installed files still hold their bytes.
TEST_P(StartupTest, LeftoversOfAnEarlierRunAreClearedAndInstalledPackagesKept)
{
    ProgramFolderFixture dir;
    install(dir);
    leaveLeftovers(dir, GetParam().prefix);
    Project project(GetParam().edition, dir.path());
    RecordingNotifier notifier;
    EXPECT_EQ(RunStartup(project, notifier).outcome, StartupOutcome::Ready);

    QStringList expected = expectedTree(GetParam().prefix, true);
    // Folders that held only the named files stay, emptied; the parents of a
    // removed folder stay too.
    const QString p = QString::fromUtf8(GetParam().prefix);
    // tp_0 and tp_load lost only their files. In the prefixed tp_wjj both subfolders were removed,
    // which leaves the parent empty.
    expected << "smxcwjj/tp_0/" << "smxcwjj/" + p + "tp_load/" << "smxcwjj/" + p + "tp_wjj/"
             << "smxcwjj/wj_x_g_c_l_1/" << "smxcwjj/wj_x_g_c_l_1/wj_x_g_c_l_1/"
             << "smxcwjj/wj_x_g_c_l_1/wj_x_g_c_l_1/wj_x_g_c_l_1/";
    if (GetParam().edition == Edition::Professional)
        expected << "convert/convert1.bat";  // only Lite has the transcoding batch file
    // Needed again although expectedTree sorts, because entries were appended after that.
    expected.sort();
    EXPECT_EQ(listTree(dir.path()), expected);
    // The listing proves names only; a package that was rewritten in place would show up only in
    // its bytes.
    for (const QString &file : kInstalled) {
        QFile f(dir.at(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        EXPECT_EQ(f.readAll(), installedBytes(file));
    }
}

// A plain file takes the name smxcwjj, so no attempt to make a folder below it can succeed.
// Start-up has to come back with FolderMissing and the folder's path instead of trying on.
TEST_P(StartupTest, FolderThatCannotBeCreatedIsReportedNotWaitedOnForever)
{
    ProgramFolderFixture dir;
    // A file where the working tree should be: no folder can be made below it.
    writeFile(dir.at("smxcwjj"), "not a folder");
    Project project(GetParam().edition, dir.path());
    RecordingNotifier notifier;
    const StartupReport report = RunStartup(project, notifier, {}, 3);
    EXPECT_EQ(report.outcome, StartupOutcome::FolderMissing);
    EXPECT_EQ(report.folder, project.paths().photoThumbnails());
    // One message, though several ready folders lie below the blocked name. The assertion also
    // guards the first() calls that follow.
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_EQ(notifier.messages.first(), folderFailureMessage(project.paths().photoThumbnails()));
    EXPECT_TRUE(notifier.messages.first().contains(project.paths().photoThumbnails()));
}

// The generator turns the edition into the test's name suffix, so a failure reads Lite or
// Professional instead of an index.
INSTANTIATE_TEST_SUITE_P(BothEditions, StartupTest,
                         ::testing::Values(EditionCase{Edition::Lite, "2_"}, EditionCase{Edition::Professional, ""}),
                         [](const auto &info) { return info.param.edition == Edition::Lite ? "Lite" : "Professional"; });

// Checks the list by its size and a few fixed positions, which pins the order without repeating
// every name. The sizes are asserted first, so that no index runs past the end.
TEST(StartupLists, DeletedFilesInOrder)
{
    const WorkingPaths pro(Edition::Professional, QStringLiteral("/p/"));
    const QStringList files = startupDeletedFiles(pro);
    ASSERT_EQ(files.size(), 20);
    EXPECT_EQ(files.first(), QStringLiteral("/p/smxcwjj/tp_slt_tp_0_1.png"));
    EXPECT_EQ(files[1], QStringLiteral("/p/smxcwjj/tp_load/tp_load_1.bmp"));
    EXPECT_EQ(files[7], QStringLiteral("/p/smxcwjj/tp_load/tp_load_0.rar"));
    EXPECT_EQ(files.last(), QStringLiteral("/p/smxcwjj/tp_0/tp_slt_tp_0_1.png"));
    // Lite has the same number of files plus one, the transcoding batch file at the end: 20 + 1 =
    // 21.
    const QStringList lite = startupDeletedFiles(WorkingPaths(Edition::Lite, QStringLiteral("/p/")));
    ASSERT_EQ(lite.size(), 21);
    EXPECT_EQ(lite.last(), QStringLiteral("/p/convert/convert1.bat"));
}

}  // namespace
