#include "core/photos/import/PhotoMeasurement.h"

#include "core/image/PhotoFormats.h"
#include "core/image/PhotoReader.h"
#include "core/image/PictureError.h"
#include "core/project/TableColumns.h"

#include <QFileInfo>

namespace album {

MeasuredPhoto MeasurePhoto(const QString &path)
{
    const PhotoInfo info = ReadPhotoInfo(path);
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
    // A JPEG's name loses its last four characters (".jpg"), any other
    // photo's its suffix with the dot, however long.
    const QString suffix = dot >= 0 ? name.mid(dot + 1).toLower() : QString();
    const bool otherPhoto = suffix != QLatin1String("jpg") && suffix != QLatin1String("jpeg")
                            && photoFileSuffixes().contains(suffix);
    const qsizetype cut = otherPhoto ? name.size() - dot : 4;
    QStringList row;
    row << QString::number(number) << path << name.left(std::max<qsizetype>(0, name.size() - cut))
        << (dot >= 0 ? name.mid(dot) : QString()) << QString::number(photo.size.width())
        << QString::number(photo.size.height()) << photo.orientation;
    while (row.size() < PhotoCol::Count)
        row << QString();
    return row;
}

}  // namespace album
