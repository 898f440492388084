// BMP photos of every kind: 24 and 32 bits through DecodeBmp, the rest through
// QtGui, as the import reads them.
#include "PhotoFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    album::fuzz::importPhotoBytes(album::fuzz::bytesOf(data, size), ".bmp");
    return 0;
}
