// HEIF and AVIF photos (libheif): the boxes, the Exif item and the decode, as
// the import reads them.
#include "PhotoFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    album::fuzz::importPhotoBytes(album::fuzz::bytesOf(data, size), ".heic");
    return 0;
}
