#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace album {

// Largest picture file the player reads.
inline constexpr qint64 kMaxPictureFileBytes = 64LL * 1024 * 1024;

// Reads and decodes a picture file by its content (JPEG, PNG, BMP, ...), never
// by its extension. Returns a null picture with `error` set when the file is
// missing, too large or not a picture.
QImage readPictureFile(const QString &path, QString &error);

// The picture as a "data:image/png;base64,..." URI.
QByteArray pictureDataUri(const QImage &picture);

}  // namespace album
