#include "core/render/OutlinedText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace album {

QColor textOutlineColour() { return QColor(0, 0, 0, 179); }

qreal textOutlineWidth(const QFont &font)
{
    const QFontMetricsF metrics(font);
    return std::max(qreal(0.6), (metrics.ascent() + metrics.descent()) / 12);
}

namespace {

QPainterPath letterPath(QPointF baseline, const QFont &font, const QString &text)
{
    QPainterPath letters;
    letters.addText(baseline, font, text);
    return letters;
}

}  // namespace

void paintOutlinedText(QPainter &painter, QPointF baseline, const QFont &font, const QString &text,
                       const QColor &colour, bool outlined)
{
    if (text.isEmpty())
        return;
    painter.save();
    painter.setFont(font);
    if (!outlined) {
        painter.setPen(colour);
        painter.drawText(baseline, text);
        painter.restore();
        return;
    }
    // The letters' own outline is stroked twice as wide as the outline is to
    // reach, so that half of the stroke lies outside them; the letters are
    // then filled from the same path, so outline and fill never drift apart.
    const QPainterPath letters = letterPath(baseline, font, text);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(textOutlineColour(), 2.0 * textOutlineWidth(font), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.strokePath(letters, pen);
    painter.fillPath(letters, colour);
    painter.restore();
}

void paintOutlinedLetters(QPainter &painter, QPointF baseline, const QFont &font, const QString &text,
                          const QColor &colour)
{
    if (text.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(letterPath(baseline, font, text), colour);
    painter.restore();
}

}  // namespace album
