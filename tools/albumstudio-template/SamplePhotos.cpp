/*
 * Paints made-up landscapes and works out the size they need for a slot. samplePhoto works from
 * back to front, sky, sun, far hills, near hills, water, and each layer hides the lower part of
 * the one before, so the order of drawing matters. Nothing is random: the same index and size give
 * the same picture.
 */
#include "SamplePhotos.h"

#include "core/image/PhotoFitting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace album::tool {

namespace {

struct Scheme {
    QColor skyTop, skyBottom, sun, farHill, nearHill, water;
};

const std::array<Scheme, 6> kSchemes = {{
    {QColor(255, 170, 120), QColor(255, 226, 170), QColor(255, 250, 220), QColor(170, 110, 140), QColor(90, 60, 100), QColor(240, 150, 120)},
    {QColor(90, 160, 230), QColor(200, 230, 250), QColor(255, 255, 240), QColor(110, 160, 120), QColor(50, 110, 70), QColor(80, 150, 200)},
    {QColor(120, 90, 170), QColor(250, 180, 200), QColor(255, 240, 230), QColor(140, 100, 160), QColor(70, 50, 100), QColor(200, 140, 190)},
    {QColor(60, 170, 190), QColor(210, 245, 235), QColor(255, 255, 255), QColor(90, 170, 150), QColor(30, 120, 110), QColor(60, 180, 190)},
    {QColor(230, 120, 90), QColor(250, 210, 140), QColor(255, 245, 200), QColor(160, 120, 80), QColor(110, 70, 50), QColor(220, 150, 100)},
    {QColor(40, 60, 120), QColor(140, 150, 210), QColor(250, 245, 220), QColor(70, 80, 140), QColor(30, 40, 80), QColor(90, 100, 170)},
}};

QPainterPath hill(qreal width, qreal base, qreal height, qreal phase)
{
    QPainterPath path;
    path.moveTo(0, base);
    const int steps = 24;
    for (int n = 0; n <= steps; ++n) {
        const qreal x = width * n / steps;
        // The sine and cosine product stays within -1 and 1, so the ridge lies between 0.1 and 1.0
        // times height above base. With base 620 and height 200, y runs from 420 to 600.
        const qreal y = base - height * (0.55 + 0.45 * std::sin(phase + n * 0.55) * std::cos(phase * 0.7 + n * 0.21));
        path.lineTo(x, y);
    }
    // The outline is closed at twice the base, which for both callers lies below the picture (0.62
    // * 2 = 1.24 heights), so no lower edge of the hill shows.
    path.lineTo(width, base * 2);
    path.lineTo(0, base * 2);
    path.closeSubpath();
    return path;
}

}  // namespace

QImage samplePhoto(int index, QSize size)
{
    const Scheme &scheme = kSchemes[static_cast<size_t>(index) % kSchemes.size()];
    const qreal w = size.width(), h = size.height();
    // A new QImage has uninitialised pixels, so the layers must cover all of it. The strip between
    // horizon and shore gets its colour from the hills, which reach below both.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal horizon = h * 0.62;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, scheme.skyTop);
    sky.setColorAt(1, scheme.skyBottom);
    painter.fillRect(QRectF(0, 0, w, horizon + 1), sky);

    // The sun takes five places from 0.25 to 0.65 of the width. Against six colour schemes, the
    // same pairing comes back only after 30 photos.
    const QPointF sunAt(w * (0.25 + 0.1 * (index % 5)), horizon * 0.45);
    const qreal sunRadius = std::min(w, h) * 0.09;
    QRadialGradient halo(sunAt, sunRadius * 3.2);
    halo.setColorAt(0, QColor(255, 255, 255, 170));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(sunAt, sunRadius * 3.2, sunRadius * 3.2);
    painter.setBrush(scheme.sun);
    painter.drawEllipse(sunAt, sunRadius, sunRadius);

    painter.setBrush(scheme.farHill);
    painter.drawPath(hill(w, horizon, h * 0.2, index * 1.3));
    painter.setBrush(scheme.nearHill);
    painter.drawPath(hill(w, horizon + h * 0.015, h * 0.11, index * 2.1 + 1));

    const qreal shore = horizon + h * 0.015;
    QLinearGradient water(0, shore, 0, h);
    water.setColorAt(0, scheme.water.lighter(120));
    water.setColorAt(1, scheme.water.darker(130));
    painter.fillRect(QRectF(0, shore, w, h - shore), water);
    painter.setBrush(QColor(255, 255, 255, 70));
    // Seven pale stripes below the sun form its reflection. Their half width shrinks from 1.2 to
    // 0.48 sun radii, and the height is kept at 2 pixels or more so they stay visible in small
    // pictures.
    for (int n = 0; n < 7; ++n) {
        const qreal half = sunRadius * (1.2 - n * 0.12);
        painter.drawRect(QRectF(sunAt.x() - half, shore + n * h * 0.045 + 4, half * 2, std::max<qreal>(2, h * 0.006)));
    }
    return image;
}

QSize sampleSizeForSlot(int width, int height, bool portrait, int longest)
{
    const QSize photo = portrait ? QSize(3000, 4000) : QSize(4000, 3000);
    // Negative sizes are treated as 0, the value of a free side.
    const QSize canvas = LayoutPhotoForSlot(photo, QSize(std::max(0, width), std::max(0, height))).canvas;
    // Keeps the canvas shape and brings its long side to longest: 1600 x 1200 with 800 gives 800 x
    // 600.
    return canvas.scaled(QSize(longest, longest), Qt::KeepAspectRatio);
}

}  // namespace album::tool
