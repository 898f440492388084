// Reading photos of every format through the one entry point: told by
// content, upright, transparency on white, Exif orientation and date, damaged
// files and forged sizes refused before anything is allocated.
#include "PhotoFormatFixtures.h"
#include "PictureErrorOf.h"
#include "PictureFixtures.h"
#include "TestSupport.h"

#include "core/image/ExifDate.h"
#include "core/image/JpegWriter.h"
#include "core/image/PhotoLimits.h"
#include "core/image/PhotoReader.h"
#include "core/image/ShellThumbnail.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <zlib.h>

namespace album {
namespace {

using namespace album::test;

// The sides differ, so a quarter turn that is missed or made twice shows up as a swapped size.
constexpr int kCardW = 64, kCardH = 48;

// The colours at the centres of the four quarters of an upright card,
// clockwise from the top left.
struct Quarters {
    QColor topLeft, topRight, bottomRight, bottomLeft;
};

// Compares one pixel in the middle of each quarter, away from the borders where lossy coding or
// scaling mixes colours. With transparentCorner the bottom right quarter must be white, the ground
// that transparency is laid on. A wrong size returns from this helper only; the calling test goes
// on.
void expectCard(const QImage &picture, QSize size, bool transparentCorner, int tolerance, const char *what)
{
    ASSERT_EQ(picture.size(), size) << what;
    const int w = picture.width(), h = picture.height();
    const Quarters expected{kCardCorner, kCardFill, transparentCorner ? QColor(Qt::white) : kCardOpposite, kCardFill};
    // Clockwise, in the same order as the colours below; a 64 x 48 card is sampled at (16,12),
    // (48,12), (48,36) and (16,36).
    const QPoint at[4] = {{w / 4, h / 4}, {3 * w / 4, h / 4}, {3 * w / 4, 3 * h / 4}, {w / 4, 3 * h / 4}};
    const QColor colours[4] = {expected.topLeft, expected.topRight, expected.bottomRight, expected.bottomLeft};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(closeTo(picture.pixel(at[i]), colours[i], tolerance))
            << what << ": quarter " << i << " is " << QColor(picture.pixel(at[i])).name().toStdString()
            << ", expected " << colours[i].name().toStdString();
}

// Puts an APP1 segment straight after the JPEG's two-byte start marker. The big-endian segment
// length counts itself but not the marker: 100 bytes of TIFF data make a payload of 106 and a
// length of 108. The length has 16 bits, so the payload must stay within 65533 bytes.
QByteArray jpegWithExif(const QImage &picture, const QByteArray &tiffData)
{
    const QByteArray plain = EncodeJpeg(picture, 95);
    // The explicit length keeps the two NUL bytes, at the first of which a plain C string would
    // end.
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiffData;
    QByteArray segment("\xff\xe1", 2);
    const int length = int(payload.size()) + 2;
    segment.append(char(length >> 8)).append(char(length & 0xff)).append(payload);
    return plain.left(2) + segment + plain.mid(2);
}

// Encodes in memory. The picture's own format decides the kind of BMP, so callers convert to
// RGB888 or Indexed8 first. A failed write is recorded as a test failure, yet whatever bytes there
// are still go back to the caller.
QByteArray bmpBytes(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImageWriter(&buffer, "bmp").write(picture));
    return bytes;
}

class PhotoReaderTest : public ::testing::Test {
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.at(name);
        writeFile(path, bytes);
        return path;
    }
    // GoogleTest builds a new fixture object for each test, so tests do not share this folder
    // object; the cases within one test do, and they reuse file names.
    ProgramFolderFixture dir;
};

