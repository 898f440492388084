#include "app/frame/ProgramIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace album {

QImage programIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;

    // A tilted photo behind, a straight one in front.
    p.save();
    // The rotation turns about the origin, so the origin is first moved to the centre.
    p.translate(s * 0.5, s * 0.5);
    p.rotate(-12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 92, 52));
    p.drawRoundedRect(QRectF(-s * 0.40, -s * 0.33, s * 0.78, s * 0.62), s * 0.05, s * 0.05);
    p.restore();

    const QRectF frame(s * 0.08, s * 0.16, s * 0.84, s * 0.66);
    QLinearGradient gold(frame.topLeft(), frame.bottomRight());
    gold.setColorAt(0, QColor(240, 214, 138));
    gold.setColorAt(1, QColor(168, 134, 74));
    p.setBrush(gold);
    p.drawRoundedRect(frame, s * 0.06, s * 0.06);

    // At size 100 the frame spans (8, 16) to (92, 82), and the photo (15, 23) to (85, 75).
    const QRectF photo = frame.adjusted(s * 0.07, s * 0.07, -s * 0.07, -s * 0.07);
    QLinearGradient sky(photo.topLeft(), photo.bottomLeft());
    sky.setColorAt(0, QColor(64, 52, 40));
    sky.setColorAt(1, QColor(32, 26, 19));
    p.setBrush(sky);
    p.drawRect(photo);

    // Hills of the photo.
    QPainterPath hills;
    hills.moveTo(photo.bottomLeft());
    hills.lineTo(photo.left() + photo.width() * 0.35, photo.top() + photo.height() * 0.55);
    hills.lineTo(photo.left() + photo.width() * 0.55, photo.top() + photo.height() * 0.75);
    hills.lineTo(photo.left() + photo.width() * 0.75, photo.top() + photo.height() * 0.45);
    hills.lineTo(photo.bottomRight());
    hills.closeSubpath();
    p.setBrush(QColor(110, 88, 56));
    p.drawPath(hills);

    // The play mark.
    const QPointF c = photo.center();
    const qreal r = s * 0.16;
    QPainterPath play;
    play.moveTo(c.x() - r * 0.55, c.y() - r * 0.8);
    play.lineTo(c.x() + r * 0.85, c.y());
    play.lineTo(c.x() - r * 0.55, c.y() + r * 0.8);
    play.closeSubpath();
    p.setBrush(QColor(255, 246, 222));
    p.drawPath(play);
    return image;
}

QPixmap programIconPixmap(int size, qreal devicePixelRatio)
{
    const qreal ratio = std::max<qreal>(1.0, devicePixelRatio);
    QPixmap picture = QPixmap::fromImage(programIconImage(int(std::ceil(size * ratio))));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QIcon programIcon()
{
    QIcon icon;
    // Each size is drawn anew instead of scaled from one picture. QPixmap needs a running
    // QGuiApplication.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(programIconImage(size)));
    return icon;
}

}  // namespace album
