/*
 * Checks the files behind template instances on a real folder tree. The unpacking tests write
 * layered packages, add photo rows that point to them and then look for one movie in each instance
 * folder. The compaction tests start from finished folders with gaps or a different order and
 * expect rows, folders and movie names to be renumbered together. Photo table, library counters
 * and disk have to agree, so the tests read all of them back after a call.
 */
#include "TemplateFixtures.h"

#include "core/platform/Notifier.h"
#include "core/templates/TemplateFolderCompaction.h"
#include "core/templates/TemplateInstanceUnpacking.h"
#include "core/templates/TemplateParameters.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace album {
namespace {

using test::ProgramFolderFixture;
using test::readBytes;
using test::writeFile;

class TemplateInstancesTest : public ::testing::Test {
protected:
    QString package(const QString &name) const { return project.paths().animationPackages() + "/" + name; }

    // Adds a photo that already has its instance and package, as matching would leave it. Both
    // work flags get the same state: jiancai_no marks a photo still to be processed, jiancai_yes
    // one from an earlier import.
    void addPhoto(const QString &instance, const QString &packagePath, const QString &thumbnailState)
    {
        QStringList row = test::BatchRow(project.PhotoTable.rowCount() + 1, QStringLiteral("heng_zhao"));
        row[PhotoCol::InstanceFolder] = instance;
        row[PhotoCol::TemplateLocation] = packagePath;
        row[PhotoCol::SlotPicture] = QStringLiteral("picture_1");
        row[PhotoCol::ThumbnailDone] = thumbnailState;
        row[PhotoCol::SlotPictureDone] = thumbnailState;
        project.PhotoTable.appendRow(row);
    }