TEST_F(PhotoReaderTest, FormatIsToldByTheFirstBytesWhateverTheName)
{
    const QImage card = photoCard(kCardW, kCardH, false);
    // The explicit length of the big-endian TIFF keeps its NUL bytes. Text and empty input both
    // come out as Jpeg, the answer for bytes that match no other format.
    struct Case {
        const char *what;
        QByteArray bytes;
        PhotoFileFormat format;
    } const cases[] = {
        {"JPEG", EncodeJpeg(card, 90), PhotoFileFormat::Jpeg},
        {"PNG", pngBytes(card, PngKind::Rgba8), PhotoFileFormat::Png},
        {"WebP", webpBytes(card, true), PhotoFileFormat::WebP},
        {"HEIC", heifBytes(card, HeifCodec::Hevc, 1), PhotoFileFormat::Heif},
        {"AVIF", heifBytes(card, HeifCodec::Av1, 1), PhotoFileFormat::Heif},
        {"TIFF", tiffBytes({card}, 1, false), PhotoFileFormat::Tiff},
        {"big-endian TIFF", QByteArray("MM\0*\0\0\0\x08", 8), PhotoFileFormat::Tiff},
        {"BMP", bmpBytes(card), PhotoFileFormat::Bmp},
        {"text", "just some words here", PhotoFileFormat::Jpeg},
        {"nothing", {}, PhotoFileFormat::Jpeg},
    };
    // left() gives the whole array when it is shorter, so the function must also cope with 8 bytes
    // or none.
    for (const Case &c : cases)
        EXPECT_EQ(PhotoFileFormatOf(c.bytes.left(kPhotoFormatHeadLength)), c.format) << c.what;

    // Interlaced, the seven passes of a larger picture land where they belong.
    const QString interlaced = write("interlaced.png", pngBytes(photoCard(kCardW, kCardH, true), PngKind::Rgba8Interlaced));
    expectCard(DecodePhotoFile(interlaced, {kCardW, kCardH}).picture, {kCardW, kCardH}, true, 0, "interlaced PNG");

    // Named as a JPEG, a PNG is still read as the PNG it is.
    const QString misnamed = write("really-a-png.jpg", pngBytes(photoCard(kCardW, kCardH, true), PngKind::Rgba8));
    expectCard(DecodePhotoFile(misnamed, {kCardW, kCardH}).picture, {kCardW, kCardH}, true, 0, "PNG named .jpg");
    // The info reader has to go by content as well, or it would disagree with the decoder about
    // the same file.
    EXPECT_EQ(ReadPhotoInfo(misnamed).format, PhotoFileFormat::Png);
}

TEST_F(PhotoReaderTest, PngOfEveryBitDepthAndKindComesOutExactWithTransparencyOnWhite)
{
    // Opaque red and green, fully transparent black, and red at half alpha.
    QImage picture(4, 1, QImage::Format_RGBA8888);
    picture.setPixelColor(0, 0, QColor(255, 0, 0));
    picture.setPixelColor(1, 0, QColor(10, 200, 30));
    picture.setPixelColor(2, 0, QColor(0, 0, 0, 0));
    picture.setPixelColor(3, 0, QColor(255, 0, 0, 128));
    // Half alpha over white: red stays 255, while green and blue become (0 * 128 + 255 * 127) /
    // 255 = 127.
    const QColor halfRedOnWhite(255, 127, 127);
    struct Case {
        const char *what;
        PngKind kind;
        QList<QColor> expected;  // the four pixels
    } const cases[] = {
        {"8-bit RGBA", PngKind::Rgba8, {QColor(255, 0, 0), QColor(10, 200, 30), Qt::white, halfRedOnWhite}},
        {"16-bit RGBA", PngKind::Rgba16, {QColor(255, 0, 0), QColor(10, 200, 30), Qt::white, halfRedOnWhite}},
        {"16-bit RGB (the colour of the transparent pixel shows)", PngKind::Rgb16,
         {QColor(255, 0, 0), QColor(10, 200, 30), QColor(0, 0, 0), QColor(255, 0, 0)}},
        {"palette with tRNS", PngKind::PaletteTrns, {QColor(255, 0, 0), QColor(10, 200, 30), Qt::white, halfRedOnWhite}},
        {"16-bit grey with tRNS (grey from green)", PngKind::GreyTrns16,
         {QColor(0, 0, 0), QColor(200, 200, 200), Qt::white, QColor(0, 0, 0)}},
        {"8-bit RGBA, interlaced", PngKind::Rgba8Interlaced,
         {QColor(255, 0, 0), QColor(10, 200, 30), Qt::white, halfRedOnWhite}},
    };
    // In the interlaced case a 4 x 1 picture fills only passes 1, 4 and 6 (pixel 0, pixel 2, then
    // pixels 1 and 3). The other passes are empty and must be skipped without shifting the data.
    for (const Case &c : cases) {
        const QString path = write(QStringLiteral("p.png"), pngBytes(picture, c.kind));
        const PhotoInfo info = ReadPhotoInfo(path);
        EXPECT_EQ(info.storedSize, QSize(4, 1)) << c.what;
        const QImage decoded = DecodePhotoFile(path, {4, 1}).picture;
        ASSERT_EQ(decoded.size(), QSize(4, 1)) << c.what;
        // RGB888 has no alpha channel, so the blend with white must be finished by the time the
        // picture is returned.
        EXPECT_EQ(decoded.format(), QImage::Format_RGB888) << c.what;
        for (int x = 0; x < 4; ++x)
            EXPECT_TRUE(closeTo(decoded.pixel(x, 0), c.expected[x], 1))
                << c.what << ": pixel " << x << " is " << QColor(decoded.pixel(x, 0)).name().toStdString();
    }
}

