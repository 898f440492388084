/*
 * Decides from a file's own bytes whether they are a suitable JPEG or a PNG, and otherwise builds
 * a PNG in memory. The JPEG check walks the segment headers up to the first frame header and
 * decodes no pixels. The PNG writer copies the rows into one buffer, compresses it with zlib in a
 * single call and wraps the result in chunks with length and checksum.
 */
#include "core/render/player/RendererPictureBytes.h"

#include <QtEndian>

#include <zlib.h>

#include <cstring>

namespace album {

namespace {

// Ties deflateEnd to the scope, so that each return after a successful deflateInit frees zlib's
// memory. Copying is disabled because two copies would end the same zlib state twice.
struct DeflateStream {
    // Zeroed because deflateInit reads the allocator fields; null there selects zlib's own
    // allocator.
    z_stream stream{};
    bool ready = false;
    DeflateStream() { ready = deflateInit(&stream, Z_BEST_SPEED) == Z_OK; }
    ~DeflateStream()
    {
        if (ready)
            deflateEnd(&stream);
    }
    DeflateStream(const DeflateStream &) = delete;
    DeflateStream &operator=(const DeflateStream &) = delete;
};

void appendBigEndian(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void appendChunk(QByteArray &out, const char type[4], const QByteArray &data)
{
    appendBigEndian(out, static_cast<quint32>(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    // A PNG checksum covers the chunk's type and data but not its length, hence the start behind
    // the length field.
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef *>(out.constData() + start),
                            static_cast<uInt>(out.size() - start));
    appendBigEndian(out, static_cast<quint32>(crc));
}

}  // namespace

bool rendererReadsJpeg(const QByteArray &bytes)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); };
    if (bytes.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return false;
    qsizetype pos = 2;
    while (pos + 4 <= bytes.size()) {
        if (byte(pos) != 0xFF)
            return false;
        const unsigned char marker = byte(pos + 1);
        if (marker == 0xFF) {  // fill byte
            ++pos;
            continue;
        }
        // These markers stand alone with no length field, so just their two bytes are skipped.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            pos += 2;
            continue;
        }
        // The length counts its own two bytes but not the marker, so less than 2 is malformed. A
        // segment at position 2 with length 16 puts the next marker at 2 + 2 + 16 = 20.
        const qsizetype length = (byte(pos + 2) << 8) | byte(pos + 3);
        if (length < 2)
            return false;
        // C4, C8 and CC lie in the range of the frame markers but do not start a frame.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (marker > 0xC2 || pos + 10 > bytes.size())
                return false;  // lossless, hierarchical or arithmetic coding
            // Behind marker and length come one byte of precision, two of height, two of width and
            // the component count, which puts the count at offset 9.
            const int precision = byte(pos + 4);
            const int components = byte(pos + 9);
            return precision == 8 && (components == 1 || components == 3);
        }
        if (marker == 0xDA || marker == 0xD9)
            return false;  // scan data before any frame header
        pos += 2 + length;
    }
    return false;
}

bool isPngFile(const QByteArray &bytes)
{
    return bytes.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8));
}

QByteArray fastPngBytes(const QImage &picture)
{
    if (picture.isNull())
        return {};
    // A picture without transparency goes as RGB: a quarter less to pack and unpack.
    const bool opaque = !picture.hasAlphaChannel();
    const QImage rgba = picture.convertToFormat(opaque ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
    const int width = rgba.width();
    const int height = rgba.height();
    const qsizetype rowBytes = qsizetype(width) * (opaque ? 3 : 4);

    // Every row starts with filter type 0 (none).
    QByteArray raw;
    // Rows are copied one by one because QImage pads its scan lines to four bytes: an RGB row of
    // width 5 has 15 bytes of pixels in a 16-byte line.
    raw.resize((rowBytes + 1) * height);
    char *out = raw.data();
    for (int y = 0; y < height; ++y) {
        *out++ = 0;
        std::memcpy(out, rgba.constScanLine(y), static_cast<size_t>(rowBytes));
        out += rowBytes;
    }

    DeflateStream deflater;
    if (!deflater.ready)
        return {};
    QByteArray compressed;
    // deflateBound gives the worst-case size, so one deflate call with Z_FINISH has room to
    // complete; any result but Z_STREAM_END yields an empty array.
    compressed.resize(static_cast<qsizetype>(deflateBound(&deflater.stream, static_cast<uLong>(raw.size()))));
    deflater.stream.next_in = reinterpret_cast<Bytef *>(raw.data());
    deflater.stream.avail_in = static_cast<uInt>(raw.size());
    deflater.stream.next_out = reinterpret_cast<Bytef *>(compressed.data());
    deflater.stream.avail_out = static_cast<uInt>(compressed.size());
    if (deflate(&deflater.stream, Z_FINISH) != Z_STREAM_END)
        return {};
    compressed.resize(static_cast<qsizetype>(deflater.stream.total_out));

    QByteArray header;
    appendBigEndian(header, static_cast<quint32>(width));
    appendBigEndian(header, static_cast<quint32>(height));
    header.append(char(8));  // bits per channel
    header.append(char(opaque ? 2 : 6));  // RGB or RGBA
    header.append(char(0));  // deflate
    header.append(char(0));  // adaptive filtering (every row uses none)
    header.append(char(0));  // not interlaced

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", QByteArray());
    return png;
}

}  // namespace album
