#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace album {

// libjpeg's default quality, used where pictures are converted "with default
// settings".
inline constexpr int kDefaultJpegQuality = 75;
// Quality of the slot pictures.
inline constexpr int kSlotPictureJpegQuality = 90;

// The bytes of a baseline JPEG of `picture` (libjpeg defaults, 4:2:0) at
// `quality` 1..100.
QByteArray EncodeJpeg(const QImage &picture, int quality);

// Writes `picture` as a JPEG at `path` — the full target path, whatever its
// extension (slot pictures are stored as ".rar"). The target is replaced only
// once the file is completely written. Throws PictureError naming the file.
void WriteJpeg(const QImage &picture, const QString &path, int quality);

// Converts the BMP file `bmpPath` into a JPEG of quality 90 at `targetPath`.
// Throws PictureError naming the file at fault.
void SaveAsJpeg(const QString &bmpPath, const QString &targetPath);

// Converts the BMP file `bmpPath` into a JPEG with default settings (quality
// 75) at `targetPath`. Throws PictureError naming the file at fault.
void BmpToJpeg(const QString &bmpPath, const QString &targetPath);

}  // namespace album