TEST_F(PhotoReaderTest, ExifOrientationAndDateAreTakenFromEveryFormatThatCarriesThem)
{
    // storedForOrientation lays out the pixels so that applying the given orientation brings this
    // upright card back. Each case can therefore be compared with the same card.
    const QImage upright = photoCard(kCardW, kCardH, false);
    const QDateTime taken(QDate(2023, 7, 14), QTime(18, 30, 5));
    const QByteArray exif6 = exifTiffData(6, "2023:07:14 18:30:05");
    const QByteArray exif8be = exifTiffData(8, "2023:07:14 18:30:05", true);
    struct Case {
        const char *what;
        const char *name;
        QByteArray bytes;
        int orientation;  // still to apply to the stored pixels
        // The size before the orientation is applied: 48 x 64 for orientations 6 and 8, which
        // displayedSize() must swap to 64 x 48. The HEIC case reports the size after its own
        // transform, with orientation 1 left to apply.
        QSize stored;
    } const cases[] = {
        {"JPEG APP1", "a.jpg", jpegWithExif(storedForOrientation(upright, 6), exif6), 6, {kCardH, kCardW}},
        {"PNG eXIf", "a.png", pngBytes(storedForOrientation(upright, 8), PngKind::Rgba8, exif8be), 8, {kCardH, kCardW}},
        {"WebP EXIF", "a.webp", webpBytes(storedForOrientation(upright, 6), true, exif6), 6, {kCardH, kCardW}},
        {"WebP EXIF with its Exif header", "b.webp",
         webpBytes(storedForOrientation(upright, 8), true, QByteArray("Exif\0\0", 6) + exif8be), 8, {kCardH, kCardW}},
        // HEIF: the file's own transform turns the picture; the Exif orientation
        // that says the same must not turn it a second time.
        {"HEIC irot and Exif item", "a.heic", heifBytes(storedForOrientation(upright, 6), HeifCodec::Hevc, 6, exif6),
         1, {kCardW, kCardH}},
    };
    for (const Case &c : cases) {
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        const PhotoInfo info = ReadPhotoInfo(path);
        EXPECT_EQ(info.orientation, c.orientation) << c.what;
        EXPECT_EQ(info.storedSize, c.stored) << c.what;
        EXPECT_EQ(info.displayedSize(), QSize(kCardW, kCardH)) << c.what;
        EXPECT_EQ(info.taken, taken) << c.what;
        // The RIFF files here are lossless WebP and must match exactly. JPEG and HEIC lose some
        // colour and need the wider limit, which the PNG case shares.
        expectCard(DecodePhotoFile(path, {kCardW, kCardH}).picture, {kCardW, kCardH}, false, c.bytes.startsWith("RIFF") ? 0 : 28,
                   c.what);
    }
    // Without Exif data there is no date.
    EXPECT_FALSE(ReadPhotoInfo(write("plain.png", pngBytes(upright, PngKind::Rgba8))).taken.isValid());
    // The text has 19 characters, as many as a real Exif date, so a length check alone cannot turn
    // it away.
    EXPECT_FALSE(ExifDateTakenFromApp1(QByteArray("Exif\0\0", 6) + exifTiffData(1, "not a date at all!!")).isValid());
}

