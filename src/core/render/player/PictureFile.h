#pragma once

#include "core/render/player/PictureFit.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace album {

// Largest picture file the player reads.
inline constexpr qint64 kMaxPictureFileBytes = 64LL * 1024 * 1024;

// A picture file as read: its bytes and its size. A JPEG the renderer can
// read itself is checked by a decode at an eighth of its size, which reads
// all of its data; anything else is decoded whole into `picture`.
struct PictureFileContent {
    QByteArray bytes;
    QSize size;
    QImage picture;  // null until a whole decode was needed

    // The whole picture, decoded now if that has not happened yet.
    const QImage &decoded();
};

// Reads and checks a picture file by its content (JPEG, PNG, BMP, ...),
// never by its extension. Returns an empty size with `error` set when the
// file is missing, too large or not a picture.
PictureFileContent readPictureFile(const QString &path, QString &error);

// The "data:" URI that hands a picture to the renderer, fitted to `box` in
// `mode` (see pictureForBox; a cover keeps `faces`, in the picture's pixels).
// A JPEG or PNG file that needs no fitting goes as it is; everything else is
// decoded and encoded anew as PNG.
QByteArray rendererPictureUri(PictureFileContent &content, QSize box, PictureFitMode mode = PictureFitMode::Contain,
                              const QList<QRect> &faces = {});

}  // namespace album
