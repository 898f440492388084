/*
 * Encodes test pictures into byte arrays in several photo formats, with variants in sample depth,
 * palette, interlacing, alpha, orientation and ink polarity. PNG is mostly put together by hand,
 * while the other formats go through their own encoder libraries. An Exif block built once can be
 * handed to the PNG, WebP and HEIF writers, and pixels turned beforehand for an orientation go
 * with a tag of the same number. Encoder results are mostly checked by non-fatal expectations, so
 * a function carries on after a failed one unless it returns early.
 */
#include "PhotoFormatFixtures.h"

#include <QFile>
#include <QList>
#include <QPainter>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

#include <libheif/heif.h>
#include <png.h>
#include <tiffio.h>
#include <webp/encode.h>
#include <webp/mux.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace album::test {

namespace {

void putBigEndian32(QByteArray &out, quint32 value)
{
    out.append(char(value >> 24)).append(char(value >> 16)).append(char(value >> 8)).append(char(value));
}

void putBigEndian16(QByteArray &out, quint16 value)
{
    out.append(char(value >> 8)).append(char(value));
}

// The length counts only the data, while the checksum covers the four type letters and the data.
// For IHDR that is a length of 13 and a checksum over 17 bytes.
void putChunk(QByteArray &out, const char *type, const QByteArray &data)
{
    putBigEndian32(out, quint32(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    out += typed;
    putBigEndian32(out, quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))));
}

// Writes the low `bytes` bytes of `value` in the chosen byte order: 42 in two bytes is 00 2A
// big-endian and 2A 00 little-endian.
void putExifValue(QByteArray &out, quint32 value, int bytes, bool bigEndian)
{
    for (int i = 0; i < bytes; ++i) {
        const int shift = bigEndian ? 8 * (bytes - 1 - i) : 8 * i;
        out.append(char((value >> shift) & 0xff));
    }
}

// Writes exactly 12 bytes for either kind of value, which the fixed offsets in exifTiffData count
// on. Orientation 6 in big-endian order fills the value field with 00 06 00 00.
void putExifEntry(QByteArray &out, quint16 tag, quint16 type, quint32 count, quint32 value, bool bigEndian)
{
    putExifValue(out, tag, 2, bigEndian);
    putExifValue(out, type, 2, bigEndian);
    putExifValue(out, count, 4, bigEndian);
    if (type == 3) {  // a SHORT sits left-justified in the value field
        putExifValue(out, value, 2, bigEndian);
        putExifValue(out, 0, 2, bigEndian);
    } else {
        putExifValue(out, value, 4, bigEndian);
    }
}

}  // namespace

QImage photoCard(int width, int height, bool transparentCorner)
{
    QImage picture(width, height, QImage::Format_RGBA8888);
    picture.fill(kCardFill);
    QPainter painter(&picture);
    // Source mode replaces pixels together with their alpha. With the default blending, painting a
    // fully transparent corner would leave the card's fill as it was.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(0, 0, width / 2, height / 2, kCardCorner);
    // Subtracting the half keeps odd sizes covered: a width of 5 is split into 2 and 3.
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2,
                     transparentCorner ? QColor(0, 0, 0, 0) : kCardOpposite);
    return picture;
}

// Applies the inverse of what a viewer does for the Exif orientation, so turning the result as the
// tag asks gives `upright` again. Values 5 to 8 swap width and height; 1 and unknown values return
// the picture unchanged.
QImage storedForOrientation(const QImage &upright, int orientation)
{
    const auto turned = [&](int degrees) { return upright.transformed(QTransform().rotate(degrees)); };
    switch (orientation) {
    case 2: return upright.mirrored(true, false);
    case 3: return turned(180);
    case 4: return upright.mirrored(false, true);
    case 5: return turned(90).mirrored(true, false);   // transposed
    case 6: return turned(-90);                        // shown turned a quarter clockwise
    case 7: return turned(-90).mirrored(true, false);  // transversed
    case 8: return turned(90);
    default: return upright;
    }
}

