/*
 * Converts between QImage and the bytes of uncompressed BMP files. Writing goes from EncodeBmp,
 * which builds the whole file in memory, to ReplaceFileContents; reading goes from ReadBmp, which
 * loads the whole file, to DecodeBmp. Both directions share the little-endian helpers and
 * rowLength, and both swap red and blue, because RGB888 holds R, G, B while BMP stores B, G, R.
 * DecodeBmp checks every header field it relies on before it touches pixel data.
 */
#include "core/image/BmpFile.h"

#include "core/image/PictureError.h"
#include "core/image/ReplaceFile.h"

#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace album {

namespace {

constexpr int kFileHeaderLength = 14;
constexpr int kInfoHeaderLength = 40;
constexpr std::uint32_t kBiRgb = 0;
constexpr qint64 kMaxPixels = qint64(1) << 28;  // far above any frame or photo slot

void putU16(QByteArray &out, std::uint16_t value)
{
    out.append(char(value & 0xff)).append(char(value >> 8));
}

// Low half first: 2835 is 0x0B13 and becomes the bytes 13 0B 00 00.
void putU32(QByteArray &out, std::uint32_t value)
{
    putU16(out, std::uint16_t(value & 0xffff));
    putU16(out, std::uint16_t(value >> 16));
}

// The caller must have checked that both bytes exist. The casts to uint8_t keep bytes from 0x80 up
// from being sign-extended into the high bits.
std::uint16_t u16At(const QByteArray &bytes, qsizetype offset)
{
    return std::uint16_t(std::uint8_t(bytes[offset]) | std::uint8_t(bytes[offset + 1]) << 8);
}

std::uint32_t u32At(const QByteArray &bytes, qsizetype offset)
{
    return std::uint32_t(u16At(bytes, offset)) | std::uint32_t(u16At(bytes, offset + 2)) << 16;
}

// Rounds the bits up to whole 32-bit units, then gives bytes: 5 pixels of 24 bits are 120 bits,
// (120 + 31) / 32 = 4 units, so 16 bytes, of which the last is padding.
qint64 rowLength(qint64 width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

}  // namespace

QByteArray EncodeBmp(const QImage &picture)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB888);
    const int w = source.width(), h = source.height();
    if (source.isNull() || w <= 0 || h <= 0)
        throw std::invalid_argument("cannot write an empty picture as BMP");
    const qint64 stride = rowLength(w, 24);
    const qint64 pixelBytes = stride * h;
    const qint64 headers = kFileHeaderLength + kInfoHeaderLength;
    // The header's size fields have 32 bits, so a larger total would be stored wrapped.
    if (headers + pixelBytes > std::numeric_limits<std::uint32_t>::max())
        throw std::invalid_argument("picture too large for a BMP file");

    QByteArray out;
    out.reserve(qsizetype(headers + pixelBytes));
    out.append("BM");
    putU32(out, std::uint32_t(headers + pixelBytes));
    putU32(out, 0);  // reserved
    putU32(out, std::uint32_t(headers));
    putU32(out, kInfoHeaderLength);
    putU32(out, std::uint32_t(w));
    putU32(out, std::uint32_t(h));  // positive: bottom-up rows
    putU16(out, 1);                 // planes
    putU16(out, 24);
    putU32(out, kBiRgb);
    putU32(out, std::uint32_t(pixelBytes));
    putU32(out, kBmpPixelsPerMetre);
    putU32(out, kBmpPixelsPerMetre);
    putU32(out, 0);  // colours used
    putU32(out, 0);  // important colours

    const qsizetype start = out.size();
    // The header fields above must add up to exactly 54 bytes, because the pixel offset already
    // written says so. The new bytes are not initialised, which is why the loop also fills the
    // padding.
    out.resize(qsizetype(headers + pixelBytes));
    char *row = out.data() + start;
    // Starts with the picture's last row, since a positive height means that the file's first row
    // is the bottom one.
    for (int y = h - 1; y >= 0; --y, row += stride) {
        const uchar *in = source.constScanLine(y);
        for (int x = 0; x < w; ++x, in += 3) {
            row[x * 3] = char(in[2]);
            row[x * 3 + 1] = char(in[1]);
            row[x * 3 + 2] = char(in[0]);
        }
        for (qint64 pad = qint64(w) * 3; pad < stride; ++pad)
            row[pad] = 0;
    }
    return out;
}

