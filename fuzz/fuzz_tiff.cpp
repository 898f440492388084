// TIFF photos (libtiff): the first directory, its tags, the Exif directory and
// the decode, as the import reads them.
#include "PhotoFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    album::fuzz::importPhotoBytes(album::fuzz::bytesOf(data, size), ".tif");
    return 0;
}
