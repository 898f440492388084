/*
 * Checks what exchanging two photos does to the tables, thumbnails and template instance folders.
 * Each test imports coloured photos into a temporary album, marks every instance's movie with its
 * number, exchanges two rows and then looks for the colours and marks under their new numbers.
 * Photos take their table rows with them, and instances are numbered again in the order in which
 * the rows first use them. Folders and files are therefore renamed on disk, sometimes in a circle,
 * which is why the tests also look for leftover staging names.
 */
#include "AlbumFixture.h"
#include "PictureFixtures.h"

#include "core/photos/grid/PhotoExchange.h"
#include "core/image/BmpFile.h"
#include "core/templates/TemplateInstanceUnpacking.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace album {
namespace {

using namespace album::test;

// Offers two albums, one where each photo has its own instance and one where photos share
// instances, with helpers that read back what a given number now stands for.
class PhotoExchangeTest : public AlbumFixture {
protected:
    // Three single-photo photos in red, green and blue: instances 1, 2, 3.
    void importThree()
    {
        installSingleTemplates();
        ASSERT_EQ(import({plainPhoto("r.jpg", 400, 300, Qt::red), plainPhoto("g.jpg", 400, 300, Qt::green),
                          plainPhoto("b.jpg", 400, 300, Qt::blue)}),
                  3);
        // Has to follow the import, which creates the instances and their movies.
        markMovies();
    }

    // Five landscape photos red, green, blue, yellow, magenta with a two-photo
    // template: rows 1+2 share instance 1, rows 3+4 instance 2, row 5 has
    // instance 3 to itself.
    void importShared()
    {
        ASSERT_EQ(import(installPairTemplateWithFivePhotos(), "2"), 5);
        markMovies();
    }

    // Every instance's movie says which instance it was made for, so that it
    // can be followed through the renaming.
    void markMovies()
    {
        // This setting holds the number of instances as text; the first test checks that an
        // exchange keeps it at 3.
        const int count = project.settings.Edit_mobanleijia_sum.toInt();
        for (int n = 1; n <= count; ++n) {
            // Checked before writing, since writing would otherwise create the file and hide an
            // import that unpacked no movie.
            ASSERT_TRUE(QFile::exists(InstanceMoviePath(project, n)));
            writeFile(InstanceMoviePath(project, n), "movie of instance " + QByteArray::number(n));
        }
    }

    QByteArray movie(int n) const { return readBytes(InstanceMoviePath(project, n)); }

    QColor thumbnailColour(int n) const
    {
        const QImage thumbnail = ReadBmp(thumbnailPath(n));
        // The middle of the picture is sampled to stay clear of its edges.
        return thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 2);
    }

    QColor slotColour(int instance, const QString &picture) const
    {
        const QImage slot = slotPicture(instance, picture);
        return slot.pixelColor(slot.width() / 2, slot.height() / 2);
    }

    QStringList column(int c) const
    {
        QStringList cells;
        for (const QStringList &row : project.PhotoTable.rows())
            cells << row[c];
        return cells;
    }

    // Nothing is left aside under a staging name.
    void expectNothingStaged() const
    {
        // When two numbers change places, neither file can take its new name while the other still
        // has it, so one must wait under another name. The check covers thumbnail files here and
        // instance folders below.
        EXPECT_TRUE(QDir(project.paths().photoThumbnails()).entryList({"*_tp_slt_1_*"}, QDir::Files).isEmpty());
        EXPECT_TRUE(QDir(project.paths().instancesRoot())
                        .entryList({"*_tp_wjj_*"}, QDir::Dirs | QDir::NoDotAndDotDot)
                        .isEmpty());
    }
};