// Builds a TIFF structure with hard-coded offsets. The header takes 8 bytes and IFD0 takes 2 + 2 ×
// 12 + 4 = 30, so the Exif IFD starts at 38; that one takes 2 + 12 + 4 = 18, so the date text
// starts at 56. Adding an entry to either IFD moves everything behind it, and the offsets 38 and
// 56 must follow.
QByteArray exifTiffData(int orientation, const QByteArray &taken, bool bigEndian)
{
    QByteArray out(bigEndian ? "MM" : "II");
    putExifValue(out, 42, 2, bigEndian);
    putExifValue(out, 8, 4, bigEndian);  // IFD0
    putExifValue(out, 2, 2, bigEndian);
    putExifEntry(out, 0x0112, 3, 1, quint32(orientation), bigEndian);
    putExifEntry(out, 0x8769, 4, 1, 38, bigEndian);  // the Exif IFD right after IFD0
    putExifValue(out, 0, 4, bigEndian);
    putExifValue(out, 1, 2, bigEndian);
    putExifEntry(out, 0x9003, 2, 20, 56, bigEndian);
    putExifValue(out, 0, 4, bigEndian);
    // The entry promises 20 bytes, so the text is cut or padded with spaces to 19 and closed with
    // a NUL. An empty date becomes 19 spaces.
    out += taken.left(19).leftJustified(19, ' ');
    out.append('\0');
    return out;
}

namespace {

// The io pointer is the QByteArray that interlacedPng registered with png_set_write_fn.
void appendPngData(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(data), qsizetype(length));
}

// Given explicitly because libpng's default flush would treat the io pointer as a FILE.
void flushNothing(png_structp) {}

// Leaves the Adam7 passes to libpng, since the hand-written path in pngBytes stores rows only from
// top to bottom.
QByteArray interlacedPng(const QImage &picture)
{
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, appendPngData, flushNothing);
    png_set_IHDR(png, info, png_uint_32(picture.width()), png_uint_32(picture.height()), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_bytep> rows;
    for (int y = 0; y < picture.height(); ++y)
        rows.push_back(const_cast<png_bytep>(picture.constScanLine(y)));
    // libpng keeps these row pointers without copying the pixels, so `rows` and `picture` must
    // stay alive until png_write_png returns.
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace

// Chunk order matters here: IHDR comes first, PLTE goes before tRNS, and both go before IDAT. The
// interlaced kind takes another path that cannot carry Exif, so passing some with it fails the
// test.
QByteArray pngBytes(const QImage &source, PngKind kind, const QByteArray &exif)
{
    const QImage picture = source.convertToFormat(QImage::Format_RGBA8888);
    if (kind == PngKind::Rgba8Interlaced) {
        EXPECT_TRUE(exif.isEmpty());
        return interlacedPng(picture);
    }
    const int w = picture.width(), h = picture.height();
    QByteArray header;
    putBigEndian32(header, quint32(w));
    putBigEndian32(header, quint32(h));
    const bool sixteen = kind == PngKind::Rgba16 || kind == PngKind::Rgb16 || kind == PngKind::GreyTrns16;
    // PNG colour types: 3 is palette, 0 grey, 2 RGB and 6 RGBA. The pixel loop below must write as
    // many samples per pixel as the type chosen here announces.
    const char colourType = kind == PngKind::PaletteTrns ? 3 : kind == PngKind::GreyTrns16 ? 0 : kind == PngKind::Rgb16 ? 2 : 6;
    header.append(char(sixteen ? 16 : 8)).append(colourType).append('\0').append('\0').append('\0');

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    putChunk(png, "IHDR", header);
    if (!exif.isEmpty())
        putChunk(png, "eXIf", exif);

    QList<QRgb> palette;
    constexpr quint16 kTransparentGrey = 0x1234;  // no opaque grey level is this (they are multiples of 257)
    // Collects the distinct colours in reading order, alpha included, so one RGB value with two
    // alphas takes two entries. Indices are written as single bytes, hence the limit of 256.
    if (kind == PngKind::PaletteTrns) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (!palette.contains(picture.pixel(x, y)))
                    palette << picture.pixel(x, y);
        EXPECT_LE(palette.size(), 256);
        QByteArray plte, trns;
        for (QRgb colour : palette) {
            plte.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
            trns.append(char(qAlpha(colour)));
        }
        // The colour goes into PLTE and its alpha into tRNS at the same index, so both lists must
        // keep the same order.
        putChunk(png, "PLTE", plte);
        putChunk(png, "tRNS", trns);
    } else if (kind == PngKind::GreyTrns16) {
        QByteArray trns;
        putBigEndian16(trns, kTransparentGrey);
        putChunk(png, "tRNS", trns);
    }

    // Each row is one filter byte followed by its samples: a 2 × 2 Rgba8 picture gives 2 × (1 + 8)
    // = 18 bytes before compression.
    QByteArray raw;
    for (int y = 0; y < h; ++y) {
        raw.append('\0');  // no filter
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const int channels[4] = {qRed(pixel), qGreen(pixel), qBlue(pixel), qAlpha(pixel)};
            switch (kind) {
            case PngKind::Rgba8:
                for (int c : channels)
                    raw.append(char(c));
                break;
            case PngKind::Rgba16:
            case PngKind::Rgb16:
                // Multiplying by 257 repeats the byte, so 200 becomes 51400 (0xC8C8) and 255
                // becomes 65535. Rgb16 stops after three channels and drops the alpha.
                for (int i = 0; i < (kind == PngKind::Rgba16 ? 4 : 3); ++i)
                    putBigEndian16(raw, quint16(channels[i] * 257));
                break;
            case PngKind::PaletteTrns: raw.append(char(palette.indexOf(pixel))); break;
            case PngKind::GreyTrns16:
                // Green stands for the grey level. Only alpha 0 maps to the transparent level; a
                // partly transparent pixel becomes opaque grey.
                putBigEndian16(raw, qAlpha(pixel) == 0 ? kTransparentGrey : quint16(qGreen(pixel) * 257));
                break;
            // Not reached, as this kind returned at the top; the case keeps the switch complete.
            case PngKind::Rgba8Interlaced: break;
            }
        }
    }
    putChunk(png, "IDAT", qCompress(raw).mid(4));  // qCompress puts the length before the zlib stream
    putChunk(png, "IEND", {});
    return png;
}

