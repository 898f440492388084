#pragma once

#include <QImage>
#include <QString>

namespace album {

// Writes a composed frame as the 24-bit BMP frame file the encoder reads
// next. The file is rewritten in place for every frame and never synced to
// disk: it lives only until the encoder has read it. Throws PictureError
// naming the file.
void WriteFrameFile(const QImage &frame, const QString &path);

}  // namespace album
