#pragma once

#include <QImage>
#include <QSize>

namespace album {

// A rendered movie frame as the viewer sees it: drawn over black, without
// transparency, at `size` (RGB32). The movie frame keeps its place at the top
// left; a null frame gives a black picture.
QImage movieFrameOverBlack(const QImage &movieFrame, QSize size);
// The same at the movie frame's own size.
QImage movieFrameOverBlack(const QImage &movieFrame);

}  // namespace album