// Encodes the picture first, and only when there is Exif wraps the finished bytes in a container
// holding both. Lossy output uses quality 95, so its colours are close to the source but not
// exact.
QByteArray webpBytes(const QImage &source, bool lossless, const QByteArray &exif)
{
    const QImage picture = source.convertToFormat(QImage::Format_RGBA8888);
    uint8_t *encoded = nullptr;
    const size_t size =
        lossless ? WebPEncodeLosslessRGBA(picture.constBits(), picture.width(), picture.height(),
                                          int(picture.bytesPerLine()), &encoded)
                 : WebPEncodeRGBA(picture.constBits(), picture.width(), picture.height(), int(picture.bytesPerLine()),
                                  95, &encoded);
    EXPECT_GT(size, 0u);
    QByteArray bytes(reinterpret_cast<const char *>(encoded), qsizetype(size));
    WebPFree(encoded);
    if (exif.isEmpty())
        return bytes;

    WebPMux *mux = WebPMuxNew();
    // WebPData only points at the bytes. The final 1 in the two calls below makes the mux keep its
    // own copies.
    const WebPData image{reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())};
    const WebPData exifData{reinterpret_cast<const uint8_t *>(exif.constData()), size_t(exif.size())};
    EXPECT_EQ(WebPMuxSetImage(mux, &image, 1), WEBP_MUX_OK);
    EXPECT_EQ(WebPMuxSetChunk(mux, "EXIF", &exifData, 1), WEBP_MUX_OK);
    WebPData assembled;
    WebPDataInit(&assembled);
    EXPECT_EQ(WebPMuxAssemble(mux, &assembled), WEBP_MUX_OK);
    // Copied before WebPDataClear frees the assembled buffer.
    const QByteArray withExif(reinterpret_cast<const char *>(assembled.bytes), qsizetype(assembled.size));
    WebPDataClear(&assembled);
    WebPMuxDelete(mux);
    return withExif;
}

