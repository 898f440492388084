#include "photos/import/PhotoMeasurement.h"

#include "photos/image/JpegInfo.h"
#include "photos/image/PictureError.h"
#include "workspace/TableColumns.h"

#include <QFileInfo>

namespace album {

MeasuredPhoto MeasurePhoto(const QString &path)
{
    const QSize shown = ReadJpegInfo(path).displayedSize();
    if (shown.isEmpty())
        throw PictureError(path, QStringLiteral("the photo has no pixels"));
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
