#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "core/image/PictureError.h"

namespace album {

// Writes composed pictures as 24-bit BMP working files (the hand-over
// picture's BMP of every template). The file is rewritten in place and never
// synced to disk: it lives only until the next step has read it. Pictures of 32 bits per pixel
// (RGB32, ARGB32, ARGB32_Premultiplied) are written straight from their
// pixels, dropping alpha — a premultiplied picture is thereby written as it
// shows over black. The byte buffer is kept from frame to frame.
class FrameFileWriter {
public:
    // Throws PictureError naming the file.
    void write(const QImage &frame, const QString &path);

private:
    QByteArray m_bytes;
};

}  // namespace album
