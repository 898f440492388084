/*
 * Takes the header facts from a JpegReader without decoding any pixels.
 */
#include "core/image/JpegInfo.h"

#include "core/image/JpegReader.h"

namespace album {

JpegInfo ReadJpegInfo(const QString &path)
{
    return JpegReader(path).info();
}

}  // namespace album
