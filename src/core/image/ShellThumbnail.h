#pragma once

#include <QImage>
#include <QString>

namespace album {

// Renders a JPEG photo at exactly width × height (RGB888) as a file browser
// shows it: the Exif orientation is applied, so `width` and `height` are in
// displayed orientation (ReadJpegInfo(path).displayedSize() gives the photo's
// own displayed size). The photo is decoded at the smallest DCT scale that
// still covers the requested size and then area-averaged down to it; a file
// cut short inside its picture data still renders. Throws PictureError naming
// the file when it cannot be decoded, std::invalid_argument for a size that is
// not positive.
QImage ShellThumbnail(const QString &path, int width, int height);

}  // namespace album
