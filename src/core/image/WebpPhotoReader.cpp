/*
 * Reads the size, orientation and date of a WebP picture and, for DecodeWebp, its pixels flattened
 * on white. Both entry points pass the open file and its bytes through infoOf, so they share one
 * header check and one size check. The bytes serve libwebp, while the EXIF chunk is looked up in
 * the file itself. The features filled in by infoOf then decide whether a picture is decoded as a
 * still or through the animation decoder.
 */
#include "core/image/WebpPhotoReader.h"

#include "core/image/AlphaOnWhite.h"
#include "core/image/PhotoExif.h"
#include "core/image/PhotoLimits.h"
#include "core/image/PictureError.h"

#include <QFile>

#include <webp/decode.h>
#include <webp/demux.h>

#include <cstring>
#include <memory>

namespace album {

namespace {

constexpr qint64 kFeaturesHead = 64 * 1024;
// Bounds the chunk walk: a file packed with empty chunks would otherwise cost one read per eight
// bytes.
constexpr int kMaxWebpChunks = 1'000'000;

quint32 littleEndian32(const QByteArray &bytes, int offset)
{
    // The uchar cast keeps bytes from 0x80 up from being sign-extended; 1A 02 00 00 gives 26 + 2 *
    // 256 = 538.
    const auto b = [&](int i) { return quint32(uchar(bytes[offset + i])); };
    return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

// The payload of the EXIF chunk, found by stepping over the RIFF chunks.
QByteArray exifChunk(QFile &file)
{
    // Skips the RIFF header; the seek is absolute, so it doesn't matter how far the caller has
    // read.
    if (!file.seek(12))
        return {};
    for (int i = 0; i < kMaxWebpChunks; ++i) {
        const QByteArray header = file.read(8);
        if (header.size() != 8)
            return {};
        const quint32 length = littleEndian32(header, 4);
        // A chunk that claims more than the file holds ends the search.
        if (length > file.size() - file.pos())
            return {};
        if (header.startsWith("EXIF"))
            return file.read(length);
        // RIFF pads odd payloads to an even length: a chunk at 12 with 5 bytes of payload ends at
        // 25, and the next header starts at 26.
        if (!file.seek(file.pos() + qint64(length) + (length & 1)))
            return {};
    }
    return {};
}

void openWebp(QFile &file, const QString &path)
{
    if (!file.open(QIODevice::ReadOnly))
        throw PictureError(path, QStringLiteral("无法打开相片（%1）").arg(file.errorString()));
}

PhotoInfo infoOf(const QString &path, QFile &file, const QByteArray &bytes, WebPBitstreamFeatures &features)
{
    if (WebPGetFeatures(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()), &features)
        != VP8_STATUS_OK)
        throw PictureError(path, QStringLiteral("不是可读的WebP图片"));
    PhotoInfo info;
    info.format = PhotoFileFormat::WebP;
    info.storedSize = QSize(features.width, features.height);
    // Comes before the chunk walk and any pixel buffer, so an oversized header is refused early.
    RequirePhotoSizeAllowed(path, info.storedSize);
    TakeExifInto(info, exifChunk(file));
    return info;
}

struct DecBufferFree {
    void operator()(WebPDecBuffer *buffer) const { WebPFreeDecBuffer(buffer); }
};
struct AnimDecoderDelete {
    void operator()(WebPAnimDecoder *decoder) const { WebPAnimDecoderDelete(decoder); }
};

QImage decodeStill(const QString &path, const QByteArray &bytes, const WebPBitstreamFeatures &features)
{
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        throw PictureError(path, QStringLiteral("无法启动WebP解码"));
    const bool alpha = features.has_alpha;
    QImage pixels(features.width, features.height, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (pixels.isNull())
        throw PictureError(path, QStringLiteral("图片太大，无法解码"));
    // The decoder writes straight into the picture; the buffer is released in any case.
    const std::unique_ptr<WebPDecBuffer, DecBufferFree> output(&config.output);
    config.options.use_threads = 1;  // the filtering beside the decoding, on a second core
    config.output.colorspace = alpha ? MODE_RGBA : MODE_RGB;
    // The QImage stays the owner of the pixels: WebPFreeDecBuffer does not free external memory.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = pixels.bits();
    // QImage pads rows to four bytes, so an RGB row of 5 pixels takes 16 bytes, not 15.
    config.output.u.RGBA.stride = int(pixels.bytesPerLine());
    config.output.u.RGBA.size = size_t(pixels.sizeInBytes());
    if (WebPDecode(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()), &config)
        != VP8_STATUS_OK)
        throw PictureError(path, QStringLiteral("WebP图像数据已损坏"));
    return alpha ? LayOnWhite(std::move(pixels)) : pixels;
}

QImage decodeFirstFrame(const QString &path, const QByteArray &bytes)
{
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options))
        throw PictureError(path, QStringLiteral("无法启动WebP解码"));
    // Colour not premultiplied by alpha, four bytes a pixel, as the QImage format and stride below
    // expect.
    options.color_mode = MODE_RGBA;
    options.use_threads = 0;
    WebPData data{reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())};
    // The decoder reads from `bytes` without copying them, so they must outlive it.
    const std::unique_ptr<WebPAnimDecoder, AnimDecoderDelete> decoder(WebPAnimDecoderNew(&data, &options));
    WebPAnimInfo animation;
    if (!decoder || !WebPAnimDecoderGetInfo(decoder.get(), &animation))
        throw PictureError(path, QStringLiteral("WebP图像数据已损坏"));
    uint8_t *canvas = nullptr;
    int timestamp = 0;
    // The canvas has the animation's full size even if the first frame covers only part of it.
    if (!WebPAnimDecoderGetNext(decoder.get(), &canvas, &timestamp) || !canvas)
        throw PictureError(path, QStringLiteral("WebP图像数据已损坏"));
    // The canvas belongs to the decoder: copy it out before it goes.
    QImage frame(canvas, int(animation.canvas_width), int(animation.canvas_height), int(animation.canvas_width) * 4,
                 QImage::Format_RGBA8888);
    return LayOnWhite(frame.copy());
}

}  // namespace

PhotoInfo ReadWebpInfo(const QString &path)
{
    QFile file(path);
    openWebp(file, path);
    QByteArray head = file.read(kFeaturesHead);
    WebPBitstreamFeatures features;
    // The head is normally enough for the size; otherwise the rest is appended from the current
    // position, making `head` the whole file.
    if (WebPGetFeatures(reinterpret_cast<const uint8_t *>(head.constData()), size_t(head.size()), &features)
        == VP8_STATUS_NOT_ENOUGH_DATA)
        head += file.readAll();
    return infoOf(path, file, head, features);
}

StoredPicture DecodeWebp(const QString &path)
{
    QFile file(path);
    openWebp(file, path);
    const QByteArray bytes = file.readAll();
    WebPBitstreamFeatures features;
    StoredPicture stored;
    // Must precede the decoding: it fills `features`, which the next line reads.
    stored.info = infoOf(path, file, bytes, features);
    stored.pixels = features.has_animation ? decodeFirstFrame(path, bytes) : decodeStill(path, bytes, features);
    return stored;
}

}  // namespace album
