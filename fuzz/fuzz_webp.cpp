// WebP photos (libwebp): the RIFF chunks, the EXIF chunk and the decode of
// stills and animations, as the import reads them.
#include "PhotoFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    album::fuzz::importPhotoBytes(album::fuzz::bytesOf(data, size), ".webp");
    return 0;
}
