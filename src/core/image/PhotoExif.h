#pragma once

#include "core/image/PhotoInfo.h"

#include <QByteArray>

namespace album {

// Fills the orientation and the time taken of `info` from Exif data as a
// PNG eXIf chunk, a WebP EXIF chunk or a HEIF Exif item holds it (the TIFF
// data, with or without "Exif\0\0" before it). Damaged data leaves both as
// they were.
void TakeExifInto(PhotoInfo &info, const QByteArray &exifData, bool orientation = true);

}  // namespace album
