/*
 * Pure size arithmetic without state: one function enlarges or shrinks a picture to fit an area
 * and centres it, the other only ever shrinks.
 */
#include "core/production/preview/AlbumPreviewLayout.h"

#include <algorithm>

namespace album {

QRect FittedPictureRect(QSize picture, QSize area)
{
    if (picture.isEmpty() || area.isEmpty())
        return {};
    const QSize fitted = picture.scaled(area, Qt::KeepAspectRatio);
    // A 960x540 picture in a 1920x1200 area becomes 1920x1080 at (0, 60).
    return {QPoint((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2), fitted};
}

QSize OpeningPictureSize(QSize picture, QSize around, QSize screen)
{
    if (picture.isEmpty() || screen.isEmpty())
        return picture;
    // A screen smaller than the frame and the controls still leaves a small picture.
    const QSize room = QSize(screen.width() - around.width(), screen.height() - around.height())
                           .expandedTo(QSize(kSmallestPictureSide, kSmallestPictureSide));
    if (room.width() >= picture.width() && room.height() >= picture.height())
        return picture;
    // With 480x500 of room, a 960x540 picture comes out as 480x270.
    return picture.scaled(room, Qt::KeepAspectRatio);
}

}  // namespace album
