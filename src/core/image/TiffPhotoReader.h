#pragma once

#include "core/image/PhotoInfo.h"

#include <QString>

namespace album {

// TIFF photos through libtiff: the first page of the file, in any layout
// libtiff turns into RGBA (grey, palette, RGB, CMYK, YCbCr; 1 to 16 bits;
// strips or tiles; transparency laid on white), with the orientation tag and
// the date (DateTimeOriginal of the Exif directory, else DateTime). Both
// throw PictureError naming the file for anything damaged or cut short,
// PhotoTooLargeError for a page beyond the size limits (before any pixel is
// allocated). libtiff's messages go into the error, never to the terminal.
PhotoInfo ReadTiffInfo(const QString &path);
StoredPicture DecodeTiff(const QString &path);

}  // namespace album
