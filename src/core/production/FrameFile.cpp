/*
 * Encodes a frame as BMP in memory and writes it over the file at the path. Failing to open it or
 * a short write throws PictureError with the path and the system's reason.
 */
#include "production/FrameFile.h"

#include "photos/image/BmpFile.h"
#include "photos/image/PictureError.h"

#include <QFile>

namespace album {

void WriteFrameFile(const QImage &frame, const QString &path)
{
    const QByteArray bytes = EncodeBmp(frame);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw PictureError(path, QStringLiteral("cannot create the file (%1)").arg(file.errorString()));
    if (file.write(bytes) != bytes.size())
        throw PictureError(path, QStringLiteral("cannot write the file (%1)").arg(file.errorString()));
}

}  // namespace album
