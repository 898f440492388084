#pragma once

#include "core/image/PhotoInfo.h"

#include <QString>

namespace album {

// HEIF photos (HEIC from phones, AVIF) through libheif: the primary picture,
// turned and mirrored by the file's own transforms (libheif applies them,
// and they win over the Exif orientation, which HEIF leaves informative),
// transparency laid on white, the date of the Exif item. Both throw
// PictureError naming the file for anything damaged or cut short,
// PhotoTooLargeError for a picture beyond the size limits (before any pixel
// is decoded).
PhotoInfo ReadHeifInfo(const QString &path);
StoredPicture DecodeHeif(const QString &path);

}  // namespace album
