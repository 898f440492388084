/*
 * Paints placeholder pictures for template previews, without reading any image file. A slot of 1
 * or more gets a landscape scene built from back to front: sky, sun, hills, ground, then the
 * numbered disc. Slot 0 or below takes the plain gradient of backdrop instead. Positions and radii
 * are fractions of the width, the height or the shorter side, so the scene scales with the
 * requested size.
 */
#include "core/templates/SampleSlotPicture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace album {

namespace {

struct Scheme {
    QColor skyTop, skyBottom, hill, ground;
};

constexpr std::array<Scheme, 5> kSchemes = {{
    {QColor(70, 140, 220), QColor(190, 225, 250), QColor(60, 130, 80), QColor(40, 95, 60)},
    {QColor(240, 140, 90), QColor(255, 220, 160), QColor(150, 90, 110), QColor(95, 55, 80)},
    {QColor(120, 90, 180), QColor(240, 180, 210), QColor(110, 80, 150), QColor(70, 50, 100)},
    {QColor(40, 160, 170), QColor(200, 240, 230), QColor(60, 150, 120), QColor(25, 100, 90)},
    {QColor(210, 100, 70), QColor(250, 200, 130), QColor(140, 100, 60), QColor(100, 65, 40)},
}};

QImage backdrop(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, QColor(52, 56, 66));
    shade.setColorAt(1, QColor(24, 26, 32));
    painter.fillRect(image.rect(), shade);
    return image;
}

}  // namespace

QImage SampleSlotPicture(int slot, QSize size)
{
    // A zero or negative side is raised to 1, since a QImage of an empty size is null and cannot
    // be painted on.
    size = size.expandedTo(QSize(1, 1));
    if (slot <= 0)
        return backdrop(size);
    // Schemes repeat after five slots: slot 6 gives 5 % 5 = 0, the colours of slot 1.
    const Scheme &scheme = kSchemes[static_cast<size_t>(slot - 1) % kSchemes.size()];
    const qreal w = size.width(), h = size.height();
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, scheme.skyTop);
    sky.setColorAt(1, scheme.skyBottom);
    painter.fillRect(image.rect(), sky);

    const qreal side = std::min(w, h);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 250, 225));
    painter.drawEllipse(QPointF(w * 0.8, h * 0.2), side * 0.08, side * 0.08);

    QPainterPath hills;
    hills.moveTo(0, h);
    const int steps = 16;
    for (int n = 0; n <= steps; ++n) {
        const qreal x = w * n / steps;
        // The slot number shifts the phase of the sine, so slots that share a scheme still differ
        // in outline. The ridge stays between 0.58 and 0.78 of the height, above the ground band
        // that starts at 0.86.
        hills.lineTo(x, h * (0.68 - 0.1 * std::sin(slot * 1.7 + n * 0.6)));
    }
    hills.lineTo(w, h);
    hills.closeSubpath();
    painter.setBrush(scheme.hill);
    painter.drawPath(hills);
    painter.fillRect(QRectF(0, h * 0.86, w, h * 0.14 + 1), scheme.ground);

    // The slot number in a white disc in the middle.
    const qreal radius = side * 0.2;
    const QPointF centre(w / 2, h / 2);
    painter.setBrush(QColor(255, 255, 255, 225));
    painter.drawEllipse(centre, radius, radius);
    QFont font;
    font.setBold(true);
    // On tiny pictures the scaled radius truncates to 0, and setPixelSize needs a positive value.
    font.setPixelSize(std::max(6, int(radius * 1.2)));
    painter.setFont(font);
    painter.setPen(scheme.ground);
    painter.drawText(QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2), Qt::AlignCenter,
                     QString::number(slot));
    return image;
}

}  // namespace album
