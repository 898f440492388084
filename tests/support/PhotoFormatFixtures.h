#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace album::test {

// Photos of every format the album reads, written on the spot with the
// formats' own libraries (libheif, libwebp, libtiff, libjpeg) or, for PNG,
// chunk by chunk so that bit depth, palette and transparency are exactly as
// asked.

// The colours of photoCard.
inline const QColor kCardFill{20, 40, 230};      // blue
inline const QColor kCardCorner{230, 30, 20};    // red, the top-left quarter
inline const QColor kCardOpposite{30, 200, 40};  // green, the bottom-right quarter when opaque

// An upright test photo (RGBA8888): blue, its top-left quarter red, its
// bottom-right quarter green, or fully transparent black when
// `transparentCorner`: laid on white, that corner must come out white.
QImage photoCard(int width, int height, bool transparentCorner);

// The pixels a camera stores for `upright` with Exif `orientation` 1..8:
// turning them by that orientation gives `upright` back.
QImage storedForOrientation(const QImage &upright, int orientation);

// TIFF data of an Exif block (from the byte-order mark on, no "Exif\0\0"):
// IFD0 with the orientation and an Exif IFD with DateTimeOriginal `taken`
// ("YYYY:MM:DD HH:MM:SS").
QByteArray exifTiffData(int orientation, const QByteArray &taken, bool bigEndian = false);

// PNG.
enum class PngKind {
    Rgba8,           // true colour with alpha, 8 bits
    Rgba16,          // true colour with alpha, 16 bits
    Rgb16,           // true colour, 16 bits, no alpha
    PaletteTrns,     // palette with a tRNS chunk (transparent entries)
    GreyTrns16,      // 16-bit grey, one grey level transparent by tRNS
    Rgba8Interlaced, // true colour with alpha, 8 bits, Adam7 interlaced (written by libpng)
};
// `picture` (RGBA8888) as a PNG of `kind`, with an eXIf chunk of `exif`
// before the picture data when given. A palette takes the picture's
// distinct colours (at most 256); grey takes the green channel and makes
// fully transparent pixels the tRNS grey level.
QByteArray pngBytes(const QImage &picture, PngKind kind, const QByteArray &exif = {});

// WebP through libwebp: lossless keeps the colours exactly; an EXIF chunk
// is added through libwebpmux when `exif` is given.
QByteArray webpBytes(const QImage &picture, bool lossless, const QByteArray &exif = {});
// An animated WebP whose frames are the pictures given, 100 ms each.
QByteArray animatedWebpBytes(const QList<QImage> &frames);

// TIFF through libtiff: every picture a page (RGB, or RGBA with unassociated
// alpha when `alpha`), the first page with the orientation tag, 8 bits.
QByteArray tiffBytes(const QList<QImage> &pages, int orientation, bool alpha);

// HEIF through libheif: HEVC ("heic") or AV1 ("avif"), the stored pixels
// with an irot/imir transform to show them by `orientation`, an Exif item
// when given, alpha when the picture has it.
enum class HeifCodec { Hevc, Av1 };
QByteArray heifBytes(const QImage &stored, HeifCodec codec, int orientation, const QByteArray &exif = {});

// A JPEG in CMYK through libjpeg. Plain CMYK stores the ink as is and has no
// Adobe marker; Adobe's files store it inverted, in CMYK or YCCK (the
// marker's transform flag 0 or 2).
enum class CmykKind { Plain, Adobe, AdobeYcck };
QByteArray cmykJpegBytes(const QImage &picture, CmykKind kind);

}  // namespace album::test
