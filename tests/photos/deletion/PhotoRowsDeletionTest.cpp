#include "AlbumFixture.h"
#include "PictureFixtures.h"

#include "core/image/BmpFile.h"
#include "core/photos/deletion/PhotoDeletion.h"
#include "core/photos/deletion/PhotoRowsDeletion.h"
#include "core/templates/TemplateInstanceUnpacking.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace album {
namespace {

using namespace album::test;

TEST(PhotoRowsLastFirstTest, EachRowOnceFromTheLast)
{
    const struct {
        QList<int> selected;
        int rowCount;
        QList<int> expected;
    } cases[] = {
        {{1, 3}, 4, {3, 1}},
        {{0, 2, 1}, 4, {2, 1, 0}},
        {{2, 2, 0}, 3, {2, 0}},
        {{-1, 4, 1}, 4, {1}},
        {{}, 4, {}},
        {{0}, 0, {}},
    };
    // Compared as vectors: Qt 6.4 compares two empty lists with memcmp on a null pointer.
    const auto rows = [](const QList<int> &list) { return std::vector<int>(list.begin(), list.end()); };
    for (const auto &c : cases)
        EXPECT_EQ(rows(PhotoRowsLastFirst(c.selected, c.rowCount)), rows(c.expected)) << testing::PrintToString(c.selected);
}

class PhotoRowsDeletionTest : public AlbumFixture {
protected:
    QColor thumbnailColour(int n) const
    {
        const QImage thumbnail = ReadBmp(thumbnailPath(n));
        return thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 2);
    }
    QStringList column(int c) const
    {
        QStringList cells;
        for (const QStringList &row : project.PhotoTable.rows())
            cells << row[c];
        return cells;
    }
    // The photos' files and instances as they stand, the thumbnails and the
    // instance folders numbered like the rows, and nothing beyond them.
    void expectAlbumOf(const QStringList &files, const QList<QColor> &colours, const QStringList &instances)
    {
        EXPECT_EQ(column(PhotoCol::Location), files);
        EXPECT_EQ(column(PhotoCol::InstanceFolder), instances);
        QStringList numbers;
        for (int n = 1; n <= files.size(); ++n)
            numbers << QString::number(n);
        EXPECT_EQ(column(PhotoCol::Number), numbers);
        EXPECT_EQ(project.PhotoList.rowCount(), files.size());
        for (int n = 1; n <= files.size(); ++n) {
            SCOPED_TRACE(n);
            ASSERT_TRUE(QFile::exists(thumbnailPath(n)));
            EXPECT_TRUE(closeTo(thumbnailColour(n).rgb(), colours[n - 1].rgb(), 30));
        }
        EXPECT_FALSE(QFile::exists(thumbnailPath(files.size() + 1)));
        const int instanceCount = instances.isEmpty() ? 0 : instances.last().toInt();
        EXPECT_EQ(project.settings.Edit_mobanleijia_sum, QString::number(instanceCount));
        for (int k = 1; k <= instanceCount; ++k)
            EXPECT_TRUE(QFile::exists(InstanceMoviePath(project, k))) << k;
        EXPECT_FALSE(QDir(project.paths().instanceFolder(instanceCount + 1)).exists());
    }
};

// Four single-photo photos; any selection goes, the rest close up.
TEST_F(PhotoRowsDeletionTest, SinglePhotosGoAndTheRestAreRenumbered)
{
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::yellow};
    const struct {
        QList<int> selected;
        QList<int> kept;  // rows of the four that stay
    } cases[] = {
        {{1, 3}, {0, 2}},
        {{3, 1}, {0, 2}},
        {{0, 1}, {2, 3}},
        {{2, 2, 7}, {0, 1, 3}},
        {{0, 1, 2, 3}, {}},
    };
    installSingleTemplates();
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.selected));
        QStringList files;
        for (int i = 0; i < 4; ++i)
            files << plainPhoto(QStringLiteral("p%1.jpg").arg(i), 400, 300, colours[i]);
        ASSERT_EQ(import(files), 4);
        QList<QByteArray> slotFiles;
        for (int k = 1; k <= 4; ++k)
            slotFiles << readBytes(project.paths().instanceFolder(k) + "picture_1.rar");

        int refills = 0;
        const PhotoRowsDeletion outcome = DeletePhotoRows(project, c.selected, [&refills](int) {
            ++refills;
            return false;
        });
        EXPECT_EQ(refills, 0);
        EXPECT_EQ(outcome.removed, 4 - c.kept.size());
        EXPECT_EQ(outcome.kept, 0);

        QStringList keptFiles, keptInstances;
        QList<QColor> keptColours;
        for (int i = 0; i < c.kept.size(); ++i) {
            keptFiles << files[c.kept[i]];
            keptColours << colours[c.kept[i]];
            keptInstances << QString::number(i + 1);
            // Each instance folder moved down with its photo.
            EXPECT_EQ(readBytes(project.paths().instanceFolder(i + 1) + "picture_1.rar"), slotFiles[c.kept[i]]);
        }
        expectAlbumOf(keptFiles, keptColours, keptInstances);
        DeleteAllPhotos(project);
    }
}

// Five photos: rows 0+1 share instance 1, rows 2+3 instance 2, row 4 is
// alone in instance 3. Rows 1, 3 and 4 are selected: row 4 goes at once,
// row 3's refill is cancelled and it stays, row 1's slot takes the blue photo
// of row 2 and row 1 goes. Rows before a handled one are never moved.
TEST_F(PhotoRowsDeletionTest, SharedPhotosGoThroughTheirRefillsAndACancelKeepsOnlyThatPhoto)
{
    const QStringList files = installPairTemplateWithFivePhotos();
    ASSERT_EQ(import(files, "2"), 5);
    ASSERT_EQ(column(PhotoCol::InstanceFolder), (QStringList{"1", "1", "2", "2", "3"}));

    QList<int> asked;
    QStringList askedFiles;
    const PhotoRowsDeletion outcome = DeletePhotoRows(project, {1, 4, 3}, [&](int row) {
        asked << row;
        askedFiles << project.PhotoTable.cell(row, PhotoCol::Location);
        if (row == 3)
            return false;  // "取消"
        return DeleteSharedPhoto(project, row, RefillMode::ChosenExisting, files[2], notifier);
    });
    EXPECT_EQ(asked, (QList<int>{3, 1}));
    EXPECT_EQ(askedFiles, (QStringList{files[3], files[1]})) << "each refill is asked for the photo selected";
    EXPECT_EQ(outcome.removed, 2);
    EXPECT_EQ(outcome.kept, 1);
    EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join('\n').toStdString();

    expectAlbumOf({files[0], files[2], files[3]}, {Qt::red, Qt::blue, Qt::yellow}, {"1", "2", "2"});
    // The green photo held the 300 × 300 slot of instance 1; it shows the blue
    // photo now.
    const QImage slot = slotPicture(1, "picture_2");
    EXPECT_TRUE(closeTo(slot.pixel(slot.width() / 2, slot.height() / 2), Qt::blue, 40));
}

}  // namespace
}  // namespace album
