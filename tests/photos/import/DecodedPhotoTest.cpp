/*
 * Checks that a photo is decoded once at a suitable scale and that its visible top-left part can
 * then be drawn without drawing the rest. A DecodedPhoto is built from a file and the sizes it
 * will be drawn at; those sizes decide the decoding scale, and the render calls work from that one
 * decode. The partial drawing is compared with the full one where that is possible, and with a
 * known colour where the full one would be too big.
 */
#include "PictureFixtures.h"

#include "TestSupport.h"

#include "core/image/JpegWriter.h"
#include "core/image/PictureError.h"
#include "core/photos/pictures/DecodedPhoto.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace album {
namespace {

using namespace album::test;

TEST(DecodedPhotoTest, TopLeftPartMatchesTheWholeDrawing)
{
    ProgramFolderFixture dir;
    const QString path = dir.at("gradient.jpg");
    writeBytes(path, EncodeJpeg(positionColours(800, 600), 95));
    const struct {
        QSize drawn, visible;
    } cases[] = {
        {{960, 720}, {720, 720}},    // square slot: right quarter cut
        {{720, 960}, {720, 540}},    // bottom cut
        {{1920, 1440}, {1920, 1080}},  // full-screen landscape
        {{300, 225}, {300, 225}},    // nothing cut
        {{1000, 750}, {999, 1}},     // one row
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.drawn.width() << "x" << c.drawn.height() << " -> " << c.visible.width()
                                        << "x" << c.visible.height());
        const DecodedPhoto photo(path, {c.drawn});
        const QImage part = photo.renderTopLeft(c.drawn, c.visible);
        ASSERT_EQ(part.size(), c.visible);
        const QImage whole = photo.render(c.drawn);
        // Both pictures start at the same corner, so equal coordinates must show nearly equal
        // colours. The far corner would expose a part that was scaled to fit instead of cut.
        for (const QPoint p : {QPoint(0, 0), QPoint(c.visible.width() - 1, c.visible.height() - 1),
                               QPoint(c.visible.width() / 2, c.visible.height() / 2)})
            EXPECT_TRUE(closeTo(part.pixel(p), QColor(whole.pixel(p)), 6)) << p.x() << "," << p.y();
    }
}

TEST(DecodedPhotoTest, AFarLargerDrawingCostsOnlyTheVisiblePart)
{
    // A panorama drawn wider than any picture can be made (a billion
    // pixels) into a small slot: only the part the slot shows is resampled.
    ProgramFolderFixture dir;
    const QString path = dir.at("panorama.jpg");
    QImage panorama(6000, 16, QImage::Format_RGB888);
    panorama.fill(Qt::blue);
    QPainter(&panorama).fillRect(0, 0, 3000, 16, Qt::red);
    writeBytes(path, EncodeJpeg(panorama, 95));
    // Each photo column is stretched over about 166,667 drawn columns, so the 100 visible ones lie
    // well inside the red left half.
    const QSize drawn(1000000000, 100);
    const DecodedPhoto photo(path, {drawn});
    EXPECT_EQ(photo.picture().size(), QSize(6000, 16));
    const QImage part = photo.renderTopLeft(drawn, QSize(100, 100));
    ASSERT_EQ(part.size(), QSize(100, 100));
    EXPECT_TRUE(closeTo(part.pixel(50, 50), Qt::red, 40));
}

TEST(DecodedPhotoTest, DecodesAtTheScaleTheLargestPictureNeeds)
{
    ProgramFolderFixture dir;
    const QString path = dir.at("big.jpg");
    writeBytes(path, EncodeJpeg(positionColours(1600, 1200), 90));
    // The 1600 × 1200 photo shrinks to 200 × 150 at 1/8 and 400 × 300 at 1/4. A 720 × 540 drawing
    // is more than 1/4 gives, so 1/2 is taken, and the order of the two sizes does not matter.
    const struct {
        QSize a, b, decoded;
    } cases[] = {
        {{150, 112}, {200, 150}, {200, 150}},     // 1/8 serves both
        {{150, 112}, {720, 540}, {800, 600}},     // the slot needs 1/2
        {{1920, 1440}, {150, 112}, {1600, 1200}},  // larger than the photo: full size
    };
    for (const auto &c : cases)
        EXPECT_EQ(DecodedPhoto(path, {c.a, c.b}).picture().size(), c.decoded);
    EXPECT_THROW(DecodedPhoto(dir.at("missing.jpg"), {QSize(10, 10)}), PictureError);
    // The file is good here, so the zero width alone must cause the exception.
    EXPECT_THROW(DecodedPhoto(path, {QSize(0, 10)}), std::invalid_argument);
}

}  // namespace
}  // namespace album
