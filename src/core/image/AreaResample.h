#pragma once

#include <QImage>

namespace album {

// Resamples a picture to exactly width × height as RGB888. A shrinking
// direction averages the area each output pixel covers (box filter with
// fractional edges), so large reductions stay smooth and free of aliasing; a
// growing direction interpolates linearly. Width and height must be positive.
QImage ResamplePicture(const QImage &picture, int width, int height);

}  // namespace album
