#pragma once

#include <QImage>

namespace album {

// Turns and mirrors a picture stored with Exif orientation 1..8 so that it
// looks as a file browser shows it. Returns RGB888; orientations 5 to 8
// exchange width and height. Values outside 1..8 leave the picture as stored.
QImage OrientPicture(const QImage &stored, int orientation);

}  // namespace album
