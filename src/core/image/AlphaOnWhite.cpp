/*
 * Blends each pixel that is not opaque with white, using separate arithmetic for straight and
 * premultiplied colour, then drops the alpha byte.
 */
#include "core/image/AlphaOnWhite.h"

#include <algorithm>

namespace album {

QImage LayOnWhite(QImage picture)
{
    const bool premultiplied = picture.format() == QImage::Format_RGBA8888_Premultiplied;
    if (!premultiplied && picture.format() != QImage::Format_RGBA8888)
        picture.convertTo(QImage::Format_RGBA8888);
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        uchar *pixel = picture.scanLine(y);
        for (int x = 0; x < width; ++x, pixel += 4) {
            const int alpha = pixel[3];
            if (alpha == 255)
                continue;
            const int white = 255 - alpha;
            for (int c = 0; c < 3; ++c) {
                // Premultiplied colour already carries its alpha share, so only white's share is
                // added, capped at 255 in case a colour exceeds its alpha. Straight colour is
                // weighted first, with 127 for rounding: 100 at alpha 128 gives 45312 / 255 = 177.
                const int colour = premultiplied ? std::min(255, pixel[c] + white)
                                                 : (pixel[c] * alpha + 255 * white + 127) / 255;
                pixel[c] = uchar(colour);
            }
            pixel[3] = 255;
        }
    }
    // Every pixel is opaque now: as a straight picture, dropping alpha keeps the colours.
    picture.reinterpretAsFormat(QImage::Format_RGBA8888);
    picture.convertTo(QImage::Format_RGB888);
    return picture;
}

}  // namespace album
