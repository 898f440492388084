#include "core/photos/crop/CropFrame.h"

#include "core/photos/crop/CropTexts.h"
#include "core/photos/crop/SlotCrop.h"

#include <algorithm>
#include <cmath>

namespace album::CropFrame {

namespace {

// Height of a frame of `width` in `shape`, rounded.
qint64 heightFor(qint64 width, QSize shape)
{
    return (width * shape.height() + shape.width() / 2) / shape.width();
}

// Width of a frame of `height` in `shape`, rounded down.
qint64 widthFor(qint64 height, QSize shape) { return height * shape.width() / shape.height(); }

// Whether `rect` has the proportions of `shape` as far as whole pixels allow:
// one side is the other's rounded or truncated counterpart.
bool hasShape(QRect rect, QSize shape)
{
    const qint64 w = rect.width(), h = rect.height();
    return heightFor(w, shape) == h || widthFor(h, shape) == w
           || (h * shape.width() + shape.height() / 2) / shape.height() == w;
}

}  // namespace

QRect Fitted(QRect rect, QSize shape, QSize photo)
{
    if (photo.isEmpty())
        return {};
    QRect fitted = rect.normalized();
    if (!shape.isEmpty() && !fitted.isEmpty() && !hasShape(fitted, shape))
        fitted = TrimToShape(fitted, shape);
    if (fitted.width() > photo.width() || fitted.height() > photo.height()) {
        // Too large for the photo: the largest frame of the shape, about the same centre.
        QSize size = photo;
        if (!shape.isEmpty())
            size = shape.scaled(photo, Qt::KeepAspectRatio).boundedTo(photo).expandedTo(QSize(1, 1));
        const QPoint centre = fitted.center();
        fitted = QRect(QPoint(centre.x() - size.width() / 2, centre.y() - size.height() / 2), size);
    }
    return Moved(fitted, QPoint(0, 0), photo);
}

QRect Moved(QRect start, QPoint delta, QSize photo)
{
    const int x = std::clamp(start.x() + delta.x(), 0, std::max(0, photo.width() - start.width()));
    const int y = std::clamp(start.y() + delta.y(), 0, std::max(0, photo.height() - start.height()));
    return QRect(QPoint(x, y), start.size());
}

QRect Resized(QRect start, FrameGrip corner, QPointF pointer, QSize shape, QSize photo)
{
    if (shape.isEmpty() || photo.isEmpty())
        return start;
    int dirX = 0, dirY = 0;
    switch (corner) {
    case FrameGrip::TopLeft:
        dirX = -1, dirY = -1;
        break;
    case FrameGrip::TopRight:
        dirX = 1, dirY = -1;
        break;
    case FrameGrip::BottomLeft:
        dirX = -1, dirY = 1;
        break;
    case FrameGrip::BottomRight:
        dirX = 1, dirY = 1;
        break;
    default:
        return start;
    }
    // The fixed corner, as edge coordinates.
    const qint64 anchorX = dirX > 0 ? start.x() : start.x() + start.width();
    const qint64 anchorY = dirY > 0 ? start.y() : start.y() + start.height();

    // The room up to the photo's edges in the dragged directions.
    const qint64 roomW = dirX > 0 ? photo.width() - anchorX : anchorX;
    const qint64 roomH = dirY > 0 ? photo.height() - anchorY : anchorY;
    const qint64 maxW = std::min(roomW, widthFor(roomH, shape));
    if (maxW <= 0)
        return start;

    // The width the pointer asks for, by either of its sides.
    const double askedW = std::max((pointer.x() - anchorX) * dirX, 0.0);
    const double askedH = std::max((pointer.y() - anchorY) * dirY, 0.0);
    qint64 w = std::llround(std::max(askedW, askedH * shape.width() / shape.height()));
    const qint64 smallerSideAtLeast = kMinimumCropSide;
    const qint64 minW = shape.width() >= shape.height()
                            ? (smallerSideAtLeast * shape.width() + shape.height() - 1) / shape.height()
                            : smallerSideAtLeast;
    w = std::clamp(w, std::min(minW, maxW), maxW);
    const qint64 h = std::clamp<qint64>(heightFor(w, shape), 1, roomH);

    const qint64 left = dirX > 0 ? anchorX : anchorX - w;
    const qint64 top = dirY > 0 ? anchorY : anchorY - h;
    return QRect(int(left), int(top), int(w), int(h));
}

FrameGrip GripAt(const QRectF &frameOnScreen, QPointF pos, qreal handle)
{
    const auto near = [&](QPointF corner) {
        return std::abs(pos.x() - corner.x()) <= handle && std::abs(pos.y() - corner.y()) <= handle;
    };
    if (near(frameOnScreen.topLeft()))
        return FrameGrip::TopLeft;
    if (near(frameOnScreen.topRight()))
        return FrameGrip::TopRight;
    if (near(frameOnScreen.bottomLeft()))
        return FrameGrip::BottomLeft;
    if (near(frameOnScreen.bottomRight()))
        return FrameGrip::BottomRight;
    if (frameOnScreen.contains(pos))
        return FrameGrip::Move;
    return FrameGrip::None;
}

}  // namespace album::CropFrame
