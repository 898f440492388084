/*
 * Checks that the grid's thumbnails come back in the order of their photos and that their size
 * setting is read the same way as that of the cells. The first test writes numbered BMP files and
 * reads them back whole and in part; the second changes the settings text and compares both sizes.
 */
#include "AlbumFixture.h"

#include "core/photos/grid/GridThumbnails.h"
#include "core/photos/pictures/GridThumbnail.h"
#include "core/image/BmpFile.h"
#include "core/platform/FolderOps.h"

#include <QFile>

#include <gtest/gtest.h>

namespace album {
namespace {

using GridThumbnailsTest = album::test::AlbumFixture;

TEST_F(GridThumbnailsTest, EveryThumbnailIsReadInItsPlaceAndMissingOrDamagedOnesComeBackNull)
{
    // Enough thumbnails for the reading to be shared between workers.
    constexpr int kCount = 70;
    EnsureFolder(project.paths().photoThumbnails());
    for (int n = 1; n <= kCount; ++n) {
        // The sizes repeat after 35 thumbnails but the colour differs for each number, so a
        // picture returned in the wrong place is noticed.
        QImage picture(20 + n % 7, 10 + n % 5, QImage::Format_RGB888);
        picture.fill(QColor(n, 255 - n, 100));
        WriteBmp(picture, thumbnailPath(n));
    }
    // One missing and one damaged file in the middle: if either were skipped instead of returned
    // as a null image, the thumbnails after it would shift by one place.
    QFile::remove(thumbnailPath(9));
    test::writeFile(thumbnailPath(40), "not a picture");

    const QVector<QImage> all = ReadGridThumbnails(project, 0, kCount);
    ASSERT_EQ(all.size(), kCount);
    for (int n = 1; n <= kCount; ++n) {
        SCOPED_TRACE(n);
        const QImage &picture = all[n - 1];
        if (n == 9 || n == 40) {
            EXPECT_TRUE(picture.isNull());
            continue;
        }
        ASSERT_EQ(picture.size(), QSize(20 + n % 7, 10 + n % 5));
        // An exact comparison is possible because the pictures are stored as BMP, without loss.
        EXPECT_EQ(picture.pixelColor(0, 0), QColor(n, 255 - n, 100));
    }
    // A part of the album: rows 60..62 are thumbnails 61..63.
    const QVector<QImage> some = ReadGridThumbnails(project, 60, 3);
    ASSERT_EQ(some.size(), 3);
    EXPECT_EQ(some[0].pixelColor(0, 0), QColor(61, 255 - 61, 100));
    EXPECT_EQ(some[2].pixelColor(0, 0), QColor(63, 255 - 63, 100));
    EXPECT_TRUE(ReadGridThumbnails(project, 0, 0).isEmpty());
}

TEST_F(GridThumbnailsTest, CellAndThumbnailBoxReadTheGridSidesAlike)
{
    struct Case {
        const char *width;
        const char *height;
        QSize cell;
    };
    const Case cases[] = {
        {"180", "180", QSize(180, 180)},
        {"240", "120", QSize(240, 120)},
        {"0", "abc", QSize(180, 180)},  // no positive number: the default side
        {"-5", "", QSize(180, 180)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.height);
        // The settings hold the sides as text, so unusable entries have to be handled when they
        // are read.
        project.settings.Edit_xiangpian_Width = QLatin1String(c.width);
        project.settings.Edit_xiangpian_Height = QLatin1String(c.height);
        EXPECT_EQ(PhotoGridCellSize(project.settings), c.cell);
        // The thumbnails fit 30 pixels inside the cell the grid draws.
        EXPECT_EQ(GridThumbnailBox(project), c.cell - QSize(30, 30));
    }
}

}  // namespace
}  // namespace album
