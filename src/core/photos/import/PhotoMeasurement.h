#pragma once

#include "core/image/PhotoLimits.h"
#include "core/image/PictureError.h"

#include <QSize>
#include <QStringList>

namespace album {

// A selected photo as the import records it: its size as shown (the Exif
// orientation applied, so a photo stored 4000 × 3000 that a file browser shows
// upright is 3000 × 4000) and "heng_zhao" (landscape or square) or
// "shu_zhao" (portrait).
struct MeasuredPhoto {
    QSize size;
    QString orientation;
};

// Reads the photo file's header (any format of photoFileSuffixes(), told by
// its content). Throws PictureError naming the file when it is missing,
// unreadable, empty or no photo, and PhotoTooLargeError when the header
// states more pixels than the album takes.
MeasuredPhoto MeasurePhoto(const QString &path);

// The import work list row of a measured photo: number, path, the name
// without its last four characters (other photo formats than JPEG: without
// their suffix and its dot), the extension as selected, width, height,
// orientation; the template and state columns empty.
QStringList ImportRow(int number, const QString &path, const MeasuredPhoto &photo);

}  // namespace album
