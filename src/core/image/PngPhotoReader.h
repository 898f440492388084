#pragma once

#include "core/image/PhotoInfo.h"

#include <QString>

namespace album {

// PNG photos through libpng: 1 to 16 bits, grey, palette and true colour,
// with or without transparency (an alpha channel or a tRNS chunk), the Exif
// orientation and date of an eXIf chunk. Both throw PictureError naming the
// file for anything damaged or cut short, PhotoTooLargeError for a header
// beyond the size limits (before any pixel is allocated).
PhotoInfo ReadPngInfo(const QString &path);
StoredPicture DecodePng(const QString &path);

}  // namespace album
