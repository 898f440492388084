// Albums above 1920 x 1080: the slot pictures are made anew from the photos at
// the album's scale, and a 3840 x 2160 album shows the photo's own detail.

#include "driver/ProductionAlbum.h"

#include "core/image/JpegWriter.h"
#include "core/photos/pictures/DecodedPhoto.h"
#include "core/photos/pictures/SlotPicture.h"
#include "core/production/AlbumOutput.h"
#include "core/production/LargeSlotPictures.h"
#include "core/production/ProductionJob.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cmath>

namespace album {
namespace {

using test::ProductionAlbum;

TEST(SlotDetailScaleTest, ScaleAboveTheTemplatesSize)
{
    const struct {
        QSize frame;
        double scale;
    } cases[] = {
        {{720, 576}, 1.0},   {{1280, 720}, 1.0},     {{1920, 1080}, 1.0},
        {{2560, 1440}, 4.0 / 3.0}, {{3840, 2160}, 2.0}, {{2048, 1080}, 1.0},  // wider only: the height limits
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(SlotDetailScale(c.frame), c.scale) << c.frame.width() << "x" << c.frame.height();
}

// A 4000 x 3000 photo of grey noise in 2 x 2 blocks: detail a 1920 x 1080
// slot picture cannot hold, but a 3840 x 2160 one can.
void writeNoisePhoto(const QString &path, quint32 seed)
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < photo.height(); y += 2) {
        for (int x = 0; x < photo.width(); x += 2) {
            const int v = 40 + int(random.bounded(176));
            const QRgb grey = qRgb(v, v, v);
            photo.setPixel(x, y, grey);
            photo.setPixel(x + 1, y, grey);
            photo.setPixel(x, y + 1, grey);
            photo.setPixel(x + 1, y + 1, grey);
        }
    }
    WriteJpeg(photo, path, 95);
}

// Gives row `r` a real photo and, as the import does, its slot picture.
void importPhoto(ProductionAlbum &album, int r, const QString &photoPath)
{
    Table &photos = album.project.PhotoTable;
    photos.setCell(r, PhotoCol::Location, photoPath);
    photos.setCell(r, PhotoCol::Width, QStringLiteral("4000"));
    photos.setCell(r, PhotoCol::Height, QStringLiteral("3000"));
    const QStringList row = photos.row(r);
    WriteSlotPicture(album.project, row, DecodePhotoForImport(album.project, row));
}

double meanAbsoluteDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage y = b.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar *p = x.constScanLine(row);
        const uchar *q = y.constScanLine(row);
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(int(p[col]) - int(q[col]));
    }
    return sum / (double(x.width()) * x.height());
}

TEST(LargeSlotPicturesTest, ImportedSlotPicturesAreMadeAgainAtTheScale)
{
    ProductionAlbum album;
    album.addInstances(3);
    const QString photo = album.out(QStringLiteral("photos/noise.jpg"));
    QDir().mkpath(QFileInfo(photo).path());
    writeNoisePhoto(photo, 7);
    importPhoto(album, 0, photo);
    // Row 1: a slot picture that is not the import's (as after a crop by hand).
    album.project.PhotoTable.setCell(1, PhotoCol::Location, photo);
    album.project.PhotoTable.setCell(1, PhotoCol::Width, QStringLiteral("4000"));
    album.project.PhotoTable.setCell(1, PhotoCol::Height, QStringLiteral("3000"));
    // Row 2 keeps the fixture's photo path, which does not exist.
    const Project &project = album.project;
    const QString folder = album.out(QStringLiteral("large"));

    QStringList problems;
    const DetailPictures none = PrepareLargeSlotPictures(project, 1.0, folder, &problems);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(QDir(folder).exists());

    const DetailPictures detail = PrepareLargeSlotPictures(project, 2.0, folder, &problems);
    EXPECT_DOUBLE_EQ(detail.scale, 2.0);
    ASSERT_EQ(detail.files.size(), 1) << QStringList(detail.files.keys()).join('\n').toStdString();
    const QString slotPicture = SlotPicturePath(project, project.PhotoTable.row(0));
    const QString larger = detail.largerVersionOf(slotPicture);
    ASSERT_FALSE(larger.isEmpty());
    EXPECT_TRUE(larger.startsWith(folder + QLatin1Char('/')));
    EXPECT_TRUE(detail.largerVersionOf(SlotPicturePath(project, project.PhotoTable.row(1))).isEmpty());
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.first().contains(project.PhotoTable.cell(2, PhotoCol::Location)))
        << problems.first().toStdString();

    // Twice the slot picture's size, showing the same part of the photo.
    const QImage small(slotPicture);
    const QImage large(larger);
    ASSERT_FALSE(small.isNull());
    ASSERT_EQ(large.size(), small.size() * 2);
    const QImage largeHalved = large.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(meanAbsoluteDifference(largeHalved, small), 12.0);
    // and a copy that is not merely stretched: neighbouring pixels differ.
    const QImage stretched = small.scaled(large.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(meanAbsoluteDifference(large, stretched), 10.0);
}

