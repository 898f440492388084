/*
 * Checks the BMP writer and reader, both together and apart. Written files are inspected byte by
 * byte and read back, while files assembled by hand reach the decoder in row orders and depths
 * that the writer's checks don't cover. Damaged variants of one good file must each end in a
 * PictureError that carries the file's path.
 */
#include "core/image/BmpFile.h"
#include "core/image/PictureError.h"

#include "PictureFixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>

using namespace album;
using namespace album::test;

namespace {

// Each channel follows its own formula, so swapped channels, rows or columns show up: pixel (1, 0)
// is (37, 7, 3) and pixel (0, 1) is (1, 60, 3).
QImage patterned(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 37 + y) & 0xff, (y * 53 + 7) & 0xff, (x * y * 11 + 3) & 0xff));
    return picture;
}

// BMP numbers are little-endian, so the highest byte is taken first and shifted up. Without the
// quint8 cast, a byte above 0x7f could be sign-extended where char is signed and spoil the higher
// bits.
quint32 u32(const QByteArray &bytes, int offset)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | quint8(bytes[offset + i]);
    return value;
}

void putU32(QByteArray &bytes, int offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xff);
}

void putU16(QByteArray &bytes, int offset, quint16 value)
{
    bytes[offset] = char(value & 0xff);
    bytes[offset + 1] = char(value >> 8);
}

// A hand-made BMP with the given depth and row order; rows hold `rows`
// top to bottom as BGR(X).
QByteArray handMadeBmp(int width, const QList<QList<QRgb>> &rows, int bits, bool topDown)
{
    // Rows are padded to a multiple of four bytes: three 24-bit pixels take 9 bytes and are stored
    // in (72 + 31) / 32 * 4 = 12.
    const int stride = (width * bits + 31) / 32 * 4;
    const int height = int(rows.size());
    // The zero fill also sets the fields not written below, among them the compression at offset
    // 30, where 0 means uncompressed.
    QByteArray bytes(54 + stride * height, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    putU32(bytes, 2, quint32(bytes.size()));
    putU32(bytes, 10, 54);
    putU32(bytes, 14, 40);
    putU32(bytes, 18, quint32(width));
    // A negative height marks rows stored top to bottom; it is written as its two's complement.
    putU32(bytes, 22, quint32(topDown ? -height : height));
    putU16(bytes, 26, 1);
    putU16(bytes, 28, quint16(bits));
    for (int r = 0; r < height; ++r) {
        // In a bottom-up file of two rows, the top picture row goes to file row 1.
        const int fileRow = topDown ? r : height - 1 - r;
        for (int x = 0; x < width; ++x) {
            const int at = 54 + fileRow * stride + x * bits / 8;
            bytes[at] = char(qBlue(rows[r][x]));
            bytes[at + 1] = char(qGreen(rows[r][x]));
            bytes[at + 2] = char(qRed(rows[r][x]));
            if (bits == 32)
                bytes[at + 3] = char(0x5a);  // unused byte, must be ignored
        }
    }
    return bytes;
}

TEST(BmpFileTest, RoundTripIsExactForEveryRowPadding)
{
    QTemporaryDir dir;
    // These widths cover every padding from 0 to 3 bytes: 4 needs none, 1 needs one, 2 needs two
    // and 3 needs three.
    for (int width : {1, 2, 3, 4, 5, 7, 150}) {
        for (int height : {1, 3}) {
            SCOPED_TRACE(testing::Message() << width << "x" << height);
            const QImage picture = patterned(width, height);
            const QString path = dir.filePath(QStringLiteral("p_%1_%2.bmp").arg(width).arg(height));
            WriteBmp(picture, path);

            const QByteArray bytes = readBytes(path);
            const int stride = (width * 3 + 3) / 4 * 4;
            ASSERT_EQ(bytes.size(), 54 + stride * height);
            EXPECT_EQ(bytes.left(2), QByteArray("BM"));
            EXPECT_EQ(u32(bytes, 2), quint32(bytes.size()));
            EXPECT_EQ(u32(bytes, 10), 54u);
            EXPECT_EQ(u32(bytes, 14), 40u);
            EXPECT_EQ(u32(bytes, 22), quint32(height));  // bottom-up
            EXPECT_EQ(quint8(bytes[28]), 24);
            EXPECT_EQ(u32(bytes, 30), 0u);
            // The first stored row is the bottom one, in BGR order.
            EXPECT_EQ(quint8(bytes[54]), qBlue(picture.pixel(0, height - 1)));
            EXPECT_EQ(quint8(bytes[56]), qRed(picture.pixel(0, height - 1)));

            const QImage back = ReadBmp(path);
            ASSERT_EQ(back.size(), picture.size());
            EXPECT_EQ(back, picture);
        }
    }
}

TEST(BmpFileTest, ReadsTopDownAnd32BitFiles)
{
    const QList<QList<QRgb>> rows = {{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(1, 2, 3)},
                                     {qRgb(0, 0, 255), qRgb(9, 8, 7), qRgb(255, 255, 255)}};
    for (int bits : {24, 32}) {
        for (bool topDown : {false, true}) {
            SCOPED_TRACE(testing::Message() << bits << " bits" << (topDown ? " top-down" : " bottom-up"));
            // All four variants describe the same picture, so the expected pixels don't depend on
            // depth or row order.
            const QImage picture = DecodeBmp(handMadeBmp(3, rows, bits, topDown), "hand.bmp");
            ASSERT_EQ(picture.size(), QSize(3, 2));
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 3; ++x)
                    EXPECT_EQ(picture.pixel(x, y), rows[y][x]) << x << "," << y;
        }
    }
}