// Needs at least one frame, whose size sets the canvas. The other frames must match that size,
// because the import reads that many pixels from each.
QByteArray animatedWebpBytes(const QList<QImage> &frames)
{
    const QSize size = frames.first().size();
    WebPAnimEncoderOptions options;
    WebPAnimEncoderOptionsInit(&options);
    WebPAnimEncoder *encoder = WebPAnimEncoderNew(size.width(), size.height(), &options);
    int timestamp = 0;
    for (const QImage &frame : frames) {
        const QImage rgba = frame.convertToFormat(QImage::Format_RGBA8888);
        WebPPicture picture;
        WebPPictureInit(&picture);
        picture.width = size.width();
        picture.height = size.height();
        // Chosen before the import, which fills either ARGB or YUV planes depending on this flag;
        // lossless coding works from ARGB.
        picture.use_argb = 1;
        WebPPictureImportRGBA(&picture, rgba.constBits(), int(rgba.bytesPerLine()));
        WebPConfig config;
        WebPConfigInit(&config);
        config.lossless = 1;
        EXPECT_TRUE(WebPAnimEncoderAdd(encoder, &picture, timestamp, &config));
        WebPPictureFree(&picture);
        timestamp += 100;
    }
    // A null frame closes the animation and gives the last frame its duration: two frames start at
    // 0 and 100 ms and end at 200 ms.
    WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr);
    WebPData assembled;
    WebPDataInit(&assembled);
    EXPECT_TRUE(WebPAnimEncoderAssemble(encoder, &assembled));
    const QByteArray bytes(reinterpret_cast<const char *>(assembled.bytes), qsizetype(assembled.size));
    WebPDataClear(&assembled);
    WebPAnimEncoderDelete(encoder);
    return bytes;
}

// Writes the pages to a file in a temporary folder and reads it back. The folder is deleted when
// the function returns, after the bytes have been read.
QByteArray tiffBytes(const QList<QImage> &pages, int orientation, bool alpha)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.tif"));
    TIFF *tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    EXPECT_NE(tiff, nullptr);
    if (!tiff)
        return {};
    for (qsizetype page = 0; page < pages.size(); ++page) {
        const QImage picture = pages[page].convertToFormat(QImage::Format_RGBA8888);
        const int samples = alpha ? 4 : 3;
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(picture.width()));
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(picture.height()));
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
        // Splits a page into strips of 8 rows, so a height of 20 gives strips of 8, 8 and 4.
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 8);
        TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
        TIFFSetField(tiff, TIFFTAG_PAGENUMBER, uint16_t(page), uint16_t(pages.size()));
        if (alpha) {
            // Unassociated alpha means the colours are not multiplied by it, which matches the
            // pixels of Format_RGBA8888.
            const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
            TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &extra);
        }
        // Only the first page carries the orientation and the date; later pages have neither tag.
        if (page == 0) {
            TIFFSetField(tiff, TIFFTAG_ORIENTATION, uint16_t(orientation));
            TIFFSetField(tiff, TIFFTAG_DATETIME, "2021:02:03 04:05:06");
        }
        std::vector<uchar> row(std::size_t(picture.width()) * samples);
        for (int y = 0; y < picture.height(); ++y) {
            const uchar *in = picture.constScanLine(y);
            // Takes the first `samples` of every four bytes. Without alpha, the pixel at x = 2
            // moves from bytes 8..10 to bytes 6..8.
            for (int x = 0; x < picture.width(); ++x)
                std::copy(in + 4 * x, in + 4 * x + samples, row.begin() + std::ptrdiff_t(x) * samples);
            EXPECT_EQ(TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0), 1);
        }
        // Ends the current page; the fields set in the next round belong to a new directory.
        TIFFWriteDirectory(tiff);
    }
    // Closing writes out what is still pending, so it has to come before the file is read.
    TIFFClose(tiff);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