TEST_F(PhotoReaderTest, TiffTakesItsFirstPageTurnedByItsOrientationTag)
{
    const QImage upright = photoCard(kCardW, kCardH, true);
    // Turned by 180 degrees and without the transparent corner, so decoding the second page by
    // mistake gives the wrong colours at the top left and bottom right.
    const QImage otherPage = photoCard(kCardW, kCardH, false).mirrored(true, true);
    // Orientations 5 to 8 swap the sides, 1 to 4 do not; the displayed size must be 64 x 48 for
    // all eight.
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const QString path =
            write("scan.tif", tiffBytes({storedForOrientation(upright, orientation), otherPage}, orientation, true));
        const PhotoInfo info = ReadPhotoInfo(path);
        EXPECT_EQ(info.orientation, orientation);
        EXPECT_EQ(info.displayedSize(), QSize(kCardW, kCardH));
        // No date is passed in above; this is the one tiffBytes itself writes, so the two must
        // change together.
        EXPECT_EQ(info.taken, QDateTime(QDate(2021, 2, 3), QTime(4, 5, 6)));
        expectCard(DecodePhotoFile(path, {kCardW, kCardH}).picture, {kCardW, kCardH}, true, 0, "TIFF");
    }
}

TEST_F(PhotoReaderTest, WebpHeifCmykJpegAndBmpComeOutUprightInTheirColours)
{
    const QImage card = photoCard(kCardW, kCardH, false);
    const QImage clear = photoCard(kCardW, kCardH, true);
    // The card's three colours as a palette, each pixel an index into it.
    QImage indexed(card.size(), QImage::Format_Indexed8);
    indexed.setColorTable({kCardFill.rgb(), kCardCorner.rgb(), kCardOpposite.rgb()});
    // The lookup needs exact matches. A colour outside the table would give -1, which is no valid
    // index, so the card may hold only these three colours.
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x)
            indexed.setPixel(x, y, uint(indexed.colorTable().indexOf(card.pixelColor(x, y).rgb())));
    struct Case {
        const char *what;
        QByteArray bytes;
        bool transparentCorner;
        int tolerance;
    } const cases[] = {
        {"lossless WebP with alpha", webpBytes(clear, true), true, 0},
        {"lossy WebP with alpha", webpBytes(clear, false), true, 24},
        {"animated WebP: its first picture", animatedWebpBytes({clear, card.mirrored(true, true)}), true, 0},
        {"HEIC", heifBytes(card, HeifCodec::Hevc, 1), false, 28},
        {"AVIF with alpha, turned by its transform", heifBytes(storedForOrientation(clear, 3), HeifCodec::Av1, 3), true,
         28},
        {"CMYK JPEG", cmykJpegBytes(card, CmykKind::Plain), false, 12},
        {"Adobe CMYK JPEG (inverted)", cmykJpegBytes(card, CmykKind::Adobe), false, 12},
        {"Adobe YCCK JPEG", cmykJpegBytes(card, CmykKind::AdobeYcck), false, 12},
        {"24-bit BMP", bmpBytes(card.convertToFormat(QImage::Format_RGB888)), false, 0},
        {"8-bit palette BMP", bmpBytes(indexed), false, 0},
    };
    for (const Case &c : cases) {
        // Empty bytes mean the fixture could not encode this kind. Stopping here keeps that from
        // looking like a reader error.
        ASSERT_FALSE(c.bytes.isEmpty()) << c.what;
        const QString path = write("photo.bin", c.bytes);
        EXPECT_EQ(ReadPhotoInfo(path).displayedSize(), QSize(kCardW, kCardH)) << c.what;
        // The thumbnail check after this one uses half the size, 32 x 24, and allows 4 more in
        // tolerance because scaling adds its own rounding.
        expectCard(DecodePhotoFile(path, {kCardW, kCardH}).picture, {kCardW, kCardH}, c.transparentCorner, c.tolerance, c.what);
        // The thumbnail renderer reads them all the same way.
        expectCard(ShellThumbnail(path, kCardW / 2, kCardH / 2), {kCardW / 2, kCardH / 2}, c.transparentCorner,
                   c.tolerance + 4, c.what);
    }
}

// Each format's valid file and two damaged forms of it: cut short, and the
// magic number followed by garbage.
struct FormatSample {
    const char *name;
    QByteArray bytes;
    // How many leading bytes the damaged forms keep. It has to be enough to recognise the format,
    // otherwise the file would fall to the JPEG reader and the format's own decoder would go
    // untested.
    int magicLength;
};

