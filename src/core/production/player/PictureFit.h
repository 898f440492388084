#pragma once

#include <QImage>
#include <QSize>

namespace album {

// Fits `picture` into a box of `box`, keeping its shape: scaled as large as
// fits, centred, transparent around it. A picture of exactly the box size, or
// an invalid box, gives the picture back unchanged.
QImage fitPictureIntoBox(const QImage &picture, QSize box);

}  // namespace album
