/*
 * Tells photo formats apart by signature, testing the specific ones first and falling back to
 * JPEG.
 */
#include "core/image/PhotoFileFormat.h"

#include <QFile>

namespace album {

PhotoFileFormat PhotoFileFormatOf(const QByteArray &head)
{
    if (head.startsWith("\x89PNG\r\n\x1a\n"))
        return PhotoFileFormat::Png;
    // RIFF is a general container, so the form type after the four size bytes must match too.
    if (head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return PhotoFileFormat::WebP;
    if (head.size() >= 12 && head.mid(4, 4) == "ftyp")
        return PhotoFileFormat::Heif;
    // The explicit lengths keep the NUL bytes, at which a plain literal would end.
    if (head.startsWith(QByteArray("II*\0", 4)) || head.startsWith(QByteArray("MM\0*", 4))
        || head.startsWith(QByteArray("II+\0", 4)) || head.startsWith(QByteArray("MM\0+", 4)))
        return PhotoFileFormat::Tiff;
    if (head.startsWith("BM"))
        return PhotoFileFormat::Bmp;
    return PhotoFileFormat::Jpeg;
}

PhotoFileFormat DetectPhotoFileFormat(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PhotoFileFormat::Jpeg;
    return PhotoFileFormatOf(file.read(kPhotoFormatHeadLength));
}

}  // namespace album
