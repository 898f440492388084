/*
 * Checks which JPEG bytes may go to the renderer unchanged, and that the fast PNG writer loses no
 * pixels. Most JPEG cases start from a picture encoded by Qt, some with one frame header byte
 * altered or the data cut short, and compare a yes or no verdict. The PNG cases fill a picture
 * with a pattern, encode it, decode it with Qt and compare the pixels.
 */
#include "PlayerTestMovies.h"

#include "core/render/player/RendererPictureBytes.h"

#include <QBuffer>
#include <QImageWriter>

#include <functional>

#include <gtest/gtest.h>

namespace album {
namespace {

QImage photo(QSize size, QImage::Format format = QImage::Format_RGB32)
{
    return test::twoColourPicture(size, QColor(200, 60, 30), QColor(30, 90, 210)).convertToFormat(format);
}

QByteArray jpeg(const QImage &picture, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(picture);
    return bytes;
}

// Changes the byte `offset` places after the frame header's marker.
QByteArray patchFrameHeader(QByteArray bytes, int offset, char value)
{
    // FF C0 marks a baseline frame header, so this suits non-progressive output; a progressive
    // file has FF C2 instead. Counting from the FF, offset 1 is the marker code, 4 the sample
    // precision and 9 the number of components.
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0)
        return {};
    bytes[frame + offset] = value;
    return bytes;
}

struct JpegCase {
    const char *name;
    std::function<QByteArray()> bytes;
    bool asItIs;
};

class RendererJpegTest : public ::testing::TestWithParam<JpegCase> {};

TEST_P(RendererJpegTest, OnlyKindsTheRendererDecodesGoAsTheyAre)
{
    const QByteArray bytes = GetParam().bytes();
    // Empty bytes mean that encoding or patching failed. Without this stop, a case that expects
    // false could pass for the wrong reason.
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(rendererReadsJpeg(bytes), GetParam().asItIs);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RendererJpegTest,
    ::testing::Values(
        JpegCase{"Baseline", [] { return jpeg(photo(QSize(64, 32))); }, true},
        JpegCase{"Progressive", [] { return jpeg(photo(QSize(64, 32)), true); }, true},
        JpegCase{"Grey", [] { return jpeg(photo(QSize(64, 32), QImage::Format_Grayscale8)); }, true},
        JpegCase{"Lossless", [] { return patchFrameHeader(jpeg(photo(QSize(64, 32))), 1, char(0xC3)); }, false},
        JpegCase{"Arithmetic", [] { return patchFrameHeader(jpeg(photo(QSize(64, 32))), 1, char(0xC9)); }, false},
        JpegCase{"FourComponents", [] { return patchFrameHeader(jpeg(photo(QSize(64, 32))), 9, char(4)); }, false},
        JpegCase{"TwelveBit", [] { return patchFrameHeader(jpeg(photo(QSize(64, 32))), 4, char(12)); }, false},
        JpegCase{"Truncated", [] { return jpeg(photo(QSize(64, 32))).left(20); }, false},
        JpegCase{"Png", [] { return test::pictureBytes(photo(QSize(8, 8)), "PNG"); }, false},
        JpegCase{"Text", [] { return QByteArray("\xFF\xD8 not really"); }, false}),
    [](const auto &info) { return std::string(info.param.name); });

class FastPngTest : public ::testing::TestWithParam<QSize> {};

TEST_P(FastPngTest, DecodesToTheSamePixelsWithTransparency)
{
    // Alpha varies apart from the colours, so in the largest size some pixels are fully
    // transparent yet coloured: at (8, 8) alpha is 256 % 256 = 0 over the colour 56, 104, 16.
    // ARGB32 is not premultiplied and keeps such colours, so they are compared too.
    QImage picture(GetParam(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 7 % 256, y * 13 % 256, (x + y) % 256, (x * 31 + y) % 256));
    }
    const QByteArray png = fastPngBytes(picture);
    ASSERT_TRUE(isPngFile(png));
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(png, "PNG"));
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGBA8888), picture.convertToFormat(QImage::Format_RGBA8888));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FastPngTest, ::testing::Values(QSize(1, 1), QSize(3, 7), QSize(257, 100)));

// An opaque picture travels without its alpha and comes back the same.
TEST(FastPngOpaqueTest, DecodesToTheSamePixelsWithoutTransparency)
{
    QImage picture(QSize(131, 67), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
    }
    const QByteArray png = fastPngBytes(picture);
    ASSERT_TRUE(isPngFile(png));
    // Skips the 8-byte signature, the 8 bytes of chunk length and type, then width (4), height (4)
    // and bit depth (1), which leads to byte 25.
    EXPECT_EQ(png.at(8 + 8 + 9), char(2));  // IHDR colour type: RGB
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(png, "PNG"));
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), picture);
}

TEST(FastPngNullTest, NullPictureGivesNoBytes)
{
    EXPECT_TRUE(fastPngBytes(QImage()).isEmpty());
}

}  // namespace
}  // namespace album