    // This must be declared before project: members are initialised in declaration order, and
    // project takes its path from dir. Destruction runs the other way, so the folder fixture
    // outlives the project.
    ProgramFolderFixture dir;
    Project project{Edition::Lite, dir.path()};
};

// Unwrapping goes by photo, not by instance, so two photos sharing instance 1 unwrap the same
// package twice and three photos give a count of 3 for two movies.
TEST_F(TemplateInstancesTest, EveryNewPhotoUnwrapsItsInstanceMovie)
{
    LayeredPackage::WritePackage("movie A", package("a.rar"));
    LayeredPackage::WritePackage("movie B", package("b.rar"));
    // Folder 7 belongs to no photo row below, so it can show whether the old tree is cleared.
    writeFile(project.paths().instancesRoot() + "tp_wjj_7/stale.rar");
    writeFile(project.paths().handOverFolder() + "picture_0.rar");
    // Three photos: two share a two-photo instance, one has its own.
    addPhoto("1", package("a.rar"), "jiancai_no");
    addPhoto("1", package("a.rar"), "jiancai_no");
    addPhoto("2", package("b.rar"), "jiancai_no");
    project.settings.Edit_mobanleijia_sum = "2";

    const UnpackReport report = UnpackTemplateAnimations(project);
    EXPECT_EQ(report.unwrapped, 3);
    EXPECT_TRUE(report.damaged.isEmpty());
    EXPECT_TRUE(report.notices.isEmpty());
    // The first import wiped what an earlier album left.
    EXPECT_EQ(test::listTree(project.paths().instancesRoot()),
              (QStringList{"tp_wjj_1/", "tp_wjj_1/w_j_1.rar", "tp_wjj_2/", "tp_wjj_2/w_j_2.rar"}));
    EXPECT_TRUE(test::listTree(project.paths().handOverFolder()).isEmpty());
    EXPECT_EQ(readBytes(InstanceMoviePath(project, 1)), QByteArray("movie A"));
    EXPECT_EQ(readBytes(InstanceMoviePath(project, 2)), QByteArray("movie B"));
    // Run numbers 2, 3 and 4: the first instance unwrapped twice, the second once.
    const QString scratch = project.paths().animationScratch();
    // Each run leaves 22 scratch files under its own run number, so three runs leave 66.
    EXPECT_EQ(test::listTree(scratch).size(), 3 * 22);
    // The last scratch file still has one layer around the movie; the file in the instance folder
    // is the bare movie.
    EXPECT_EQ(readBytes(scratch + "wj_1_jy2-22.rar"), LayeredPackage::WrapLayer("movie A"));
    EXPECT_EQ(readBytes(scratch + "wj_1_jy3-22.rar"), LayeredPackage::WrapLayer("movie A"));
    EXPECT_EQ(readBytes(scratch + "wj_1_jy4-22.rar"), LayeredPackage::WrapLayer("movie B"));
    EXPECT_EQ(project.library.Edit_wj_1_jy_leijia, QStringLiteral("4"));
    // This value records that an import has taken place, and the next test sets it beforehand to
    // keep existing folders.
    EXPECT_EQ(project.library.Edit_daoru_moban_kaishishiyong_kaiguan, QStringLiteral("guan"));
    EXPECT_EQ(project.library.PhotoCopyBase, project.paths().instancesRoot() + "tp_wjj_");
}

TEST_F(TemplateInstancesTest, LaterImportKeepsOldInstancesAndReportsADamagedPackageOnce)
{
    LayeredPackage::WritePackage("movie B", package("b.rar"));
    // The length covers the 4 leading bytes and the 8 letters after them.
    writeFile(package("bad.rar"), QByteArray("\xFF\xFF\xFF\x7Fnonsense", 12));
    writeFile(project.paths().instanceFolder(1) + "w_j_1.rar", "old movie");
    // With this already set, the import counts as a later one and must not clear the instance
    // folders.
    project.library.Edit_daoru_moban_kaishishiyong_kaiguan = "guan";
    project.library.Edit_wj_1_jy_leijia = "10";
    // This row is finished, so instance 1 has to keep its old movie although its package could be
    // unwrapped.
    addPhoto("1", package("b.rar"), "jiancai_yes");
    addPhoto("2", package("bad.rar"), "jiancai_no");
    addPhoto("2", package("bad.rar"), "jiancai_no");
    addPhoto("3", package("b.rar"), "jiancai_no");
    project.settings.Edit_mobanleijia_sum = "3";

    const UnpackReport report = UnpackTemplateAnimations(project);
    EXPECT_EQ(report.unwrapped, 1);
    // Two rows use the bad package, but it is listed once and gives one notice.
    EXPECT_EQ(report.damaged, QStringList{package("bad.rar")});
    EXPECT_EQ(report.notices, QStringList{DamagedPackageMessage(package("bad.rar"))});
    EXPECT_EQ(readBytes(InstanceMoviePath(project, 1)), QByteArray("old movie"));
    EXPECT_EQ(readBytes(InstanceMoviePath(project, 3)), QByteArray("movie B"));
    EXPECT_FALSE(QFile::exists(InstanceMoviePath(project, 2)));
    // The counter goes from 10 to 15 although one package was unwrapped, so it must not be read as
    // a number of successes.
    EXPECT_EQ(project.library.Edit_wj_1_jy_leijia, QStringLiteral("15"));
    // A damaged package does not remove its photos from the album.
    EXPECT_EQ(project.PhotoTable.rowCount(), 4);
}

TEST_F(TemplateInstancesTest, ClosingTemplateUnwrapsIntoItsOwnFolder)
{
    writeFile(project.paths().closingFolder() + "leftover.rar");
    LayeredPackage::WritePackage("closing movie", project.paths().closingPackage());
    QStringList notices;
    EXPECT_TRUE(UnpackClosingTemplate(project, notices));
    EXPECT_TRUE(notices.isEmpty());
    // The leftover file is gone and the movie is alone in the folder.
    EXPECT_EQ(test::listTree(project.paths().closingFolder()), QStringList{"w_j_zuihou.rar"});
    EXPECT_EQ(readBytes(ClosingMoviePath(project)), QByteArray("closing movie"));
    EXPECT_TRUE(QFile::exists(project.paths().animationScratch() + "w_j_zuihou-22.rar"));

    // The same package is now overwritten with unusable bytes, so the second call has to fail. The
    // notice list was still empty after the first call and therefore holds this one message.
    writeFile(project.paths().closingPackage(), "broken");
    EXPECT_FALSE(UnpackClosingTemplate(project, notices));
    EXPECT_EQ(notices, QStringList{DamagedPackageMessage(project.paths().closingPackage())});
}

// New numbers follow the first appearance in the photo table: 3 becomes 1, 1 becomes 2 and 4
// becomes 3, while the second use of 3 reuses number 1. Old and new numbers overlap, so moving
// folder 3 straight onto folder 1 would destroy a movie that is still needed.
TEST_F(TemplateInstancesTest, CompactingNumbersInstancesInAlbumOrder)
{
    // Instance 2 was deleted; the album now uses 3, 1, 3, 4 in this order.
    for (const char *n : {"1", "3", "4"}) {
        writeFile(project.paths().instanceFolder(QString(n).toInt()) + "w_j_" + n + ".rar", QByteArray("movie ") + n);
        // The slot picture carries the old number in its content, which later tells which folder
        // it came from.
        writeFile(project.paths().instanceFolder(QString(n).toInt()) + "picture_1.rar", QByteArray("slot of ") + n);
    }
    for (const char *n : {"3", "1", "3", "4"})
        addPhoto(n, package("x.rar"), "jiancai_yes");
    project.PhotoTable.setCell(1, PhotoCol::ThumbnailDone, "jiancai_no");

    // The result counts distinct instances, not photos: four rows, three folders.
    EXPECT_EQ(CompactTemplateFolders(project), 3);
    QStringList instances;
    for (const QStringList &row : project.PhotoTable.rows())
        instances << row[PhotoCol::InstanceFolder];
    EXPECT_EQ(instances, (QStringList{"1", "2", "1", "3"}));
    // The movie is renamed along with its folder because its file name contains the instance
    // number; picture_1.rar has no such number and keeps its name.
    EXPECT_EQ(test::listTree(project.paths().instancesRoot()),
              (QStringList{"tp_wjj_1/", "tp_wjj_1/picture_1.rar", "tp_wjj_1/w_j_1.rar", "tp_wjj_2/",
                           "tp_wjj_2/picture_1.rar", "tp_wjj_2/w_j_2.rar", "tp_wjj_3/", "tp_wjj_3/picture_1.rar",
                           "tp_wjj_3/w_j_3.rar"}));
    EXPECT_EQ(readBytes(InstanceMoviePath(project, 1)), QByteArray("movie 3"));
    EXPECT_EQ(readBytes(InstanceMoviePath(project, 2)), QByteArray("movie 1"));
    EXPECT_EQ(readBytes(project.paths().instanceFolder(2) + "picture_1.rar"), QByteArray("slot of 1"));
    EXPECT_EQ(readBytes(InstanceMoviePath(project, 3)), QByteArray("movie 4"));
    // The thumbnail state is left as it was.
    EXPECT_EQ(project.PhotoTable.cell(1, PhotoCol::ThumbnailDone), QStringLiteral("jiancai_no"));
}

// The plain gap case: instance 1 stays where it is and 3 moves down to the free number 2, leaving
// no folder 3 behind.
TEST_F(TemplateInstancesTest, CompactingAfterDeletingTheMiddleInstance)
{
    for (const char *n : {"1", "3"})
        writeFile(project.paths().instanceFolder(QString(n).toInt()) + "w_j_" + n + ".rar", QByteArray("movie ") + n);
    addPhoto("1", package("x.rar"), "jiancai_yes");
    addPhoto("3", package("x.rar"), "jiancai_yes");
    EXPECT_EQ(CompactTemplateFolders(project), 2);
    EXPECT_EQ(project.PhotoTable.cell(1, PhotoCol::InstanceFolder), QStringLiteral("2"));
    EXPECT_EQ(readBytes(InstanceMoviePath(project, 2)), QByteArray("movie 3"));
    EXPECT_FALSE(QDir(project.paths().instanceFolder(3)).exists());
}

}  // namespace
}  // namespace album
