/*
 * Reads a picture file whole into memory, proves that it decodes and turns it into the data URI
 * the renderer gets. readPictureFile fills a PictureFileContent, and rendererPictureUri takes the
 * same object and passes its bytes on unchanged when it can. Pixels are decoded at full size only
 * when a step needs them, and then stay in the object for the next one.
 */
#include "core/render/player/PictureFile.h"

#include "core/render/player/PictureFit.h"
#include "core/render/player/RendererPictureBytes.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace album {

namespace {

// The size of a JPEG, checked by a decode at an eighth of it: the whole
// entropy-coded data is read, so damage shows as it would in a whole decode,
// for a sixty-fourth of the transform's work. Empty when it does not decode.
QSize checkedJpegSize(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "jpeg");
    const QSize size = reader.size();
    if (!size.isValid())
        return {};
    // Rounds up, so a side under eight pixels does not become zero: 1001 x 5 is read at 126 x 1.
    reader.setScaledSize(QSize((size.width() + 7) / 8, (size.height() + 7) / 8));
    return reader.read().isNull() ? QSize() : size;
}

}  // namespace

const QImage &PictureFileContent::decoded()
{
    if (picture.isNull() && !bytes.isEmpty())
        picture.loadFromData(bytes);
    return picture;
}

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
    // One byte more than the limit is asked for, so a file that grew after the size check is
    // refused below, not silently cut.
    content.bytes = file.read(kMaxPictureFileBytes + 1);
    if (content.bytes.isEmpty() || content.bytes.size() > kMaxPictureFileBytes) {
        error = QStringLiteral("not a picture");
        return {};
    }
    if (rendererReadsJpeg(content.bytes)) {
        content.size = checkedJpegSize(content.bytes);
        if (content.size.isValid())
            return content;
    } else if (!content.decoded().isNull()) {
        content.size = content.picture.size();
        return content;
    }
    error = QStringLiteral("not a picture");
    return {};
}

QByteArray rendererPictureUri(PictureFileContent &content, QSize box, PictureFitMode mode, const QList<QRect> &faces)
{
    const bool asItIs = !box.isValid() || content.size == box;
    if (asItIs && rendererReadsJpeg(content.bytes))
        return QByteArrayLiteral("data:image/jpeg;base64,") + content.bytes.toBase64();
    if (asItIs && isPngFile(content.bytes))
        return QByteArrayLiteral("data:image/png;base64,") + content.bytes.toBase64();
    // A JPEG checked only at an eighth is decoded whole here. A BMP already of the box's size
    // comes back from pictureForBox unchanged and is just encoded anew.
    return QByteArrayLiteral("data:image/png;base64,")
           + fastPngBytes(pictureForBox(content.decoded(), box, mode, faces)).toBase64();
}

}  // namespace album