// Encoding ends before the file is touched, so a picture that EncodeBmp rejects leaves an existing
// file as it was.
void WriteBmp(const QImage &picture, const QString &path)
{
    ReplaceFileContents(path, EncodeBmp(picture));
}

QImage DecodeBmp(const QByteArray &bytes, const QString &path)
{
    const auto malformed = [&path](const QString &reason) { return PictureError(path, reason); };
    const qint64 size = bytes.size();
    // Having 54 bytes here covers all the fixed header reads below, the furthest of which ends at
    // byte 34.
    if (size < kFileHeaderLength + kInfoHeaderLength || bytes[0] != 'B' || bytes[1] != 'M')
        throw malformed(QStringLiteral("not a BMP picture"));

    const std::uint32_t pixelOffset = u32At(bytes, 10);
    const std::uint32_t infoLength = u32At(bytes, 14);
    // Longer info headers are accepted; their additional fields are skipped because the pixels are
    // found through pixelOffset.
    if (infoLength < kInfoHeaderLength || kFileHeaderLength + qint64(infoLength) > size)
        throw malformed(QStringLiteral("unsupported BMP header"));
    const auto width = std::int32_t(u32At(bytes, 18));
    const auto height = std::int32_t(u32At(bytes, 22));
    const std::uint16_t planes = u16At(bytes, 26);
    const std::uint16_t bitsPerPixel = u16At(bytes, 28);
    const std::uint32_t compression = u32At(bytes, 30);

    if (planes != 1)
        throw malformed(QStringLiteral("malformed BMP header (planes)"));
    if (bitsPerPixel != 24 && bitsPerPixel != 32)
        throw malformed(QStringLiteral("unsupported BMP colour depth (%1 bits)").arg(bitsPerPixel));
    if (compression != kBiRgb)
        throw malformed(QStringLiteral("unsupported BMP compression"));
    // The lowest 32-bit value is refused because its positive counterpart does not fit an int.
    if (width <= 0 || height == 0 || height == std::numeric_limits<std::int32_t>::min())
        throw malformed(QStringLiteral("malformed BMP header (size %1 x %2)").arg(width).arg(height));
    const bool topDown = height < 0;
    const qint64 rows = std::llabs(qint64(height));
    // Caps the allocation before it is made and keeps the row arithmetic small: 2^28 pixels of 4
    // bytes are 2^30 bytes.
    if (qint64(width) * rows > kMaxPixels)
        throw malformed(QStringLiteral("BMP picture too large (%1 x %2)").arg(width).arg(rows));

    const qint64 stride = rowLength(width, bitsPerPixel);
    // Pixels may not overlap the headers, and the last row must be present with its padding. This
    // check is what keeps the row pointers below inside bytes.
    if (pixelOffset < kFileHeaderLength + infoLength || qint64(pixelOffset) + stride * rows > size)
        throw malformed(QStringLiteral("BMP pixel data missing or cut short"));

    QImage picture(width, int(rows), QImage::Format_RGB888);
    if (picture.isNull())
        throw malformed(QStringLiteral("BMP picture too large"));
    const int step = bitsPerPixel / 8;
    for (qint64 r = 0; r < rows; ++r) {
        const auto *in = reinterpret_cast<const uchar *>(bytes.constData() + pixelOffset + r * stride);
        // With 3 rows stored bottom-up, file row 0 goes to picture row 2; stored top-down, it goes
        // to row 0.
        uchar *out = picture.scanLine(int(topDown ? r : rows - 1 - r));
        // At 32 bits the step is 4, so the fourth byte of each pixel is passed over.
        for (int x = 0; x < width; ++x, in += step, out += 3) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
    return picture;
}

QImage ReadBmp(const QString &path)
{
    QFile file(path);
    if (QFileInfo(path).isDir())
        throw PictureError(path, QStringLiteral("不是文件"));
    if (!file.open(QIODevice::ReadOnly))
        throw PictureError(path, QStringLiteral("无法打开图片（%1）").arg(file.errorString()));
    return DecodeBmp(file.readAll(), path);
}

}  // namespace album
