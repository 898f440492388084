/*
 * Brings Exif data into the APP1 form that the shared orientation and date parsers expect; empty
 * data changes nothing.
 */
#include "core/image/PhotoExif.h"

#include "core/image/ExifDate.h"
#include "core/image/ExifOrientation.h"
#include "core/image/ExifTiff.h"

namespace album {

void TakeExifInto(PhotoInfo &info, const QByteArray &exifData, bool orientation)
{
    if (exifData.isEmpty())
        return;
    const QByteArray payload = exif::App1PayloadOf(exifData);
    if (orientation)
        info.orientation = ExifOrientationFromApp1(payload);
    const QDateTime taken = ExifDateTakenFromApp1(payload);
    // A missing date must not wipe one that info already holds.
    if (taken.isValid())
        info.taken = taken;
}

}  // namespace album
