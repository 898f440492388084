#pragma once

#include <QImage>
#include <QVector>

namespace album {

class Project;

// Reads the grid thumbnails of photo-table rows first+1 .. first+count
// ("tp_slt_1_" + n + ".bmp"), spread over the machine's cores. A thumbnail
// that is missing or cannot be read gives a null image.
QVector<QImage> ReadGridThumbnails(const Project &project, int first, int count);

}  // namespace album
