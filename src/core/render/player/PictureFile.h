#pragma once

#include "core/render/player/PictureFit.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace album {

// Largest picture file the player reads.
inline constexpr qint64 kMaxPictureFileBytes = 64LL * 1024 * 1024;

// A picture file as read: its bytes and the decoded picture.
struct PictureFileContent {
    QByteArray bytes;
    QImage picture;
};

// Reads and decodes a picture file by its content (JPEG, PNG, BMP, ...), never
// by its extension. Returns a null picture with `error` set when the file is
// missing, too large or not a picture.
PictureFileContent readPictureFile(const QString &path, QString &error);

// The "data:" URI that hands a picture to the renderer, fitted to `box` in
// `mode` (see pictureForBox; a cover keeps `faces`, in the picture's pixels).
// A JPEG or PNG file that needs no fitting goes as it is; everything else is
// encoded anew as PNG.
QByteArray rendererPictureUri(const PictureFileContent &content, QSize box,
                              PictureFitMode mode = PictureFitMode::Contain, const QList<QRect> &faces = {});

}  // namespace album
