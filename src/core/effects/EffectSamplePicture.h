#pragma once

#include "core/project/Table.h"

#include <QImage>
#include <QSize>

namespace album {

// The picture the effect editors play their previews over: the album's first
// photo that can be read (PhotoTable "位置"), scaled to cover `size` and cut
// to it from the middle; without one, a drawn evening landscape. Always
// `size`, opaque.
QImage effectSamplePicture(const Table &photos, QSize size);

}  // namespace album
