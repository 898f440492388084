#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace album {

// Where the pointer takes hold of a crop frame.
enum class FrameGrip { None, Move, TopLeft, TopRight, BottomLeft, BottomRight };

// The crop frame of the crop tool: a rectangle of a fixed shape inside a
// photo, in the photo's pixels. Every function keeps the frame inside the
// photo; the resizing ones also keep its shape and its smaller side at
// kMinimumCropSide or more (as far as the photo allows).
namespace CropFrame {

// `rect` trimmed to `shape` about its centre and moved (then shrunk) into the photo.
QRect Fitted(QRect rect, QSize shape, QSize photo);

// `start` moved by `delta`, stopped at the photo's edges.
QRect Moved(QRect start, QPoint delta, QSize photo);

// `start` resized by dragging its `corner` to `pointer` (photo pixels): the
// opposite corner stays, the frame takes the larger of the two sizes the
// pointer asks for (so the dragged corner follows the pointer on at least one
// side) within the room up to the photo's edges. A grip that is not a corner
// leaves `start` as it is.
QRect Resized(QRect start, FrameGrip corner, QPointF pointer, QSize shape, QSize photo);

// The grip under `pos` for a frame shown at `frameOnScreen`: a corner within
// `handle` pixels of it, else Move inside the frame, else None.
FrameGrip GripAt(const QRectF &frameOnScreen, QPointF pos, qreal handle);

}  // namespace CropFrame

}  // namespace album
