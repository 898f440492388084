// BMP pictures (thumbnails and frames the programs read back).
#include "FuzzSupport.h"

#include "core/image/BmpFile.h"
#include "core/image/PictureError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        album::DecodeBmp(album::fuzz::bytesOf(data, size), QStringLiteral("fuzz.bmp"));
    } catch (const album::PictureError &) {
    }
    return 0;
}
