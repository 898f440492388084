// The Exif block of a JPEG's APP1 marker (and of the eXIf, EXIF and Exif
// parts of PNG, WebP and HEIF photos): orientation and date.
#include "FuzzSupport.h"

#include "core/image/ExifDate.h"
#include "core/image/ExifOrientation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = album::fuzz::bytesOf(data, size);
    album::ExifDateTakenFromApp1(bytes);
    const int orientation = album::ExifOrientationFromApp1(bytes);
    if (orientation < 1 || orientation > 8)
        __builtin_trap();  // the reader promises 1..8
    return 0;
}
