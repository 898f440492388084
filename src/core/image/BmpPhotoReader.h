#pragma once

#include "core/image/PhotoInfo.h"

#include <QString>

namespace album {

// BMP photos: 24- and 32-bit uncompressed ones through DecodeBmp, every
// other kind (palette, 16-bit, bit fields, RLE, OS/2 headers) through QtGui's
// reader. Both throw PictureError naming the file for anything damaged or cut
// short, PhotoTooLargeError for a header beyond the size limits (before any
// pixel is allocated).
PhotoInfo ReadBmpInfo(const QString &path);
StoredPicture DecodeBmpPhoto(const QString &path);

}  // namespace album
