#pragma once

#include <QImage>

extern "C" {
#include <libavutil/pixfmt.h>
}

#include <cstdint>

namespace album {

// Converts a 32-bit picture (RGB32, ARGB32 or premultiplied: blue, green,
// red and a dropped fourth byte) of exactly the frame's size into 4:2:0
// planes of BT.601 colours, limited range (AV_PIX_FMT_YUV420P) or full range
// (AV_PIX_FMT_YUVJ420P), with libyuv's vector code. False, with nothing
// written, for any other pixel format or for BT.709 pictures; swscale
// converts those.
bool convertToYuv420(const QImage &source, AVPixelFormat format, bool bt709, uint8_t *const planes[3],
                     const int linesize[3]);

}  // namespace album
