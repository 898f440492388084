/*
 * Scales a picture to fit a box and centres it on a transparent canvas.
 */
#include "production/player/PictureFit.h"

#include <QPainter>

namespace album {

QImage fitPictureIntoBox(const QImage &picture, QSize box)
{
    if (picture.isNull() || box.width() <= 0 || box.height() <= 0 || picture.size() == box)
        return picture;
    // A 4000 × 10 picture in a 100 × 100 box would scale to 100 × 0; the minimum of 1 keeps a line
    // of it visible.
    const QSize fitted = picture.size().scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QImage canvas(box, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect target(QPoint((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2), fitted);
    painter.drawImage(target, picture);
    painter.end();
    return canvas;
}

}  // namespace album
