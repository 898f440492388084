#include "core/render/MovieFrameOverBlack.h"

#include <QPainter>

namespace album {

QImage movieFrameOverBlack(const QImage &movieFrame, QSize size)
{
    if (!movieFrame.isNull() && movieFrame.size() == size
        && movieFrame.format() == QImage::Format_ARGB32_Premultiplied) {
        // A premultiplied picture over black is its own colour values: only
        // the alpha becomes opaque, which is far cheaper than painting.
        QImage frame = movieFrame.copy();
        const int count = frame.width();
        for (int y = 0; y < frame.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(frame.scanLine(y));
            for (int x = 0; x < count; ++x)
                line[x] |= 0xff000000u;
        }
        frame.reinterpretAsFormat(QImage::Format_RGB32);
        return frame;
    }
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(Qt::black);
    if (!movieFrame.isNull()) {
        QPainter painter(&frame);
        painter.drawImage(0, 0, movieFrame);
    }
    return frame;
}

QImage movieFrameOverBlack(const QImage &movieFrame) { return movieFrameOverBlack(movieFrame, movieFrame.size()); }

}  // namespace album
