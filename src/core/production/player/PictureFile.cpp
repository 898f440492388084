/*
 * Loads a picture file under a size limit, decoding it from memory, and packs a picture into a PNG
 * data URI.
 */
#include "production/player/PictureFile.h"

#include <QBuffer>
#include <QFile>

namespace album {

QImage readPictureFile(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.exists()) {
        error = QStringLiteral("missing");
        return {};
    }
    if (file.size() > kMaxPictureFileBytes) {
        error = QStringLiteral("larger than %1 bytes").arg(kMaxPictureFileBytes);
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot be read (%1)").arg(file.errorString());
        return {};
    }
    // Asking for one byte more than the limit shows when the file has grown since its size was
    // checked: the result is then too long and is refused below. An empty file is reported as not
    // a picture.
    const QByteArray bytes = file.read(kMaxPictureFileBytes + 1);
    QImage picture;
    if (bytes.isEmpty() || bytes.size() > kMaxPictureFileBytes || !picture.loadFromData(bytes)) {
        error = QStringLiteral("not a picture");
        return {};
    }
    return picture;
}

QByteArray pictureDataUri(const QImage &picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Light compression: the bytes only travel to the renderer in memory.
    picture.save(&buffer, "PNG", 90);
    return QByteArrayLiteral("data:image/png;base64,") + png.toBase64();
}

}  // namespace album
