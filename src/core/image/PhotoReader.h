#pragma once

#include "core/image/PhotoInfo.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace album {

// The one way into a photo file, whatever its format (JPEG, HEIF/AVIF, PNG,
// WebP, TIFF, BMP), told by the file's first bytes and not by its name.

// The stored size, orientation and date of the photo without decoding its
// pixels (TIFF, HEIF and the others read only their headers and metadata).
// Throws PictureError naming the file when it is missing, unreadable, not a
// photo of a known format or damaged in its header, PhotoTooLargeError when
// the header states more pixels than the album takes.
PhotoInfo ReadPhotoInfo(const QString &path);

// A photo decoded upright: RGB888, its orientation applied, transparency
// laid on white.
struct UprightPhoto {
    QImage picture;
    // Whether the file ended inside the picture data (JPEG only: the picture
    // is whole, its missing part grey). Other formats cut short are errors.
    bool incomplete = false;
};

// Decodes the photo at `path` so that the picture is at least `wanted` (in
// displayed orientation) in both directions, as far as the photo has the
// pixels: a JPEG at the smallest DCT scale that covers it, the other formats
// at their full size. Throws as ReadPhotoInfo does, and PictureError when the
// picture data is damaged or cut short (JPEG: only when unreadable).
UprightPhoto DecodePhotoFile(const QString &path, QSize wanted);

}  // namespace album
