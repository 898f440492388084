#include "app/frame/ScreenPixmap.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace album {

qreal screenPixelRatio() { return std::max<qreal>(1.0, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0); }

QPixmap screenPixmap(QSize size, qreal ratio)
{
    QPixmap picture(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    return picture;
}

QPixmap fittedScreenPixmap(const QImage &image, QSize size, qreal ratio)
{
    if (image.isNull())
        return {};
    const QSize pixels(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
    QPixmap picture = QPixmap::fromImage(image.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QPixmap centredScreenPixmap(const QImage &image, QSize size, const QColor &fill, int margin, qreal ratio)
{
    QPixmap picture = screenPixmap(size, ratio);
    picture.fill(fill);
    if (!image.isNull()) {
        QPainter painter(&picture);
        drawCentred(painter, QRect(QPoint(0, 0), size),
                    fittedScreenPixmap(image, size - QSize(2 * margin, 2 * margin), ratio));
    }
    return picture;
}

void drawCentred(QPainter &painter, const QRect &box, const QPixmap &picture)
{
    const QSize shown = picture.deviceIndependentSize().toSize();
    painter.drawPixmap(QPoint(box.x() + (box.width() - shown.width()) / 2, box.y() + (box.height() - shown.height()) / 2),
                       picture);
}

}  // namespace album
