#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace album {

class Project;
class DecodedPhoto;

// Width of the white frame around a grid thumbnail.
inline constexpr int kThumbnailFrame = 4;

// The box grid thumbnails are fitted into: the grid cell less 30 pixels on
// each side (150 × 150 for the default 180 × 180 cell), never below 1 × 1.
QSize GridThumbnailBox(const Project &project);

// The thumbnail file of photo-table row n (1-based): "tp_slt_1_" + n + ".bmp"
// in the photo thumbnail folder.
QString GridThumbnailPath(const Project &project, int n);

// `picture` on a white picture 8 pixels larger in both directions, at (4, 4).
QImage FrameThumbnail(const QImage &picture);

// Writes the framed thumbnail of a photo of `photoSize` (displayed) for row n.
// Throws PictureError when the file cannot be written.
void WriteGridThumbnail(const Project &project, int n, QSize photoSize, const DecodedPhoto &photo);

}  // namespace album
