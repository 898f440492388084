#pragma once

#include "core/image/PhotoInfo.h"

#include <QString>

namespace album {

// WebP photos through libwebp: lossy and lossless, with or without alpha
// (laid on white), the first picture of an animation, the Exif orientation
// and date of an EXIF chunk. Both throw PictureError naming the file for
// anything damaged or cut short, PhotoTooLargeError for a canvas beyond the
// size limits (before any pixel is allocated).
PhotoInfo ReadWebpInfo(const QString &path);
StoredPicture DecodeWebp(const QString &path);

}  // namespace album
