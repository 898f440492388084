/*
 * Reads BMP photos by checking the header first and unpacking pixels second. headerOf picks the
 * size and kind out of the raw bytes, and infoOf turns them into a PhotoInfo and applies the size
 * limits. Both entry points go through this pair, so an oversized photo is refused before pixel
 * memory is taken. DecodeBmpPhoto then chooses DecodeBmp or QImageReader by the plainRgb flag and
 * compares the decoded size with the stated one.
 */
#include "core/image/BmpPhotoReader.h"

#include "core/image/AlphaOnWhite.h"
#include "core/image/BmpFile.h"
#include "core/image/PhotoLimits.h"
#include "core/image/PictureError.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cstdlib>

namespace album {

namespace {

// Does no bounds check, so headerOf tests the length of the data before asking for a field. Bytes
// are folded in from the highest down: 40 01 (hex) with length 2 gives 0x01 << 8 | 0x40 = 320.
quint32 littleEndianAt(const QByteArray &bytes, int offset, int length)
{
    quint32 value = 0;
    for (int i = length - 1; i >= 0; --i)
        value = value << 8 | uchar(bytes[offset + i]);
    return value;
}

struct BmpHeader {
    QSize size;
    bool plainRgb = false;  // 24 or 32 bits, uncompressed: what DecodeBmp reads
};

// The size and kind a BMP header states, read before anything is decoded.
BmpHeader headerOf(const QString &path, const QByteArray &head)
{
    // 26 bytes reach exactly to the end of the height field at offset 22, which covers the size
    // reads of both header kinds.
    if (head.size() < 26 || !head.startsWith("BM"))
        throw PictureError(path, QStringLiteral("不是可读的BMP图片"));
    const quint32 infoLength = littleEndianAt(head, 14, 4);
    BmpHeader header;
    if (infoLength == 12) {  // OS/2 1.x: 16-bit sizes
        header.size = QSize(int(littleEndianAt(head, 18, 2)), int(littleEndianAt(head, 20, 2)));
        return header;
    }
    if (infoLength < 40 || head.size() < 34)
        throw PictureError(path, QStringLiteral("不是可读的BMP图片"));
    const auto width = qint64(qint32(littleEndianAt(head, 18, 4)));
    // A negative height means top-down rows, so -480 is still 480 rows. Widening to 64 bits first
    // matters because the lowest 32-bit value has no positive 32-bit counterpart.
    const auto height = std::llabs(qint64(qint32(littleEndianAt(head, 22, 4))));
    if (width <= 0 || height <= 0)
        throw PictureError(path, QStringLiteral("BMP图片没有像素"));
    header.size = QSize(int(std::min<qint64>(width, INT32_MAX)), int(std::min<qint64>(height, INT32_MAX)));
    const quint32 bits = littleEndianAt(head, 28, 2), compression = littleEndianAt(head, 30, 4);
    header.plainRgb = (bits == 24 || bits == 32) && compression == 0;
    return header;
}

QByteArray readAll(const QString &path, qint64 limit = -1)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PictureError(path, QStringLiteral("无法打开相片（%1）").arg(file.errorString()));
    return limit < 0 ? file.readAll() : file.read(limit);
}

PhotoInfo infoOf(const QString &path, const BmpHeader &header)
{
    if (header.size.isEmpty())
        throw PictureError(path, QStringLiteral("BMP图片没有像素"));
    RequirePhotoSizeAllowed(path, header.size);
    PhotoInfo info;
    info.format = PhotoFileFormat::Bmp;
    info.storedSize = header.size;
    return info;
}

}  // namespace

PhotoInfo ReadBmpInfo(const QString &path)
{
    // headerOf looks no further than byte 34, so the start of the file is enough to learn the size
    // without loading the pixels.
    return infoOf(path, headerOf(path, readAll(path, 64)));
}

StoredPicture DecodeBmpPhoto(const QString &path)
{
    const QByteArray bytes = readAll(path);
    const BmpHeader header = headerOf(path, bytes);
    StoredPicture stored;
    stored.info = infoOf(path, header);
    if (header.plainRgb) {
        try {
            stored.pixels = DecodeBmp(bytes, path);
        } catch (const PictureError &e) {
            throw PictureError(path, QStringLiteral("BMP图像数据已损坏（%1）").arg(e.reason()));
        }
    } else {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "bmp");
        reader.setAutoTransform(false);
        QImage picture;
        if (!reader.read(&picture))
            throw PictureError(path, QStringLiteral("BMP图像数据已损坏（%1）").arg(reader.errorString()));
        stored.pixels = picture.hasAlphaChannel() ? LayOnWhite(picture.convertToFormat(QImage::Format_RGBA8888))
                                                  : picture.convertToFormat(QImage::Format_RGB888);
    }
    // Guarantees to callers that info.storedSize and the pixels agree, whichever decoder ran.
    if (stored.pixels.size() != header.size)
        throw PictureError(path, QStringLiteral("BMP图像数据已损坏"));
    return stored;
}

}  // namespace album
