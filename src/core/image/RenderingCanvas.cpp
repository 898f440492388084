/*
 * Resamples a picture to its drawn size and copies the part that overlaps a black canvas, row by
 * row from the top left.
 */
#include "core/image/RenderingCanvas.h"

#include "core/image/AreaResample.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace album {

QImage RenderOnCanvas(const QImage &picture, QSize canvas, QSize drawn)
{
    if (canvas.width() <= 0 || canvas.height() <= 0 || drawn.width() <= 0 || drawn.height() <= 0)
        throw std::invalid_argument("canvas and drawn sizes must be positive");
    QImage result(canvas, QImage::Format_RGB888);
    if (result.isNull())
        return result;
    result.fill(Qt::black);
    if (picture.isNull())
        return result;

    const QImage stretched = ResamplePicture(picture, drawn.width(), drawn.height());
    const int rows = std::min(canvas.height(), drawn.height());
    // The copy relies on both pictures having three bytes per pixel. A 1350 × 1200 drawing on a
    // 1920 × 1080 canvas copies 1080 rows of 4050 bytes.
    const std::size_t bytes = std::size_t(std::min(canvas.width(), drawn.width())) * 3;
    for (int y = 0; y < rows; ++y)
        std::memcpy(result.scanLine(y), stretched.constScanLine(y), bytes);
    return result;
}

}  // namespace album
