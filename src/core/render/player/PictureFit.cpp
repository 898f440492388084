/*
 * Works out how a picture of one shape fills a box of another and renders the result.
 * pictureForBox picks the method for a mode: Contain and Cover draw onto a transparent canvas of
 * the box size, Frame stretches. For Frame the box must already come from frameBoxForPicture,
 * since the stretch ignores the picture's shape.
 */
#include "core/render/player/PictureFit.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace album {

namespace {

// False also when the sizes are equal, as there is nothing to do then. The check keeps zero sizes
// out of the divisions in coverBoxWithPicture.
bool usable(const QImage &picture, QSize box)
{
    return !picture.isNull() && box.width() > 0 && box.height() > 0 && picture.size() != box;
}

}  // namespace

PictureFitMode pictureFitModeOf(const QString &fit)
{
    if (fit == QLatin1String("cover"))
        return PictureFitMode::Cover;
    if (fit == QLatin1String("frame"))
        return PictureFitMode::Frame;
    return PictureFitMode::Contain;
}

QImage fitPictureIntoBox(const QImage &picture, QSize box)
{
    if (!usable(picture, box))
        return picture;
    // A 4000x3000 picture in a 1080x1080 box becomes 1080x810, drawn 135 pixels down. A very thin
    // one, such as 5000x2 in 100x100, would round to no height, so one pixel is the minimum.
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

QImage coverBoxWithPicture(const QImage &picture, QSize box)
{
    if (!usable(picture, box))
        return picture;
    // The part of the picture of the box's shape, centred, in picture pixels.
    const double scale = std::max(double(box.width()) / picture.width(), double(box.height()) / picture.height());
    // For 4000x3000 and a 1080x1080 box the scale is 0.36, so the source is 3000x3000 pixels,
    // starting at x = 500.
    const double w = box.width() / scale, h = box.height() / scale;
    const QRectF source((picture.width() - w) / 2.0, (picture.height() - h) / 2.0, w, h);
    QImage canvas(box, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(box)), picture, source);
    painter.end();
    return canvas;
}

QSize frameBoxForPicture(QSize picture, QSize box)
{
    if (picture.width() <= 0 || picture.height() <= 0 || box.width() <= 0 || box.height() <= 0)
        return box;
    const double pictureShape = double(picture.width()) / picture.height();
    const double boxShape = double(box.width()) / box.height();
    if (std::abs(pictureShape / boxShape - 1.0) < 0.01)
        return box;
    // The relatively wider picture keeps the box's width: 4000x3000 in 1080x1080 gives 1080x810,
    // and 3000x4000 gives 810x1080 below.
    if (pictureShape > boxShape)
        return QSize(box.width(), std::max(1, int(std::lround(box.width() / pictureShape))));
    return QSize(std::max(1, int(std::lround(box.height() * pictureShape))), box.height());
}

QImage pictureForBox(const QImage &picture, QSize box, PictureFitMode mode)
{
    switch (mode) {
    case PictureFitMode::Cover:
        return coverBoxWithPicture(picture, box);
    case PictureFitMode::Frame:
        if (!usable(picture, box))
            return picture;
        return picture.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    case PictureFitMode::Contain:
        break;
    }
    return fitPictureIntoBox(picture, box);
}

}  // namespace album
