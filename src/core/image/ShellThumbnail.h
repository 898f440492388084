#pragma once

#include <QImage>
#include <QString>

namespace album {

// Renders a photo of any format PhotoReader reads at exactly width × height
// (RGB888) as a file browser shows it: the orientation is applied, so `width`
// and `height` are in displayed orientation (ReadPhotoInfo(path).displayedSize()
// gives the photo's own displayed size). A JPEG is decoded at the smallest DCT
// scale that still covers the requested size and then area-averaged down to
// it, in stored orientation, and the small result turned; a JPEG cut short
// inside its picture data still renders. Other formats are decoded whole,
// upright, and area-averaged. Throws PictureError naming
// the file when it cannot be decoded, std::invalid_argument for a size that is
// not positive.
QImage ShellThumbnail(const QString &path, int width, int height);

}  // namespace album