// Frame `number` of a short MP4 album of `frame` size, as the encoder takes it.
QImage albumFrame(ProductionAlbum &album, QSize frame, long long number)
{
    album.project.settings.Edit_VCDSVCDDVD_leixing = QStringLiteral("MP4");
    AlbumTypeOutput type;
    EXPECT_TRUE(AlbumTypeOutputFor(QStringLiteral("MP4"), &type));
    const AlbumOutput output =
        VideoAlbumOutput(album.out(QStringLiteral("a%1").arg(frame.width())), type.extension);
    ProductionJob job(album.project, album.notifier, frame, output);
    QImage picture;
    ProductionJob::Callbacks callbacks;
    callbacks.frame = [&picture, number](const QImage &image, long long n) {
        if (n == number)
            picture = image.copy();
    };
    callbacks.overall = [&job, number](long long value, long long maximum) {
        if (value == maximum / 2 + number + 5)
            job.stop();
    };
    job.setCallbacks(callbacks);
    EXPECT_EQ(job.run(), ProductionOutcome::Stopped) << job.encoderLog().lines().join('\n').toStdString();
    return picture;
}

// Mean absolute 4-neighbour Laplacian of the grey levels in `area`: the
// energy of the finest detail a picture shows.
double detailEnergy(const QImage &picture, QRect area)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    long long count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar *above = grey.constScanLine(y - 1);
        const uchar *line = grey.constScanLine(y);
        const uchar *below = grey.constScanLine(y + 1);
        for (int x = area.left(); x <= area.right(); ++x) {
            sum += std::abs(4 * line[x] - line[x - 1] - line[x + 1] - above[x] - below[x]);
            ++count;
        }
    }
    return count ? sum / count : 0.0;
}

TEST(LargeSlotPicturesTest, UltraHdAlbumShowsThePhotosOwnDetail)
{
    ProductionAlbum album;
    album.addInstances(1);
    const QString photo = album.out(QStringLiteral("photos/noise.jpg"));
    QDir().mkpath(QFileInfo(photo).path());
    writeNoisePhoto(photo, 11);
    importPhoto(album, 0, photo);

    // Well into the template, where the photo fills the middle of the frame.
    const long long number = 60;
    const QImage hd = albumFrame(album, QSize(1920, 1080), number);
    const QImage uhd = albumFrame(album, QSize(3840, 2160), number);
    ASSERT_EQ(hd.size(), QSize(1920, 1080));
    ASSERT_EQ(uhd.size(), QSize(3840, 2160));
    // The 1920 x 1080 album at the same size, stretched smoothly.
    const QImage hdStretched = hd.scaled(uhd.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The middle of the frame: inside the photo.
    const QRect middle(1600, 800, 640, 560);
    // Both show the photo there, not black or the template's decoration.
    EXPECT_LT(meanAbsoluteDifference(uhd.copy(middle).scaled(64, 56, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                                     hdStretched.copy(middle).scaled(64, 56, Qt::IgnoreAspectRatio,
                                                                     Qt::SmoothTransformation)),
              12.0);
    const double uhdDetail = detailEnergy(uhd, middle);
    const double hdDetail = detailEnergy(hdStretched, middle);
    EXPECT_GT(uhdDetail, 2.0 * hdDetail) << "3840 x 2160: " << uhdDetail << ", 1920 x 1080 stretched: " << hdDetail;
}

}  // namespace
}  // namespace album