QList<FormatSample> formatSamples()
{
    const QImage card = photoCard(96, 72, true);
    return {
        {"photo.png", pngBytes(card, PngKind::Rgba16), 8},
        {"photo.webp", webpBytes(card, false), 16},
        {"photo.heic", heifBytes(card, HeifCodec::Hevc, 1), 12},
        {"photo.avif", heifBytes(card, HeifCodec::Av1, 1), 12},
        {"photo.tif", tiffBytes({card}, 1, true), 4},
        {"photo.bmp", bmpBytes(card.convertToFormat(QImage::Format_RGB888)), 2},
    };
}

// The bytes follow a fixed formula (7, 138, 18, ...), so a failure repeats on the next run. Values
// stay within 0 to 250, so 0xFF, which starts a JPEG marker, does not occur.
QByteArray garbage(int length)
{
    QByteArray bytes;
    for (int i = 0; i < length; ++i)
        bytes.append(char((i * 131 + 7) % 251));
    return bytes;
}

TEST_F(PhotoReaderTest, DamagedFilesOfEveryFormatAreErrorsNamingTheFile)
{
    for (const FormatSample &sample : formatSamples()) {
        const struct {
            const char *how;
            QByteArray bytes;
        } damaged[] = {
            {"cut short", sample.bytes.left(sample.bytes.size() * 3 / 5)},
            {"cut after the magic", sample.bytes.left(sample.magicLength)},
            {"garbage after the magic", sample.bytes.left(sample.magicLength) + garbage(4000)},
        };
        for (const auto &d : damaged) {
            const QString path = write(QString::fromLatin1(sample.name), d.bytes);
            // The requested size does not matter for these cases; the decoder has to fail with a
            // PictureError that carries the path and a reason.
            const auto error = pictureErrorOf([&] { DecodePhotoFile(path, {10, 10}); });
            ASSERT_TRUE(error) << sample.name << " " << d.how;
            EXPECT_EQ(error->path(), path) << sample.name << " " << d.how;
            EXPECT_FALSE(error->reason().isEmpty()) << sample.name << " " << d.how;
        }
        // The whole file reads.
        const QString whole = write(QString::fromLatin1(sample.name), sample.bytes);
        // Reading the undamaged bytes shows that the damage caused the errors above, not the
        // fixture. It also shows that asking for 10 x 10 does not shrink these formats: the full
        // 96 x 72 comes back.
        EXPECT_EQ(DecodePhotoFile(whole, {10, 10}).picture.size(), QSize(96, 72)) << sample.name;
    }
}

// Overwrites four bytes that must already exist; the array does not grow. 20000 is 0x4E20 and is
// stored as 20 4E 00 00.
void putLittleEndian32(QByteArray &bytes, int offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char(value >> (8 * i));
}

// The same with the highest byte first: 40000 is 0x9C40 and is stored as 00 00 9C 40.
void putBigEndian32At(QByteArray &bytes, qsizetype offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char(value >> (8 * (3 - i)));
}

// The TIFF's width and length tags set to `size` (the file keeps its small data).
QByteArray withTiffSize(QByteArray tiff, QSize size)
{
    const auto u16 = [&](qsizetype at) { return quint16(uchar(tiff[at]) | uchar(tiff[at + 1]) << 8); };
    // The directory offset is taken from three of its four bytes, lowest first. This works for
    // little-endian files whose directory starts below 16 MiB, which the tiny fixtures meet.
    const qsizetype ifd = qsizetype(uchar(tiff[4]) | uchar(tiff[5]) << 8 | uchar(tiff[6]) << 16);
    for (int i = 0; i < u16(ifd); ++i) {
        // A directory is a two-byte count followed by 12-byte entries: tag at 0, type at 2, count
        // at 4, value at 8.
        const qsizetype entry = ifd + 2 + 12 * i;
        const quint16 tag = u16(entry);
        if (tag != 256 && tag != 257)
            continue;
        // Stated as LONG, all four value bytes written below count, whichever integer type the
        // entry had before.
        tiff[entry + 2] = 4;  // LONG
        tiff[entry + 3] = 0;
        putLittleEndian32(tiff, int(entry + 8), quint32(tag == 256 ? size.width() : size.height()));
    }
    return tiff;
}