TEST(BmpFileTest, MalformedFilesGiveAnErrorNamingTheFile)
{
    const QByteArray good = handMadeBmp(3, {{qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9)}}, 24, false);
    // If the unchanged file were refused, the refusals below would prove nothing about the damage.
    ASSERT_NO_THROW(DecodeBmp(good, "good.bmp"));
    const auto changed = [&good](int offset, quint32 value, bool word = false) {
        QByteArray bytes = good;
        // Planes and depth are adjacent 16-bit fields; a 32-bit write at 26 would overwrite the
        // depth at 28 as well.
        word ? putU16(bytes, offset, quint16(value)) : putU32(bytes, offset, value);
        return bytes;
    };
    // Apart from the empty one, each case spoils one thing in the 66-byte good file. Cutting off
    // the last byte removes only row padding, yet that must be refused too. A height of 100000
    // would need 1,200,000 bytes of pixels, and 0x80000000 is the one 32-bit height whose sign
    // can't be turned.
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"header only half there", good.left(30)},
        {"wrong magic", QByteArray("PK") + good.mid(2)},
        {"info header too small", changed(14, 12)},
        {"info header beyond the file", changed(14, 4000)},
        {"zero width", changed(18, 0)},
        {"negative width", changed(18, quint32(-3))},
        {"zero height", changed(22, 0)},
        {"two planes", changed(26, 2, true)},
        {"palette picture", changed(28, 8, true)},
        {"RLE compression", changed(30, 1)},
        {"bit fields", changed(30, 3)},
        {"pixel data cut short", good.left(good.size() - 1)},
        {"pixel offset beyond the file", changed(10, 5000)},
        {"pixel offset inside the headers", changed(10, 20)},
        {"huge size in a small file", changed(22, 100000)},
        {"absurd size", changed(18, 0x7fffffff)},
        {"smallest height", changed(22, 0x80000000)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The decoder works on the bytes it is given; the path only labels the error, so no
            // such file has to exist.
            DecodeBmp(c.bytes, "frames/broken.bmp");
            ADD_FAILURE() << "accepted";
        } catch (const PictureError &error) {
            EXPECT_EQ(error.path(), QString("frames/broken.bmp"));
            EXPECT_NE(std::string(error.what()).find("frames/broken.bmp"), std::string::npos);
        }
    }
}

TEST(BmpFileTest, MissingFileAndUnwritableTargetAreReported)
{
    QTemporaryDir dir;
    EXPECT_THROW(ReadBmp(dir.filePath("none.bmp")), PictureError);
    // A plain file in the place of a folder makes the target impossible to create, whatever rights
    // the test runs with.
    writeBytes(dir.filePath("plain-file"), "x");
    try {
        WriteBmp(patterned(4, 4), dir.filePath("plain-file/inside.bmp"));
        ADD_FAILURE() << "written below a file";
    } catch (const PictureError &error) {
        EXPECT_EQ(error.path(), dir.filePath("plain-file/inside.bmp"));
    }
}

}  // namespace
