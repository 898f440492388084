/*
 * Detects a photo's format from its first bytes and hands it to the matching reader. JPEG takes
 * its own path, because it can be decoded at a reduced scale and may come back incomplete; the
 * other formats return a StoredPicture at full size. Both paths end in OrientPicture, so callers
 * of DecodePhotoFile get upright pixels.
 */
#include "core/image/PhotoReader.h"

#include "core/image/BmpPhotoReader.h"
#include "core/image/HeifPhotoReader.h"
#include "core/image/JpegReader.h"
#include "core/image/PhotoLimits.h"
#include "core/image/PictureError.h"
#include "core/image/PictureOrientation.h"
#include "core/image/PngPhotoReader.h"
#include "core/image/TiffPhotoReader.h"
#include "core/image/WebpPhotoReader.h"

namespace album {

namespace {

PhotoInfo jpegInfo(const JpegInfo &jpeg)
{
    PhotoInfo info;
    info.format = PhotoFileFormat::Jpeg;
    info.storedSize = jpeg.storedSize;
    info.orientation = jpeg.orientation;
    info.taken = jpeg.taken;
    return info;
}

// With 6000 × 4000 stored, orientation 6 and 1920 × 1080 wanted, the stored target is 1080 × 1920;
// 4 eighths give 3000 × 2000, which is turned to 2000 × 3000.
UprightPhoto decodeJpeg(const QString &path, QSize wanted)
{
    JpegReader reader(path);
    const JpegInfo &info = reader.info();
    // Checked before decode(), which is where the pixels are allocated.
    RequirePhotoSizeAllowed(path, info.storedSize);
    // The DCT scale is chosen in stored orientation, the decode turned after.
    const QSize storedWanted = info.quarterTurned() ? wanted.transposed() : wanted;
    UprightPhoto photo;
    photo.picture = OrientPicture(reader.decode(ChooseDctScale(info.storedSize, storedWanted)), info.orientation);
    photo.incomplete = reader.cutShort();
    return photo;
}

StoredPicture decodeStored(const QString &path, PhotoFileFormat format)
{
    switch (format) {
    case PhotoFileFormat::Heif: return DecodeHeif(path);
    case PhotoFileFormat::Png: return DecodePng(path);
    case PhotoFileFormat::WebP: return DecodeWebp(path);
    case PhotoFileFormat::Tiff: return DecodeTiff(path);
    case PhotoFileFormat::Bmp: return DecodeBmpPhoto(path);
    case PhotoFileFormat::Jpeg: break;
    }
    // Reached only if a caller skips the JPEG branch that DecodePhotoFile takes first.
    throw std::logic_error("JPEG photos are decoded with their DCT scale");
}

}  // namespace

PhotoInfo ReadPhotoInfo(const QString &path)
{
    switch (DetectPhotoFileFormat(path)) {
    case PhotoFileFormat::Heif: return ReadHeifInfo(path);
    case PhotoFileFormat::Png: return ReadPngInfo(path);
    case PhotoFileFormat::WebP: return ReadWebpInfo(path);
    case PhotoFileFormat::Tiff: return ReadTiffInfo(path);
    case PhotoFileFormat::Bmp: return ReadBmpInfo(path);
    case PhotoFileFormat::Jpeg: break;
    }
    // The temporary reader lives until the end of this statement, long enough for jpegInfo to copy
    // the fields.
    return jpegInfo(JpegReader(path).info());
}

UprightPhoto DecodePhotoFile(const QString &path, QSize wanted)
{
    const PhotoFileFormat format = DetectPhotoFileFormat(path);
    UprightPhoto photo;
    if (format == PhotoFileFormat::Jpeg) {
        photo = decodeJpeg(path, wanted);
    } else {
        const StoredPicture stored = decodeStored(path, format);
        photo.picture = OrientPicture(stored.pixels, stored.info.orientation);
    }
    // Covers both branches: a null picture here means that no upright image could be produced.
    if (photo.picture.isNull())
        throw PictureError(path, QStringLiteral("图片太大，无法显示"));
    return photo;
}

}  // namespace album
