/*
 * Checks the reduced JPEG decode, where a picture is decoded at n/8 of its stored size. The first
 * test pins which n is chosen for a wanted size, by arithmetic alone; the second decodes a real
 * file at each n and compares the result with the predicted size.
 */
#include "core/image/JpegReader.h"
#include "core/image/JpegWriter.h"

#include "PictureFixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

TEST(JpegDecodeScaleTest, ChoosesSmallestScaleCoveringTheRequest)
{
    // Both sides must be covered, and one pixel decides: 7/8 of 4000 × 3000 is exactly 3500 ×
    // 2625, so a width of 3501 needs 8. Likewise 2/8 gives a width of 1000, so 1001 needs 3.
    const struct {
        QSize stored;
        QSize wanted;
        int eighths;
    } cases[] = {
        {{4000, 3000}, {150, 150}, 1},    // 500 × 375
        {{4000, 3000}, {150, 112}, 1},
        {{4000, 3000}, {720, 540}, 2},    // 1000 × 750
        {{4000, 3000}, {960, 720}, 2},
        {{4000, 3000}, {1001, 10}, 3},    // width decides
        {{4000, 3000}, {10, 751}, 3},     // height decides
        {{4000, 3000}, {1920, 1080}, 4},  // 2000 × 1500
        {{4000, 3000}, {1920, 1440}, 4},
        {{4000, 3000}, {3501, 2625}, 8},
        {{4000, 3000}, {3500, 2625}, 7},
        {{4000, 3000}, {4000, 3000}, 8},
        {{4000, 3000}, {8000, 6000}, 8},  // enlarging: full size, never more
        {{100, 100}, {13, 13}, 1},        // 100 / 8 rounds up to 13
        {{100, 100}, {14, 14}, 2},
        {{3000, 4000}, {1080, 1440}, 3},  // 1125 × 1500
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored.width() << "x" << c.stored.height() << " -> " << c.wanted.width()
                                        << "x" << c.wanted.height());
        EXPECT_EQ(ChooseDctScale(c.stored, c.wanted), c.eighths);
    }
}

// The size rule used to choose the scale must be the decoder's own.
TEST(JpegDecodeScaleTest, ScaledSizeMatchesTheDecoder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("odd.jpg");
    // Neither 101 nor 77 divides by 8, so each scale below 8 has to round. At 1/8 the sides are
    // 12.6 and 9.6, which round up to 13 × 10; rounding down would predict 12 × 9.
    writeBytes(path, EncodeJpeg(cornerMarkedPicture(101, 77, Qt::green, Qt::red), 90));
    for (int eighths = 1; eighths <= 8; ++eighths) {
        SCOPED_TRACE(eighths);
        // A new reader for each scale keeps the warning count below tied to a single decode.
        JpegReader reader(path);
        const QImage decoded = reader.decode(eighths);
        EXPECT_EQ(decoded.size(), ScaledDecodeSize(QSize(101, 77), eighths));
        EXPECT_EQ(decoded.format(), QImage::Format_RGB888);
        EXPECT_EQ(reader.warnings(), 0);
    }
}

}  // namespace
