#pragma once

#include <QImage>
#include <QSize>

namespace album {

// The rendering canvas of slot pictures: a black canvas of `canvas` size with
// `picture` drawn stretched into the rectangle (0, 0, drawn) — anchored at the
// top-left corner. Canvas pixels outside that rectangle stay black; the parts
// of the rectangle beyond the canvas are cut off. Returns the captured canvas
// as RGB888. Sizes must be positive.
QImage RenderOnCanvas(const QImage &picture, QSize canvas, QSize drawn);

}  // namespace album