namespace {

// Receives the file from heif_context_write; `bytes` is the QByteArray passed there as user data.
heif_error appendTo(heif_context *, const void *data, size_t size, void *bytes)
{
    static_cast<QByteArray *>(bytes)->append(static_cast<const char *>(data), qsizetype(size));
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

}  // namespace

// Expects pixels already arranged for `orientation`, as storedForOrientation returns them, and
// only records the orientation beside them. Alpha is encoded only when the image format has an
// alpha channel. The result is empty when no encoder for the codec is available.
QByteArray heifBytes(const QImage &stored, HeifCodec codec, int orientation, const QByteArray &exif)
{
    const bool alpha = stored.hasAlphaChannel();
    const QImage picture = stored.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    // libheif's encoders are registered while it is initialised, as the readers keep it.
    heif_init(nullptr);
    // Pairs heif_init with heif_deinit on every return path. The pointer is a dummy that is never
    // followed; it only has to be non-null, or unique_ptr would not run the deleter.
    const std::unique_ptr<void, void (*)(void *)> deinit(reinterpret_cast<void *>(1), [](void *) { heif_deinit(); });
    heif_context *context = heif_context_alloc();
    heif_encoder *encoder = nullptr;
    EXPECT_EQ(heif_context_get_encoder_for_format(
                  context, codec == HeifCodec::Hevc ? heif_compression_HEVC : heif_compression_AV1, &encoder)
                  .code,
              heif_error_Ok);
    if (!encoder) {
        heif_context_free(context);
        return {};
    }
    heif_encoder_set_lossy_quality(encoder, 95);
    if (codec == HeifCodec::Av1)
        heif_encoder_set_parameter(encoder, "speed", "8");

    heif_image *image = nullptr;
    heif_image_create(picture.width(), picture.height(), heif_colorspace_RGB,
                      alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, picture.width(), picture.height(), 8);
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    const int rowBytes = picture.width() * (alpha ? 4 : 3);
    // Copies row by row because the two strides can differ: QImage pads RGB888 rows to 4 bytes, so
    // a width of 5 has 15 bytes of pixels in a row of 16.
    for (int y = 0; y < picture.height(); ++y)
        std::copy(picture.constScanLine(y), picture.constScanLine(y) + rowBytes, plane + std::ptrdiff_t(y) * stride);

    heif_encoding_options *options = heif_encoding_options_alloc();
    // The cast works because libheif numbers its orientations 1 to 8 as Exif does.
    options->image_orientation = heif_orientation(orientation);
    heif_image_handle *handle = nullptr;
    EXPECT_EQ(heif_context_encode_image(context, image, encoder, options, &handle).code, heif_error_Ok);
    // The metadata attaches to the encoded image's handle, so this has to follow the encoding and
    // come before the context is written.
    if (handle && !exif.isEmpty()) {
        EXPECT_EQ(heif_context_add_exif_metadata(context, handle, exif.constData(), int(exif.size())).code,
                  heif_error_Ok);
    }
    QByteArray bytes;
    heif_writer writer{1, appendTo};
    EXPECT_EQ(heif_context_write(context, &writer, &bytes).code, heif_error_Ok);
    heif_image_handle_release(handle);
    heif_encoding_options_free(options);
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
    return bytes;
}

// Turns RGB into four inks and stores them as CMYK or YCCK. The kinds other than Plain carry an
// Adobe marker and inverted ink values, where 255 means no ink.
QByteArray cmykJpegBytes(const QImage &source, CmykKind kind)
{
    const QImage picture = source.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    // Set before jpeg_create_compress, which already reports errors through it. The standard
    // handler ends the process on a fatal error, so no return codes are checked here.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    // Starting from null and 0, jpeg_mem_dest allocates the buffer itself and leaves it to the
    // caller to free.
    unsigned char *memory = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &memory, &size);
    cinfo.image_width = JDIMENSION(picture.width());
    cinfo.image_height = JDIMENSION(picture.height());
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, kind == CmykKind::AdobeYcck ? JCS_YCCK : JCS_CMYK);
    // Must come after jpeg_set_colorspace, which sets this flag itself for both colour spaces.
    cinfo.write_Adobe_marker = kind == CmykKind::Plain ? FALSE : TRUE;
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(std::size_t(picture.width()) * 4);
    const bool inverted = kind != CmykKind::Plain;
    for (int y = 0; y < picture.height(); ++y) {
        const uchar *in = picture.constScanLine(y);
        for (int x = 0; x < picture.width(); ++x, in += 3) {
            const int brightest = std::max({in[0], in[1], in[2]});
            // Black is taken from the brightest channel and the other inks are scaled to it. RGB
            // (200, 100, 50) gives inks 0, 127, 191, 55, stored inverted as 255, 128, 64, 200.
            // Pure black would divide by zero, so it gets 0, 0, 0, 255.
            const int ink[4] = {brightest ? (brightest - in[0]) * 255 / brightest : 0,
                                brightest ? (brightest - in[1]) * 255 / brightest : 0,
                                brightest ? (brightest - in[2]) * 255 / brightest : 0, 255 - brightest};
            for (int c = 0; c < 4; ++c)
                row[std::size_t(x) * 4 + c] = JSAMPLE(inverted ? 255 - ink[c] : ink[c]);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    // Read only after jpeg_finish_compress, which sets the final pointer and size; the buffer may
    // have been replaced by a larger one while it grew.
    const QByteArray bytes(reinterpret_cast<const char *>(memory), qsizetype(size));
    jpeg_destroy_compress(&cinfo);
    // Destroying the compressor does not release the output buffer, which came from malloc.
    std::free(memory);
    return bytes;
}

}  // namespace album::test
