// The picture the effect editors preview over.

#include "core/effects/EffectSamplePicture.h"
#include "core/project/TableColumns.h"

#include "PhotoFormatFixtures.h"
#include "PictureFixtures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace album::test {
namespace {

Table photosAt(const QStringList &paths)
{
    Table photos(photoTableCaptions());
    for (const QString &path : paths) {
        QStringList row(photos.columnCount());
        row[PhotoCol::Location] = path;
        photos.appendRow(row);
    }
    return photos;
}

TEST(EffectSamplePictureTest, TheFirstReadablePhotoCoversTheAreaFromItsMiddle)
{
    ProgramFolderFixture dir;
    // A portrait photo: red band at the top, green in the middle, blue at the bottom.
    QImage portrait(300, 600, QImage::Format_RGB32);
    portrait.fill(Qt::green);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 300; ++x) {
            portrait.setPixel(x, y, qRgb(255, 0, 0));
            portrait.setPixel(x, 599 - y, qRgb(0, 0, 255));
        }
    }
    const QString photo = dir.at(QStringLiteral("portrait.png"));
    ASSERT_TRUE(portrait.save(photo));
    const QSize area(384, 216);

    const QImage picture =
        effectSamplePicture(photosAt({dir.at(QStringLiteral("missing.jpg")), photo}), area);
    ASSERT_EQ(picture.size(), area);
    // Scaled to the area's width, the middle fills it: green from edge to edge.
    for (const QPoint p : {QPoint(0, 0), QPoint(383, 0), QPoint(192, 108), QPoint(0, 215), QPoint(383, 215)})
        EXPECT_EQ(picture.pixel(p), qRgb(0, 255, 0)) << p.x() << "," << p.y();
}

TEST(EffectSamplePictureTest, APhoneHeicPhotoIsReadUprightToo)
{
    ProgramFolderFixture dir;
    // Stored turned a quarter with a transform that shows it upright: a green
    // portrait with a red top that the middle cut does not reach.
    QImage upright(300, 600, QImage::Format_RGB888);
    upright.fill(QColor(0, 200, 0));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x)
            upright.setPixelColor(x, y, QColor(220, 0, 0));
    const QString photo = dir.at(QStringLiteral("phone.heic"));
    writeBytes(photo, heifBytes(storedForOrientation(upright, 6), HeifCodec::Hevc, 6));
    const QImage picture = effectSamplePicture(photosAt({photo}), QSize(384, 216));
    ASSERT_EQ(picture.size(), QSize(384, 216));
    for (const QPoint p : {QPoint(2, 2), QPoint(381, 2), QPoint(192, 108), QPoint(2, 213)})
        EXPECT_TRUE(closeTo(picture.pixel(p), QColor(0, 200, 0), 30)) << p.x() << "," << p.y();
}

TEST(EffectSamplePictureTest, WithoutAPhotoALandscapeIsDrawn)
{
    for (const QSize area : {QSize(513, 289), QSize(384, 216)}) {
        const QImage picture = effectSamplePicture(photosAt({}), area);
        ASSERT_EQ(picture.size(), area);
        EXPECT_FALSE(picture.hasAlphaChannel());
        // Sky above, hills below: more than one colour, darker at the bottom.
        std::set<QRgb> colours;
        for (int y = 0; y < area.height(); y += 7)
            for (int x = 0; x < area.width(); x += 7)
                colours.insert(picture.pixel(x, y));
        EXPECT_GT(colours.size(), 20u);
        EXPECT_LT(qGray(picture.pixel(area.width() / 2, area.height() - 2)), qGray(picture.pixel(area.width() / 2, 2)) + 1);
    }
    EXPECT_TRUE(effectSamplePicture(photosAt({}), QSize()).isNull());
}

}  // namespace
}  // namespace album::test
