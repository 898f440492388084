/*
 * Hands 32-bit pictures to libyuv for 4:2:0 planes and answers false for every case the caller
 * must convert another way.
 */
#include "core/production/encoder/FastYuvConversion.h"

#include <libyuv/convert_from_argb.h>

namespace album {

bool convertToYuv420(const QImage &source, AVPixelFormat format, bool bt709, uint8_t *const planes[3],
                     const int linesize[3])
{
    if (bt709 || (format != AV_PIX_FMT_YUV420P && format != AV_PIX_FMT_YUVJ420P))
        return false;
    const QImage::Format f = source.format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
        return false;
    // Both functions share one signature, so only the range differs; libyuv's ARGB is blue first
    // in memory, like Qt's 32-bit formats on little-endian machines.
    const auto convert = format == AV_PIX_FMT_YUVJ420P ? libyuv::ARGBToJ420 : libyuv::ARGBToI420;
    return convert(source.constBits(), int(source.bytesPerLine()), planes[0], linesize[0], planes[1], linesize[1],
                   planes[2], linesize[2], source.width(), source.height())
           == 0;
}

}  // namespace album