// Every ispe box of a HEIF file (the picture's, and its grid's where
// libheif wrote one) set to `size`.
QByteArray withHeifSize(QByteArray heif, QSize size)
{
    int patched = 0;
    // The match is on the box's type; four bytes of version and flags follow, so the width is at
    // +8 and the height at +12. indexOf returns -1 after the last box, which ends the loop.
    for (qsizetype at = heif.indexOf("ispe"); at > 0; at = heif.indexOf("ispe", at + 4), ++patched) {
        putBigEndian32At(heif, at + 8, quint32(size.width()));
        putBigEndian32At(heif, at + 12, quint32(size.height()));
    }
    // Without a patched box the file would keep its true size, and the test would be checking an
    // ordinary picture.
    EXPECT_GT(patched, 0);
    return heif;
}

// A lossless WebP header stating `size` (14 bits a side), with no picture data after it.
QByteArray webpHeaderOnly(QSize size)
{
    QByteArray bytes("RIFF\0\0\0\0WEBPVP8L\0\0\0\0\x2f", 21);
    // Each side is stored less one, width in the low 14 bits and height above it: 16000 becomes
    // 15999, within the limit of 16383. A side of 0 would wrap around, so sizes start at 1.
    const quint32 bits = quint32(size.width() - 1) | quint32(size.height() - 1) << 14;
    bytes.append(char(bits)).append(char(bits >> 8)).append(char(bits >> 16)).append(char(bits >> 24));
    bytes.append(garbage(32));
    // Both lengths count only what follows them: of 57 bytes in all, the RIFF length is 57 - 8 =
    // 49 and the chunk length 57 - 20 = 37.
    putLittleEndian32(bytes, 4, quint32(bytes.size() - 8));
    putLittleEndian32(bytes, 16, quint32(bytes.size() - 20));
    return bytes;
}

TEST_F(PhotoReaderTest, ForgedSizesAreRefusedAsTooLargeBeforeAnyPixelIsAllocated)
{
    const QImage card = photoCard(16, 16, false);
    QByteArray png = pngBytes(card, PngKind::Rgba8);
    putBigEndian32At(png, 16, 40000);  // IHDR width and height, and the chunk's CRC after them
    putBigEndian32At(png, 20, 40000);
    // The checksum covers the chunk type and its 13 data bytes, 17 in all from offset 12. Left
    // stale, it would let a reader refuse the file as damaged before looking at its size.
    putBigEndian32At(png, 29, quint32(crc32(0, reinterpret_cast<const Bytef *>(png.constData() + 12), 17)));
    QByteArray bmp = bmpBytes(card.convertToFormat(QImage::Format_RGB888));
    putLittleEndian32(bmp, 18, 20000);
    putLittleEndian32(bmp, 22, 20000);
    // The long narrow HEIC has only 4 million pixels against 108 million for the other one, so it
    // tests the limit on a side rather than on the area.
    struct Case {
        const char *what;
        QByteArray bytes;
        QSize size;
    } const cases[] = {
        {"PNG", png, {40000, 40000}},
        {"BMP", bmp, {20000, 20000}},
        {"TIFF", withTiffSize(tiffBytes({card}, 1, false), {60000, 50000}), {60000, 50000}},
        {"WebP", webpHeaderOnly({16000, 16000}), {16000, 16000}},
        {"HEIC", withHeifSize(heifBytes(card, HeifCodec::Hevc, 1), {12000, 9000}), {12000, 9000}},
        {"HEIC, a side too long", withHeifSize(heifBytes(card, HeifCodec::Hevc, 1), {40000, 100}), {40000, 100}},
    };
    for (const Case &c : cases) {
        const QString path = write("huge.bin", c.bytes);
        // Both entry points must refuse the file, since a caller may ask for the info alone or
        // decode directly.
        for (const bool decode : {false, true}) {
            try {
                QSize read;
                if (decode)
                    read = DecodePhotoFile(path, {10, 10}).picture.size();
                else
                    read = ReadPhotoInfo(path).storedSize;
                // Reached only when nothing was thrown, which means the forged size was accepted.
                ADD_FAILURE() << c.what << " was read at " << read.width() << " x " << read.height();
            } catch (const PhotoTooLargeError &e) {
                // The error has to report the size stated in the file, not a clamped or scaled
                // one. Any other PictureError fails the case below: being refused as merely
                // damaged is not enough.
                EXPECT_EQ(e.size(), c.size) << c.what;
                EXPECT_EQ(e.path(), path) << c.what;
            } catch (const PictureError &e) {
                ADD_FAILURE() << c.what << ": " << e.what();
            }
        }
    }
}

}  // namespace
}  // namespace album
