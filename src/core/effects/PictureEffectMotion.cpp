/*
 * Computes where a decoration stands and whether it shows, from the frame count alone. No state is
 * kept between calls, so frames can be asked for in any order.
 */
#include "core/effects/PictureEffectMotion.h"

#include "core/render/FrameClock.h"

namespace album {

QStringList pictureMotionWords()
{
    return {QLatin1String(PictureMotion::Still), QLatin1String(PictureMotion::Falling),
            QLatin1String(PictureMotion::FloatingUp), QLatin1String(PictureMotion::Blinking)};
}

QString pictureMotionTitle(const QString &word)
{
    if (word == QLatin1String(PictureMotion::Still))
        return QStringLiteral("静止");
    if (word == QLatin1String(PictureMotion::Falling))
        return QStringLiteral("下落");
    if (word == QLatin1String(PictureMotion::FloatingUp))
        return QStringLiteral("上飘");
    if (word == QLatin1String(PictureMotion::Blinking))
        return QStringLiteral("闪烁");
    return QString();
}

// The integer division gives 4 pixels per frame at a height of 720; the minimum of 1 keeps
// pictures moving in areas lower than 150.
int pictureSpeed(QSize area) { return qMax(1, area.height() / 150); }

PicturePlacement placePicture(const QString &word, QSize area, QSize picture, long long frames)
{
    const int w = picture.width(), h = picture.height();
    const int a = area.width(), b = area.height();
    // A motif stands clear of the corner by a fortieth of the frame width.
    const int margin = picture == area ? 0 : a / 40;
    const QPoint corner(picture == area ? 0 : a - w - margin, margin);
    // One pass covers the area's height plus the picture's, from just outside one edge to the
    // other, and then repeats. With 720 and 180 at 4 pixels per frame, that takes 225 frames. The
    // minimum of 1 avoids a remainder by zero.
    const long long travel = qMax(1, b + h);
    const long long moved = (frames * pictureSpeed(area)) % travel;
    const int centreX = (a - w) / 2;
    if (word == QLatin1String(PictureMotion::Falling))
        return {QPoint(centreX, int(-h + moved)), true};
    if (word == QLatin1String(PictureMotion::FloatingUp))
        return {QPoint(centreX, int(b - moved)), true};
    // At 25 frames per second the picture shows for frames 0 to 12 of each second and is hidden
    // for 13 to 24.
    if (word == QLatin1String(PictureMotion::Blinking))
        return {corner, frames % kAlbumFramesPerSecond < (kAlbumFramesPerSecond + 1) / 2};
    return {corner, true};
}

}  // namespace album
