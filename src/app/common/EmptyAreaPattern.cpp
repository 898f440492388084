/*
 * Paints one placeholder picture in code and repeats it over the whole widget at the positions
 * emptyAreaPattern() gives for the current size.
 */
#include "app/common/EmptyAreaPattern.h"

#include "app/frame/ScreenPixmap.h"
#include "core/workspace/MainWindowLayout.h"

#include <QPainter>
#include <QPainterPath>

namespace album {

QPixmap EmptyAreaPattern::placeholder()
{
    QPixmap picture = screenPixmap(QSize(180, 180));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The card is centred: 14.5 + 151 = 165.5, which leaves 14.5 of the 180 units on the far side
    // too.
    const QRectF card(14.5, 14.5, 151, 151);
    p.setPen(QPen(QColor(120, 96, 54), 1.5, Qt::DashLine));
    p.setBrush(QColor(36, 30, 22));
    p.drawRoundedRect(card, 8, 8);

    // A small framed landscape in the middle.
    const QRectF photo(50, 50, 80, 60);
    p.setPen(QPen(QColor(150, 120, 70), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(photo, 4, 4);
    QPainterPath hills;
    hills.moveTo(photo.left() + 6, photo.bottom() - 6);
    hills.lineTo(photo.left() + 30, photo.top() + 26);
    hills.lineTo(photo.left() + 46, photo.top() + 42);
    hills.lineTo(photo.left() + 60, photo.top() + 30);
    hills.lineTo(photo.right() - 6, photo.bottom() - 6);
    p.drawPath(hills);
    p.drawEllipse(QPointF(photo.right() - 18, photo.top() + 16), 6, 6);

    p.setPen(QColor(150, 120, 70));
    QFont font = p.font();
    font.setPixelSize(13);
    p.setFont(font);
    // The caption's box starts at 118, below the photo frame that ends at 50 + 60 = 110.
    p.drawText(QRectF(14, 118, 152, 30), Qt::AlignCenter, QStringLiteral("添加相片"));
    return picture;
}

// The picture is drawn once here and kept, so a repaint only copies it.
EmptyAreaPattern::EmptyAreaPattern(QWidget *parent) : QWidget(parent), m_placeholder(placeholder())
{
    setObjectName(QStringLiteral("Image_kongbai"));
}

void EmptyAreaPattern::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The positions are worked out anew on each paint, so a resize needs no handling of its own.
    for (const QPoint &at : emptyAreaPattern(size()))
        p.drawPixmap(at, m_placeholder);
}

}  // namespace album
