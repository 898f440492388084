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

namespace {

// Half a window pixel right and down on a finer screen: a one-pixel pen then
// covers the device pixels of the window pixel it is drawn on.
QPointF hairlineShift(const QPainter &painter)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    return ratio > 1.0 ? QPointF(0.5, 0.5) : QPointF(0, 0);
}

}  // namespace

void strokePixelFrame(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.translate(hairlineShift(painter));
    // Mitred, so that the wide pen fills the corners too.
    QPen pen = painter.pen();
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

void strokePixelRow(QPainter &painter, int x0, int x1, int y)
{
    painter.save();
    painter.translate(hairlineShift(painter));
    painter.drawLine(x0, y, x1, y);
    painter.restore();
}

}  // namespace album
