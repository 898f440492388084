#include "core/render/player/PictureFile.h"

#include "core/render/player/PictureFit.h"
#include "core/render/player/RendererPictureBytes.h"

#include <QFile>

namespace album {

PictureFileContent readPictureFile(const QString &path, QString &error)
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
    PictureFileContent content;
    content.bytes = file.read(kMaxPictureFileBytes + 1);
    if (content.bytes.isEmpty() || content.bytes.size() > kMaxPictureFileBytes ||
        !content.picture.loadFromData(content.bytes)) {
        error = QStringLiteral("not a picture");
        return {};
    }
    return content;
}

QByteArray rendererPictureUri(const PictureFileContent &content, QSize box, PictureFitMode mode,
                              const QList<QRect> &faces)
{
    const bool asItIs = !box.isValid() || content.picture.size() == box;
    if (asItIs && rendererReadsJpeg(content.bytes))
        return QByteArrayLiteral("data:image/jpeg;base64,") + content.bytes.toBase64();
    if (asItIs && isPngFile(content.bytes))
        return QByteArrayLiteral("data:image/png;base64,") + content.bytes.toBase64();
    return QByteArrayLiteral("data:image/png;base64,") + fastPngBytes(pictureForBox(content.picture, box, mode, faces)).toBase64();
}

}  // namespace album
