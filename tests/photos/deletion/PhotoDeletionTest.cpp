/*
 * Imports small albums of plain coloured photos, deletes from them and checks that tables,
 * instance folders, movies and thumbnails still agree. A photo alone in its template instance is
 * removed directly by DeletePhoto. One that shares an instance is only reported as needing a
 * refill, and DeleteSharedPhoto then fills its slot with another photo. After either path the
 * numbering must close up without gaps, since thumbnails are found by row number and instance
 * folders by instance number. Each photo's plain colour shows which picture ended up where.
 */
#include "AlbumFixture.h"
#include "PictureFixtures.h"

#include "core/photos/deletion/PhotoDeletion.h"
#include "core/image/BmpFile.h"
#include "core/templates/TemplateInstanceUnpacking.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace album {
namespace {

using namespace album::test;

// The import helpers return void because a failing ASSERT leaves its function with a bare return.
class PhotoDeletionTest : public AlbumFixture {
protected:
    // Three single-photo photos in red, green and blue: instances 1, 2, 3.
    void importThree()
    {
        installSingleTemplates();
        ASSERT_EQ(import({plainPhoto("r.jpg", 400, 300, Qt::red), plainPhoto("g.jpg", 400, 300, Qt::green),
                          plainPhoto("b.jpg", 400, 300, Qt::blue)}),
                  3);
    }

    // Five landscape photos with a two-photo template: rows 1+2 share
    // instance 1, rows 3+4 instance 2, row 5 has instance 3 to itself.
    void importShared()
    {
        ASSERT_EQ(import(installPairTemplateWithFivePhotos(), "2"), 5);
    }

    // Takes the centre pixel, away from any border, which is enough to tell the photos apart as
    // each is one plain colour. Thumbnail numbers start at 1, while table rows start at 0.
    QColor thumbnailColour(int n) const
    {
        const QImage thumbnail = ReadBmp(thumbnailPath(n));
        return thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 2);
    }

    // One entry per photo row, in table order; equal neighbours are photos that share an instance.
    QStringList instanceColumn() const
    {
        QStringList instances;
        for (const QStringList &row : project.PhotoTable.rows())
            instances << row[PhotoCol::InstanceFolder];
        return instances;
    }
};

TEST_F(PhotoDeletionTest, DeletingTheMiddleSinglePhotoRenumbersInstanceAndThumbnail)
{
    importThree();
    // Read before the deletion, because these files are expected to live on under the number 2.
    // Comparing bytes afterwards shows they were moved over, not made again from another photo.
    const QByteArray thirdSlot = readBytes(project.paths().instanceFolder(3) + "picture_1.rar");
    const QByteArray thirdThumbnail = readBytes(thumbnailPath(3));
    const QString blue = project.PhotoTable.cell(2, PhotoCol::Location);

    // Row 1 is the green photo, with instance 2 and thumbnail 2.
    EXPECT_EQ(DeletePhoto(project, 1), DeleteResult::Removed);

    ASSERT_EQ(project.PhotoTable.rowCount(), 2);
    EXPECT_EQ(project.PhotoTable.cell(1, PhotoCol::Location), blue);
    EXPECT_EQ(project.PhotoTable.cell(1, PhotoCol::Number), "2");
    EXPECT_EQ(instanceColumn(), (QStringList{"1", "2"}));
    // Held as text; after a deletion it equals the highest instance number still in use.
    EXPECT_EQ(project.settings.Edit_mobanleijia_sum, "2");
    ASSERT_EQ(project.PhotoList.rowCount(), 2);
    EXPECT_EQ(project.PhotoList.cell(1, 0), "2");
    // The list keeps the photo's path in lower case, unlike the photo table.
    EXPECT_EQ(project.PhotoList.cell(1, 7), blue.toLower());

    // Instance 3 became instance 2, folder and movie; thumbnail 3 became 2.
    EXPECT_EQ(readBytes(project.paths().instanceFolder(2) + "picture_1.rar"), thirdSlot);
    EXPECT_TRUE(QFile::exists(InstanceMoviePath(project, 2)));
    // The old number must not stay behind as well, or the folder of instance 3 would belong to no
    // row.
    EXPECT_FALSE(QDir(project.paths().instanceFolder(3)).exists());
    EXPECT_EQ(readBytes(thumbnailPath(2)), thirdThumbnail);
    EXPECT_FALSE(QFile::exists(thumbnailPath(3)));
    EXPECT_TRUE(closeTo(thumbnailColour(1).rgb(), Qt::red, 30));
}

TEST_F(PhotoDeletionTest, RowsThatCannotBeDeletedAreLeftAlone)
{
    importThree();
    // Makes row 0 invalid through its data: the row exists, but its template claims to hold no
    // photos. The other two cases lie just outside the table, at -1 and at the row count of 3.
    project.PhotoTable.setCell(0, PhotoCol::TemplatePhotoCount, "0");
    for (int row : {-1, 3, 0}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(DeletePhoto(project, row), DeleteResult::NotDeleted);
    }
    EXPECT_EQ(project.PhotoTable.rowCount(), 3);
    EXPECT_TRUE(QFile::exists(thumbnailPath(1)));
    EXPECT_TRUE(QFile::exists(InstanceMoviePath(project, 1)));
}

