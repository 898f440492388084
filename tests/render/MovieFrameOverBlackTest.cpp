/*
 * Checks that a movie frame laid over black comes out pixel for pixel as QPainter would draw it.
 * One synthetic frame is passed in several formats and sizes, and each result is compared with a
 * reference painted at the top left corner of a black picture. A null frame has to give a plain
 * black picture of the requested size.
 */
#include "core/render/MovieFrameOverBlack.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace album {
namespace {

// A movie frame with every kind of pixel: transparent, half covered and
// opaque, in several colours.
QImage translucentFrame(QSize size)
{
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    // Half covered red is stored premultiplied, as about 200 * 128 / 255 = 100, and that is also
    // its value over black.
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), QColor(200, 40, 90, 128));
    painter.fillRect(QRect(size.width() / 4, size.height() / 4, size.width() / 2, size.height() / 2),
                     QColor(10, 220, 30, 255));
    // At alpha 3 premultiplied white is stored as 3, so rounding errors in a conversion show up
    // most easily here.
    painter.fillRect(QRect(size.width() - 5, 0, 5, size.height()), QColor(255, 255, 255, 3));
    return frame;
}

// What painting the frame over black gives, the reference for every path.
QImage paintedOverBlack(const QImage &movieFrame, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.drawImage(0, 0, movieFrame);
    return picture;
}

TEST(MovieFrameOverBlackTest, EveryFrameKindGivesWhatPaintingOverBlackGives)
{
    const QImage premultiplied = translucentFrame(QSize(64, 36));
    const struct {
        const char *name;
        QImage frame;
        QSize size;
    } cases[] = {
        {"premultiplied at its size", premultiplied, premultiplied.size()},
        {"straight alpha", premultiplied.convertToFormat(QImage::Format_ARGB32), premultiplied.size()},
        {"smaller than the picture", premultiplied, QSize(80, 40)},
        {"larger than the picture", premultiplied, QSize(32, 20)},
    };
    // Nothing is scaled: in the 80x40 picture the 64x36 frame leaves 16 columns and 4 rows black,
    // and in the 32x20 one it is cropped.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = movieFrameOverBlack(c.frame, c.size);
        EXPECT_EQ(picture.format(), QImage::Format_RGB32);
        EXPECT_EQ(picture, paintedOverBlack(c.frame, c.size));
    }
    // The movie frame itself is left as it was.
    EXPECT_EQ(premultiplied, translucentFrame(QSize(64, 36)));
    EXPECT_EQ(premultiplied.format(), QImage::Format_ARGB32_Premultiplied);
}

TEST(MovieFrameOverBlackTest, NoFrameIsABlackPicture)
{
    const QImage picture = movieFrameOverBlack(QImage(), QSize(8, 4));
    ASSERT_EQ(picture.size(), QSize(8, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(picture.pixel(x, y), 0xff000000u);
}

}  // namespace
}  // namespace album
