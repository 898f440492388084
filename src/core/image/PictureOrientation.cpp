/*
 * Turns or mirrors a picture by walking its bytes in a different order. Each orientation becomes a
 * start offset and two strides, so a single copy loop serves them all, writing the shown picture
 * row by row.
 */
#include "core/image/PictureOrientation.h"

namespace album {

QImage OrientPicture(const QImage &stored, int orientation)
{
    const QImage source = stored.convertToFormat(QImage::Format_RGB888);
    if (orientation < 2 || orientation > 8)
        return source;

    const int w = source.width(), h = source.height();
    const qsizetype line = source.bytesPerLine();
    const qsizetype last = qsizetype(h - 1) * line, right = qsizetype(w - 1) * 3;
    // The stored pixel shown at (x, y) lies at origin + x * stepX + y * stepY.
    qsizetype origin = 0, stepX = 3, stepY = line;
    // Case 6 on a 4 × 2 picture with 12-byte lines: origin 12 is the lower left stored pixel, the
    // next one to the right lies 12 bytes back in the upper line, and the next shown row starts at
    // 15.
    switch (orientation) {
    case 2: origin = right, stepX = -3, stepY = line; break;               // mirrored left-right
    case 3: origin = last + right, stepX = -3, stepY = -line; break;       // half turn
    case 4: origin = last, stepX = 3, stepY = -line; break;                // mirrored top-bottom
    case 5: origin = 0, stepX = line, stepY = 3; break;                    // transposed
    case 6: origin = last, stepX = -line, stepY = 3; break;                // quarter turn clockwise
    case 7: origin = last + right, stepX = -line, stepY = -3; break;       // transversed
    case 8: origin = right, stepX = line, stepY = -3; break;               // quarter turn anticlockwise
    }

    const bool turned = orientation >= 5;
    QImage shown(turned ? h : w, turned ? w : h, QImage::Format_RGB888);
    // True when the source is empty or memory runs out; the copy must not start then.
    if (shown.isNull())
        return shown;
    const uchar *const base = source.constBits();
    const int width = shown.width();
    for (int y = 0; y < shown.height(); ++y) {
        uchar *out = shown.scanLine(y);
        const uchar *in = base + origin + qsizetype(y) * stepY;
        for (int x = 0; x < width; ++x, out += 3, in += stepX) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
    }
    return shown;
}

}  // namespace album