TEST_F(PhotoDeletionTest, SharedPhotoGoesOnlyThroughTheRefill)
{
    // Rows 0 and 1, red and green, share instance 1, so taking red away would leave a hole in a
    // two-photo template.
    importShared();
    ASSERT_EQ(instanceColumn(), (QStringList{"1", "1", "2", "2", "3"}));
    const QVector<QStringList> before = project.PhotoTable.rows();

    // Asking to delete a shared photo changes nothing (the refill dialog's "取消").
    EXPECT_EQ(DeletePhoto(project, 0), DeleteResult::NeedsRefill);
    EXPECT_EQ(project.PhotoTable.rows(), before);
    EXPECT_TRUE(QFile::exists(thumbnailPath(5)));

    // The refill puts the magenta photo of row 5 into the red photo's 720 × 540 slot.
    const QString magenta = project.PhotoTable.cell(4, PhotoCol::Location);
    ASSERT_TRUE(DeleteSharedPhoto(project, 0, RefillMode::ChosenExisting, magenta, notifier));
    // Only the red row goes. The magenta photo fills red's slot in instance 1 and also keeps its
    // own row and its instance 3, so no instance number changes yet.
    ASSERT_EQ(project.PhotoTable.rowCount(), 4);
    EXPECT_EQ(instanceColumn(), (QStringList{"1", "2", "2", "3"}));
    const QImage slot = slotPicture(1, "picture_1");
    ASSERT_EQ(slot.size(), QSize(720, 540));
    EXPECT_TRUE(closeTo(slot.pixel(360, 270), Qt::magenta, 40));
    // Thumbnails follow the rows: the green photo's thumbnail is now number 1.
    EXPECT_TRUE(closeTo(thumbnailColour(1).rgb(), Qt::green, 30));
    EXPECT_TRUE(closeTo(thumbnailColour(4).rgb(), Qt::magenta, 30));
    EXPECT_FALSE(QFile::exists(thumbnailPath(5)));
    EXPECT_EQ(project.PhotoList.rowCount(), 4);

    // The green photo is now alone in its instance and is deleted like a single one.
    EXPECT_EQ(DeletePhoto(project, 0), DeleteResult::Removed);
    EXPECT_EQ(instanceColumn(), (QStringList{"1", "1", "2"}));
    EXPECT_EQ(project.settings.Edit_mobanleijia_sum, "2");
    EXPECT_FALSE(QDir(project.paths().instanceFolder(3)).exists());
    EXPECT_TRUE(closeTo(thumbnailColour(1).rgb(), Qt::blue, 30));
}

TEST_F(PhotoDeletionTest, NewPhotoRefillGetsAThumbnail)
{
    importShared();
    const QString white = plainPhoto("NEW.JPG", 800, 600, Qt::white);
    // A new file brings its own row: five rows lose green and gain white at the end, so the count
    // stays at 5. Blue moves up from thumbnail 3 to 2.
    ASSERT_TRUE(DeleteSharedPhoto(project, 1, RefillMode::NewFile, white, notifier));
    ASSERT_EQ(project.PhotoTable.rowCount(), 5);
    EXPECT_EQ(project.PhotoTable.cell(4, PhotoCol::Location), white);
    EXPECT_TRUE(closeTo(thumbnailColour(5).rgb(), Qt::white, 20));
    EXPECT_TRUE(closeTo(thumbnailColour(2).rgb(), Qt::blue, 30));
    // The extension is stored in lower case although the file is named NEW.JPG.
    EXPECT_EQ(project.PhotoList.cell(4, 2), ".jpg");

    // A failed refill changes nothing.
    const QVector<QStringList> before = project.PhotoTable.rows();
    // The file was never created, so the refill has to fail before the row or its thumbnail is
    // touched.
    EXPECT_FALSE(DeleteSharedPhoto(project, 0, RefillMode::NewFile, dir.at("photos/none.jpg"), notifier));
    EXPECT_EQ(project.PhotoTable.rows(), before);
    EXPECT_TRUE(QFile::exists(thumbnailPath(5)));
}

TEST_F(PhotoDeletionTest, DeleteAllEmptiesTheAlbumAndTheNextImportStartsAfresh)
{
    importThree();
    DeleteAllPhotos(project);
    EXPECT_TRUE(project.PhotoTable.isEmpty());
    EXPECT_TRUE(project.PhotoList.isEmpty());
    // The import's own lists must be emptied along with the photo tables, or the next import would
    // carry on from the old photos.
    EXPECT_TRUE(project.library.ImportWorkList.isEmpty());
    EXPECT_TRUE(project.library.ListView_hengzhaopian_suijishu.isEmpty());
    EXPECT_EQ(project.settings.Edit_mobanleijia_sum, "0");
    EXPECT_EQ(project.library.Edit_daoru_moban_kaishishiyong_kaiguan, "kai");
    EXPECT_TRUE(listTree(project.paths().photoThumbnails()).isEmpty());
    EXPECT_TRUE(listTree(project.paths().instancesRoot()).isEmpty());

    // A second import proves the reset: numbering begins at 1 again, and the closing movie is
    // present after the folders were emptied.
    ASSERT_EQ(import({plainPhoto("again.jpg", 400, 300)}), 1);
    EXPECT_EQ(project.PhotoTable.cell(0, PhotoCol::InstanceFolder), "1");
    EXPECT_TRUE(QFile::exists(ClosingMoviePath(project)));
    EXPECT_TRUE(QFile::exists(thumbnailPath(1)));
}

}  // namespace
}  // namespace album
