/*
 * Returns the header information by value, so it outlives the temporary reader.
 */
#include "photos/image/JpegInfo.h"

#include "photos/image/JpegReader.h"

namespace album {

JpegInfo ReadJpegInfo(const QString &path)
{
    return JpegReader(path).info();
}

}  // namespace album
