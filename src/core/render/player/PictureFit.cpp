/*
 * Draws a picture into a box of given pixel size in one of three ways, and works out the box
 * itself for frame mode. pictureForBox chooses the way; for a frame, the box should already come
 * from frameBoxForPicture, because the picture is then simply stretched to it. Null pictures,
 * empty boxes and pictures already of the box's size pass through untouched.
 */
#include "core/render/player/PictureFit.h"

#include "core/image/CropWindow.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace album {

namespace {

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
    // A very flat picture would lose a side to whole-number scaling: 4000 x 10 in a 100 x 100 box
    // gives 100 x 0, which is raised to 100 x 1.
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

QImage coverBoxWithPicture(const QImage &picture, QSize box, const QList<QRect> &faces)
{
    if (!usable(picture, box))
        return picture;
    // The part of the picture of the box's shape, in picture pixels: centred,
    // or round the faces.
    const double scale = std::max(double(box.width()) / picture.width(), double(box.height()) / picture.height());
    // Dividing by the scale takes the box back to picture pixels. A 400 x 300 picture and a 100 x
    // 100 box give a scale of 1/3, so a 300 x 300 part is kept, starting at (50, 0) when centred.
    const double w = box.width() / scale, h = box.height() / scale;
    QPointF corner((picture.width() - w) / 2.0, (picture.height() - h) / 2.0);
    if (!faces.isEmpty()) {
        // The crop window is asked for in whole pixels, so 133.33 becomes 134. Taking off 1e-6
        // first keeps floating-point error from turning an exact 300 into 301. Only the window's
        // corner is used; the source keeps its fractional size.
        const QSize whole(int(std::ceil(w - 1e-6)), int(std::ceil(h - 1e-6)));
        const QRect window = ChooseCropWindow(picture.size(), whole, faces);
        corner = QPointF(std::clamp<double>(window.x(), 0.0, picture.width() - w),
                         std::clamp<double>(window.y(), 0.0, picture.height() - h));
    }
    const QRectF source(corner, QSizeF(w, h));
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
    // The side that limits the picture keeps the box's length and the other follows: a 1600 x 900
    // picture in a 400 x 400 box gets 400 x 225.
    if (pictureShape > boxShape)
        return QSize(box.width(), std::max(1, int(std::lround(box.width() / pictureShape))));
    return QSize(std::max(1, int(std::lround(box.height() * pictureShape))), box.height());
}

QImage pictureForBox(const QImage &picture, QSize box, PictureFitMode mode, const QList<QRect> &faces)
{
    switch (mode) {
    case PictureFitMode::Cover:
        return coverBoxWithPicture(picture, box, faces);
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
