#include "core/photos/import/PhotoMeasurement.h"

#include "core/image/JpegInfo.h"
#include "core/image/PictureError.h"
#include "core/project/TableColumns.h"

#include <QFileInfo>

namespace album {

bool PhotoTooLarge(QSize storedSize)
{
    return storedSize.width() > kMaxPhotoSide || storedSize.height() > kMaxPhotoSide
           || qint64(storedSize.width()) * storedSize.height() > kMaxPhotoPixels;
}

PhotoTooLargeError::PhotoTooLargeError(const QString &path, QSize size)
    : PictureError(path, QStringLiteral("相片太大（%1 × %2）").arg(size.width()).arg(size.height())), m_size(size)
{
}

MeasuredPhoto MeasurePhoto(const QString &path)
{
    const JpegInfo info = ReadJpegInfo(path);
    if (PhotoTooLarge(info.storedSize))
        throw PhotoTooLargeError(path, info.storedSize);
    const QSize shown = info.displayedSize();
    if (shown.isEmpty())
        throw PictureError(path, QStringLiteral("相片没有像素"));
    // Rendered landscape or square counts as landscape. The stored and the
    // shown size differ exactly when the Exif orientation turns the photo by
    // a quarter, which is when the recorded numbers are exchanged.
    return {shown, shown.width() >= shown.height() ? QStringLiteral("heng_zhao") : QStringLiteral("shu_zhao")};
}

QStringList ImportRow(int number, const QString &path, const MeasuredPhoto &photo)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    QStringList row;
    row << QString::number(number) << path << name.left(std::max<qsizetype>(0, name.size() - 4))
        << (dot >= 0 ? name.mid(dot) : QString()) << QString::number(photo.size.width())
        << QString::number(photo.size.height()) << photo.orientation;
    while (row.size() < PhotoCol::Count)
        row << QString();
    return row;
}

}  // namespace album
