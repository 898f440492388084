// The Exif block of a JPEG's APP1 marker.
#include "FuzzSupport.h"

#include "core/image/ExifOrientation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const int orientation = album::ExifOrientationFromApp1(album::fuzz::bytesOf(data, size));
    if (orientation < 1 || orientation > 8)
        __builtin_trap();  // the reader promises 1..8
    return 0;
}
