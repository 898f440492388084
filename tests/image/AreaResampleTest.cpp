/*
 * Checks ResamplePicture on small generated pictures whose results can be worked out by hand. Flat
 * colour must survive unchanged, reduction must weight source pixels by the area they cover, and
 * enlargement must blend between neighbours. Results come back as RGB888, also from an RGB32
 * source.
 */
#include "core/image/AreaResample.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace album;

namespace {

// Even columns are black and odd ones white, so an even mix averages 127.5.
QImage stripes(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return picture;
}

TEST(AreaResampleTest, FlatColourStaysExactAtAnySize)
{
    QImage flat(97, 61, QImage::Format_RGB32);
    flat.fill(QColor(13, 200, 77));
    // 300 x 20 widens the picture while reducing its height, so both directions meet in one call.
    for (QSize size : {QSize(1, 1), QSize(10, 7), QSize(97, 61), QSize(300, 20), QSize(500, 400)}) {
        const QImage out = ResamplePicture(flat, size.width(), size.height());
        ASSERT_EQ(out.size(), size);
        ASSERT_EQ(out.format(), QImage::Format_RGB888);
        for (int y = 0; y < out.height(); y += 3)
            for (int x = 0; x < out.width(); x += 3)
                ASSERT_EQ(out.pixel(x, y), qRgb(13, 200, 77)) << x << "," << y << " at " << size.width();
    }
}

// Reducing fine detail averages it: one-pixel stripes become even grey, where
// sampling would give black or white.
TEST(AreaResampleTest, ReductionAveragesInsteadOfSampling)
{
    // An output pixel can hold at most half a source pixel too much of one colour. For 101 to 7 it
    // covers 14.43 columns, so it may be off by 0.5 / 14.43 x 255, about 9, which the tolerance of
    // 12 allows.
    const struct {
        QSize from, to;
    } cases[] = {{{100, 4}, {10, 4}}, {{101, 3}, {7, 3}}, {{4000, 2}, {150, 1}}, {{64, 64}, {3, 5}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.width() << " -> " << c.to.width());
        const QImage out = ResamplePicture(stripes(c.from.width(), c.from.height()), c.to.width(), c.to.height());
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                EXPECT_LE(std::abs(qRed(out.pixel(x, y)) - 128), 12) << x << "," << y;
    }
}

TEST(AreaResampleTest, AreaWeightsFollowCoverage)
{
    // Three source pixels into two outputs: each output covers one and a half.
    QImage source(3, 1, QImage::Format_RGB888);
    source.setPixel(0, 0, qRgb(0, 0, 0));
    source.setPixel(1, 0, qRgb(90, 90, 90));
    source.setPixel(2, 0, qRgb(240, 240, 240));
    const QImage out = ResamplePicture(source, 2, 1);
    // The middle pixel is split evenly: (0 + 45) / 1.5 = 30 on the left and (45 + 240) / 1.5 = 190
    // on the right.
    EXPECT_NEAR(qRed(out.pixel(0, 0)), (0 + 90 * 0.5) / 1.5, 1);
    EXPECT_NEAR(qRed(out.pixel(1, 0)), (90 * 0.5 + 240) / 1.5, 1);
}

TEST(AreaResampleTest, EnlargingInterpolatesBetweenNeighbours)
{
    QImage source(2, 1, QImage::Format_RGB888);
    source.setPixel(0, 0, qRgb(0, 0, 0));
    source.setPixel(1, 0, qRgb(200, 200, 200));
    const QImage out = ResamplePicture(source, 8, 2);
    ASSERT_EQ(out.size(), QSize(8, 2));
    // The outer columns keep the source values exactly; those between need only never decrease.
    EXPECT_EQ(qRed(out.pixel(0, 0)), 0);
    EXPECT_EQ(qRed(out.pixel(7, 1)), 200);
    for (int x = 1; x < 8; ++x)
        EXPECT_GE(qRed(out.pixel(x, 0)), qRed(out.pixel(x - 1, 0)));
    EXPECT_GT(qRed(out.pixel(4, 0)), 0);
    EXPECT_LT(qRed(out.pixel(3, 0)), 200);
}

}  // namespace
