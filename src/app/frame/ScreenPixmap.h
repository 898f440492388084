#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

class QPainter;

namespace album {

// The device pixel ratio pictures made for the screen are drawn at: the
// finest of the program's screens (2 under a scale factor of 2).
qreal screenPixelRatio();

// An empty picture of `size` window pixels with the device pixels of
// `ratio`; a painter on it draws in window pixels, at the finer grid.
QPixmap screenPixmap(QSize size, qreal ratio = screenPixelRatio());

// `image` scaled smoothly to fit `size` window pixels (keeping its aspect
// ratio) at the device pixels of `ratio`.
QPixmap fittedScreenPixmap(const QImage &image, QSize size, qreal ratio = screenPixelRatio());

// A picture of `size` window pixels filled with `fill`, `image` fitted
// smoothly into its middle, `margin` window pixels clear of its edges.
QPixmap centredScreenPixmap(const QImage &image, QSize size, const QColor &fill, int margin = 0,
                            qreal ratio = screenPixelRatio());

// Draws `picture` centred in `box` (window pixels) at whole window pixels.
void drawCentred(QPainter &painter, const QRect &box, const QPixmap &picture);

// Strokes the ring of window pixels just inside `rect` with the painter's
// one-pixel pen (what drawRect(rect.adjusted(0, 0, -1, -1)) draws on a
// screen of ratio 1). On a finer screen the pen's device pixels are laid
// over those window pixels exactly, instead of half a pixel up and left.
void strokePixelFrame(QPainter &painter, const QRect &rect);
// The same for the row of window pixels `y` from `x0` to `x1` (inclusive).
void strokePixelRow(QPainter &painter, int x0, int x1, int y);

}  // namespace album
