#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace album {

// Writes composed frames as the 24-bit BMP frame file the encoder reads next.
// The file is rewritten in place for every frame and never synced to disk: it
// lives only until the encoder has read it. Pictures of 32 bits per pixel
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
