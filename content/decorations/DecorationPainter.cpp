// Draws the shipped picture-effect decorations as transparent PNG files:
//   album_decoration_painter OUTPUT_FOLDER
// Every decoration of shippedDecorations() is drawn; the program fails when
// one is missing here or cannot be written.

#include "core/effects/Decorations.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>
#include <functional>
#include <map>

using namespace album;

namespace {

constexpr int kMotif = 256;  // motifs are square; a frame is 16:9

// The fill is needed because a new QImage holds uninitialised pixels, which would show wherever
// nothing is painted.
QImage transparent(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The round joins keep the sharp tips of hearts and stars from growing long mitred spikes.
QPen outline(int width = 4) { return QPen(QColor(40, 20, 20, 200), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Two mirrored curves run from the bottom tip up to the notch and back down. With size 150, s is
// 75: the tip lies 75 below the centre and the notch 33.75 above it.
QPainterPath heartPath(QPointF centre, qreal size)
{
    QPainterPath path;
    const qreal s = size / 2;
    path.moveTo(centre.x(), centre.y() + s);
    path.cubicTo(centre.x() - s * 1.6, centre.y() - s * 0.2, centre.x() - s * 0.7, centre.y() - s * 1.3,
                 centre.x(), centre.y() - s * 0.45);
    path.cubicTo(centre.x() + s * 0.7, centre.y() - s * 1.3, centre.x() + s * 1.6, centre.y() - s * 0.2,
                 centre.x(), centre.y() + s);
    return path;
}

// Walks round the centre and alternates between the outer and the inner radius, so `points` tips
// take twice as many corners.
QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points = 5)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        // Starts at -90 degrees, which is straight up because y grows downwards. Five points give
        // steps of 36 degrees.
        const qreal angle = -M_PI / 2 + i * M_PI / points;
        const QPointF p(centre.x() + radius * qCos(angle), centre.y() + radius * qSin(angle));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    // Joins the last inner corner to the first tip; without it the outline would lack that edge.
    path.closeSubpath();
    return path;
}

QImage frame()
{
    QImage image = transparent(QSize(640, 360));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(image.rect()).adjusted(6, 6, -6, -6);
    QLinearGradient gold(outer.topLeft(), outer.bottomRight());
    gold.setColorAt(0, QColor(250, 220, 120));
    gold.setColorAt(0.5, QColor(200, 150, 50));
    gold.setColorAt(1, QColor(250, 215, 110));
    p.setPen(QPen(QBrush(gold), 18));
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so moving in by 9, half its width of 18, puts the band's outer
    // edge exactly on `outer`. The band then covers 6 to 24 pixels from the image's border.
    p.drawRoundedRect(outer.adjusted(9, 9, -9, -9), 18, 18);
    p.setPen(QPen(QColor(255, 245, 210), 3));
    // This line runs 6 + 26 = 32 pixels from the border, which leaves a transparent gap between it
    // and the gold band.
    p.drawRoundedRect(outer.adjusted(26, 26, -26, -26), 12, 12);
    // A flourish in every corner.
    for (const QPointF corner : {QPointF(34, 34), QPointF(606, 34), QPointF(34, 326), QPointF(606, 326)}) {
        // The hearts sit 34 pixels from both nearest edges (640 - 34 = 606, 360 - 34 = 326) and
        // are painted last, so they cover the lines where these turn.
        p.setPen(outline(2));
        p.setBrush(QColor(230, 80, 90));
        p.drawPath(heartPath(corner, 26));
    }
    return image;
}

QImage hearts()
{
    QImage image = transparent(QSize(kMotif, kMotif));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const struct {
        QPointF centre;
        qreal size;
        QColor colour;
    } items[] = {{{128, 140}, 150, QColor(225, 30, 60)}, {{60, 60}, 70, QColor(255, 110, 160)},
                 {{200, 56}, 60, QColor(255, 60, 120)}};
    // Items are painted in array order, so the small hearts lie over the large one where they
    // meet.
    for (const auto &item : items) {
        p.setPen(outline());
        p.setBrush(item.colour);
        p.drawPath(heartPath(item.centre, item.size));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        // The highlight scales with its heart: at size 150 it sits 33 left of and 30 above the
        // centre, with radii of 13.5 and 9.
        p.drawEllipse(QPointF(item.centre.x() - item.size * 0.22, item.centre.y() - item.size * 0.2),
                      item.size * 0.09, item.size * 0.06);
    }
    return image;
}

// Draws one petal shape six times, turned by 60 degrees each time. The save and restore pair
// undoes the transform after each petal, so turns do not add up and the caller's coordinates stay
// valid.
void flower(QPainter &p, QPointF centre, qreal radius, QColor petal)
{
    p.setPen(outline(3));
    p.setBrush(petal);
    for (int i = 0; i < 6; ++i) {
        p.save();
        // Moving comes before turning, so each petal turns about the flower's centre. In the other
        // order the centre itself would swing round the image's corner.
        p.translate(centre);
        p.rotate(i * 60);
        // The petal reaches from 0.05 to 1.05 of the radius, 5 to 105 pixels for a radius of 100,
        // so a flower extends slightly beyond its nominal size.
        p.drawEllipse(QPointF(0, -radius * 0.55), radius * 0.32, radius * 0.5);
        p.restore();
    }
    // The yellow disc comes after the petals because it has to cover their inner ends.
    p.setBrush(QColor(255, 210, 40));
    p.drawEllipse(centre, radius * 0.28, radius * 0.28);
}

QImage flowers()
{
    QImage image = transparent(QSize(kMotif, kMotif));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    flower(p, {120, 130}, 100, QColor(250, 140, 190));
    flower(p, {205, 50}, 42, QColor(190, 120, 240));
    flower(p, {48, 215}, 36, QColor(255, 250, 250));
    return image;
}

// Draws the whole flake twice, first in wide blue strokes and then in white ones of half the
// width. At radius 100 these are 16 and 8 pixels, which leaves a blue rim of 4 on both sides.
// Finishing all blue arms first keeps them from crossing the white ones at the centre.
void snowflake(QPainter &p, QPointF centre, qreal radius)
{
    for (const QPen &pen : {QPen(QColor(90, 140, 200, 220), radius * 0.16, Qt::SolidLine, Qt::RoundCap),
                            QPen(Qt::white, radius * 0.08, Qt::SolidLine, Qt::RoundCap)}) {
        p.setPen(pen);
        for (int i = 0; i < 6; ++i) {
            p.save();
            p.translate(centre);
            p.rotate(i * 60);
            p.drawLine(QPointF(0, 0), QPointF(0, -radius));
            // The twigs leave the arm at 0.55 of its length: at radius 100 this one runs from (0,
            // -55) to (25, -78), roughly 45 degrees outwards.
            p.drawLine(QPointF(0, -radius * 0.55), QPointF(radius * 0.25, -radius * 0.78));
            p.drawLine(QPointF(0, -radius * 0.55), QPointF(-radius * 0.25, -radius * 0.78));
            p.restore();
        }
    }
}

QImage snow()
{
    QImage image = transparent(QSize(kMotif, kMotif));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    snowflake(p, {128, 128}, 100);
    snowflake(p, {36, 40}, 28);
    snowflake(p, {220, 214}, 26);
    return image;
}

QImage stars()
{
    QImage image = transparent(QSize(kMotif, kMotif));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const struct {
        QPointF centre;
        qreal radius;
    } items[] = {{{128, 136}, 110}, {{44, 44}, 34}, {{216, 40}, 26}, {{214, 214}, 22}};
    for (const auto &item : items) {
        // The gradient works in image coordinates, so each star needs its own, centred on it and
        // ending at its tips.
        QRadialGradient glow(item.centre, item.radius);
        glow.setColorAt(0, QColor(255, 255, 200));
        glow.setColorAt(1, QColor(255, 200, 0));
        p.setPen(outline(3));
        p.setBrush(glow);
        // The inner corners lie at 0.45 of the radius, 49.5 for the large star of 110.
        p.drawPath(starPath(item.centre, item.radius, item.radius * 0.45));
    }
    return image;
}

QImage balloons()
{
    QImage image = transparent(QSize(kMotif, kMotif));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const struct {
        QPointF centre;
        QColor colour;
    } items[] = {{{80, 80}, QColor(230, 40, 40)}, {{176, 70}, QColor(40, 120, 230)}, {{128, 120}, QColor(250, 200, 30)}};
    for (const auto &item : items) {
        p.setPen(QPen(QColor(90, 90, 90), 2));
        // The string starts at the balloon's lowest point, as 56 is its vertical radius, and all
        // strings meet at (128, 250). Each is drawn before its own balloon, and later balloons
        // cover earlier strings.
        p.drawLine(QPointF(item.centre.x(), item.centre.y() + 56), QPointF(128, 250));
        p.setPen(outline(3));
        p.setBrush(item.colour);
        p.drawEllipse(item.centre, 44, 56);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(QPointF(item.centre.x() - 16, item.centre.y() - 22), 9, 14);
    }
    return image;
}

QImage bubbles()
{
    QImage image = transparent(QSize(kMotif, kMotif));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const struct {
        QPointF centre;
        qreal radius;
    } items[] = {{{120, 140}, 90}, {{210, 52}, 36}, {{44, 48}, 28}, {{222, 200}, 22}};
    for (const auto &item : items) {
        QRadialGradient body(item.centre, item.radius);
        // Opacity grows from 40 in the middle to 220 at the rim, so whatever lies under the
        // decoration shows through the bubble.
        body.setColorAt(0, QColor(180, 230, 255, 40));
        body.setColorAt(0.85, QColor(150, 210, 255, 110));
        body.setColorAt(1, QColor(90, 160, 230, 220));
        p.setPen(QPen(QColor(60, 120, 200, 230), 3));
        p.setBrush(body);
        p.drawEllipse(item.centre, item.radius, item.radius);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        // Highlights lie up and to the left by 0.4 of the radius, 36 pixels each way for the
        // bubble of 90.
        p.drawEllipse(QPointF(item.centre.x() - item.radius * 0.4, item.centre.y() - item.radius * 0.4),
                      item.radius * 0.18, item.radius * 0.12);
    }
    return image;
}

QImage confetti()
{
    QImage image = transparent(QSize(kMotif, kMotif));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colours[] = {QColor(240, 60, 60), QColor(60, 190, 90), QColor(60, 110, 240), QColor(250, 200, 30),
                              QColor(220, 90, 220), QColor(40, 200, 220)};
    // A fixed scatter: the pieces lie the same in every build.
    quint32 seed = 12345u;
    // A linear congruential generator that relies on unsigned arithmetic wrapping at 32 bits. It
    // uses the upper half of the seed because the low bits of such a generator repeat quickly. The
    // first call with range 224 makes the seed 3554416254, whose upper half 54236 gives 28.
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(range));
    };
    for (int i = 0; i < 40; ++i) {
        p.save();
        // Centres fall between 16 and 239. A 24 x 10 piece reaches 13 pixels from its centre, so
        // at any angle it stays inside the 256 pixels.
        p.translate(16 + next(224), 16 + next(224));
        // Half a turn is enough, since a rectangle looks the same after 180 degrees.
        p.rotate(next(180));
        p.setPen(QPen(QColor(40, 40, 40, 160), 1.5));
        p.setBrush(colours[i % 6]);
        // The rectangle is centred on the origin so that it turns about its own middle.
        p.drawRect(QRectF(-12, -5, 24, 10));
        p.restore();
    }
    return image;
}

}  // namespace

// Exits with 2 for wrong usage and 1 at the first failure; pictures saved before that stay in the
// folder.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: album_decoration_painter OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "album_decoration_painter: cannot create %s\n", argv[1]);
        return 1;
    }
    // The keys have to match the decoration names exactly, as they are looked up by them. An entry
    // that no shipped decoration names is never drawn.
    const std::map<QString, std::function<QImage()>> painters = {
        {QStringLiteral("xiangkuang"), frame}, {QStringLiteral("aixin"), hearts},
        {QStringLiteral("huaduo"), flowers},   {QStringLiteral("xuehua"), snow},
        {QStringLiteral("xingxing"), stars},   {QStringLiteral("qiqiu"), balloons},
        {QStringLiteral("paopao"), bubbles},   {QStringLiteral("caizhi"), confetti},
    };
    for (const Decoration &decoration : shippedDecorations()) {
        const auto painter = painters.find(decoration.name);
        const QString path = folder + QLatin1Char('/') + decoration.name + QStringLiteral(".png");
        // The test for end() has to come first, because the iterator may only be followed when a
        // painter was found.
        if (painter == painters.end() || !painter->second().save(path, "PNG")) {
            std::fprintf(stderr, "album_decoration_painter: cannot draw %s\n", path.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