TEST_F(PhotoExchangeTest, ExchangingPhotosOneAndThreeRenumbersTheirInstancesAndThumbnails)
{
    importThree();
    // Everything is copied before the exchange, because the expectations below compare the new
    // rows with the old ones.
    const QStringList locations = column(PhotoCol::Location);
    const QVector<QStringList> before = project.PhotoTable.rows();
    const QStringList firstListRow = project.PhotoList.row(0);
    const QStringList thirdListRow = project.PhotoList.row(2);

    ASSERT_TRUE(ExchangePhotos(project, 0, 2));

    // Whole rows changed places and are numbered 1..3 again.
    EXPECT_EQ(column(PhotoCol::Location), (QStringList{locations[2], locations[1], locations[0]}));
    EXPECT_EQ(column(PhotoCol::Number), (QStringList{"1", "2", "3"}));
    // Starts at Location to leave out the number, and skips the instance folder, because those two
    // cells are assigned anew and do not travel with the photo.
    for (int c = PhotoCol::Location; c < PhotoCol::Count; ++c) {
        if (c == PhotoCol::InstanceFolder)
            continue;
        EXPECT_EQ(project.PhotoTable.cell(0, c), before[2][c]) << c;
        EXPECT_EQ(project.PhotoTable.cell(2, c), before[0][c]) << c;
    }
    // The first cell is the number, which belongs to the position in the list, so only the cells
    // after it are compared.
    EXPECT_EQ(project.PhotoList.row(0).mid(1), thirdListRow.mid(1));
    EXPECT_EQ(project.PhotoList.row(2).mid(1), firstListRow.mid(1));
    EXPECT_EQ(project.PhotoList.cell(0, 0), "1");
    EXPECT_EQ(project.PhotoList.cell(2, 0), "3");

    // The blue photo's instance is now number 1: folder, movie and slot picture.
    EXPECT_EQ(column(PhotoCol::InstanceFolder), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(project.settings.Edit_mobanleijia_sum, "3");
    EXPECT_EQ(movie(1), "movie of instance 3");
    EXPECT_EQ(movie(2), "movie of instance 2");
    EXPECT_EQ(movie(3), "movie of instance 1");
    // The photos are JPEG files, so colours are compared with a tolerance.
    EXPECT_TRUE(closeTo(slotColour(1, "picture_1").rgb(), Qt::blue, 40));
    EXPECT_TRUE(closeTo(slotColour(3, "picture_1").rgb(), Qt::red, 40));
    // Renaming the folder is not enough: the files inside carry the instance number too, so none
    // may still be called w_j_3 in folder 1.
    EXPECT_TRUE(QDir(project.paths().instanceFolder(1)).entryList({"w_j_3*"}, QDir::Files).isEmpty());

    // Thumbnails follow their photos.
    EXPECT_TRUE(closeTo(thumbnailColour(1).rgb(), Qt::blue, 30));
    EXPECT_TRUE(closeTo(thumbnailColour(2).rgb(), Qt::green, 30));
    EXPECT_TRUE(closeTo(thumbnailColour(3).rgb(), Qt::red, 30));
    expectNothingStaged();

    // Exchanging back restores the album.
    ASSERT_TRUE(ExchangePhotos(project, 2, 0));
    EXPECT_EQ(project.PhotoTable.rows(), before);
    EXPECT_EQ(movie(1), "movie of instance 1");
    EXPECT_TRUE(closeTo(thumbnailColour(1).rgb(), Qt::red, 30));
}

TEST_F(PhotoExchangeTest, SharedInstancesStaySharedAndTakeTheNumbersOfTheNewOrder)
{
    importShared();
    // The starting layout is checked first, since the new numbers expected below are derived from
    // it.
    ASSERT_EQ(column(PhotoCol::InstanceFolder), (QStringList{"1", "1", "2", "2", "3"}));
    ASSERT_EQ(column(PhotoCol::SlotPicture),
              (QStringList{"picture_1", "picture_2", "picture_1", "picture_2", "picture_1"}));

    // Red (instance 1, slot 1) and magenta (instance 3) change places.
    ASSERT_TRUE(ExchangePhotos(project, 0, 4));

    // Order magenta, green, blue, yellow, red: instances 3, 1, 2, 2, 1 become 1, 2, 3, 3, 2.
    EXPECT_EQ(column(PhotoCol::InstanceFolder), (QStringList{"1", "2", "3", "3", "2"}));
    // Looks unchanged because red and magenta both used picture_1 in their instances, so
    // exchanging their rows swaps equal cells.
    EXPECT_EQ(column(PhotoCol::SlotPicture),
              (QStringList{"picture_1", "picture_2", "picture_1", "picture_2", "picture_1"}));
    // The folders move in a circle, 1 to 2, 2 to 3 and 3 to 1. Whichever is renamed first finds
    // its new name taken, so this case needs the staging names.
    EXPECT_EQ(movie(1), "movie of instance 3");
    EXPECT_EQ(movie(2), "movie of instance 1");
    EXPECT_EQ(movie(3), "movie of instance 2");
    // The slot pictures stayed in their folders: red and green still share one.
    EXPECT_TRUE(closeTo(slotColour(1, "picture_1").rgb(), Qt::magenta, 40));
    // Red is now in row 5 and green in row 2, yet both rows name instance 2, so their pictures
    // must still lie together in that folder.
    EXPECT_TRUE(closeTo(slotColour(2, "picture_1").rgb(), Qt::red, 40));
    EXPECT_TRUE(closeTo(slotColour(2, "picture_2").rgb(), Qt::green, 40));
    EXPECT_TRUE(closeTo(slotColour(3, "picture_1").rgb(), Qt::blue, 40));
    const QColor thumbnails[5] = {Qt::magenta, Qt::green, Qt::blue, Qt::yellow, Qt::red};
    // Thumbnails are numbered by photo and not by instance, so just the first and last change
    // places, although all three instances get new numbers.
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(closeTo(thumbnailColour(n).rgb(), thumbnails[n - 1], 30)) << n;
    expectNothingStaged();
}

TEST_F(PhotoExchangeTest, MissingFilesAreSkippedAndBadRowsChangeNothing)
{
    importThree();
    const QVector<QStringList> before = project.PhotoTable.rows();
    // The same row twice, a negative row, and row 3, which is one past the last of the three
    // photos.
    for (const auto &[a, b] : std::vector<std::pair<int, int>>{{0, 0}, {-1, 1}, {1, 3}}) {
        SCOPED_TRACE(testing::Message() << a << "," << b);
        EXPECT_FALSE(ExchangePhotos(project, a, b));
    }
    EXPECT_EQ(project.PhotoTable.rows(), before);
    EXPECT_EQ(movie(1), "movie of instance 1");

    // Without the green photo's thumbnail and the red photo's instance folder.
    QFile::remove(thumbnailPath(2));
    // Leaves instance 1 in the table but without a folder, so the renaming finds nothing to move
    // for it.
    QDir(project.paths().instanceFolder(1)).removeRecursively();
    ASSERT_TRUE(ExchangePhotos(project, 0, 1));
    // The numbering follows the table alone, so it comes out complete even without the folder.
    EXPECT_EQ(column(PhotoCol::InstanceFolder), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(movie(1), "movie of instance 2");
    // The green photo's folder moved from 2 to 1 and the red photo has none to put in its place,
    // so number 2 must be vacant and not hold a stale copy.
    EXPECT_FALSE(QDir(project.paths().instanceFolder(2)).exists());
    EXPECT_EQ(movie(3), "movie of instance 3");
    // Green, now photo 1, had no thumbnail. A file left here would show the red photo in green's
    // place.
    EXPECT_FALSE(QFile::exists(thumbnailPath(1)));
    EXPECT_TRUE(closeTo(thumbnailColour(2).rgb(), Qt::red, 30));
    EXPECT_TRUE(closeTo(thumbnailColour(3).rgb(), Qt::blue, 30));
    expectNothingStaged();
}

}  // namespace
}  // namespace album
