/*
 * Paints the scroll bar's caps and thumb into pixmaps, filling each with the panel colour first so
 * that the corners outside the rounded shapes blend into the panel.
 */
#include "app/photos/ScrollBarPictures.h"

#include "app/frame/ScreenPixmap.h"
#include "app/frame/SkinStyle.h"
#include "core/photos/grid/GridArrangement.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace album {

QPixmap scrollCapPicture(bool up)
{
    QPixmap picture = screenPixmap(kScrollCapSize);
    picture.fill(SkinColours::panel());
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(SkinColours::frameLine());
    p.setBrush(SkinColours::dialogBody());
    // The half-pixel inset centres the one-pixel frame on whole pixels, which keeps its straight
    // edges sharp under antialiasing.
    p.drawRoundedRect(QRectF(0.5, 0.5, kScrollCapSize.width() - 1, kScrollCapSize.height() - 1), 2, 2);
    const qreal mid = kScrollCapSize.width() / 2.0;
    // For a cap 17 high the up arrow has its tip at y 5.5 and its base at 11; the down arrow has
    // them at 11.5 and 6.
    const qreal tip = up ? 5.5 : kScrollCapSize.height() - 5.5;
    const qreal base = up ? kScrollCapSize.height() - 6.0 : 6.0;
    p.setPen(Qt::NoPen);
    p.setBrush(SkinColours::accent());
    p.drawPolygon(QPolygonF{QPointF(mid, tip), QPointF(mid - 4, base), QPointF(mid + 4, base)});
    return picture;
}

QPixmap scrollThumbPicture(int height)
{
    // A height of zero or less still gives a one-pixel picture that can be painted on.
    const int h = std::max(1, height);
    QPixmap picture = screenPixmap(QSize(kScrollThumbWidth, h));
    picture.fill(SkinColours::panel());
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bar(1.5, 0.5, kScrollCapSize.width() - 3, h - 1);
    QLinearGradient shade(bar.topLeft(), bar.topRight());
    shade.setColorAt(0, QColor(0x8f, 0x71, 0x43));
    shade.setColorAt(0.5, QColor(0xc9, 0xa4, 0x5c));
    shade.setColorAt(1, QColor(0x6a, 0x53, 0x32));
    p.setPen(SkinColours::frameLine());
    p.setBrush(shade);
    p.drawRoundedRect(bar, 3, 3);
    // Three grip lines in the middle of a thumb tall enough for them.
    if (h >= 17) {
        p.setPen(QColor(0x4a, 0x3b, 0x27));
        // At height 17 the centre is 8 and the lines lie at y 5.5, 8.5 and 11.5.
        const int centre = h / 2;
        for (int d : {-3, 0, 3})
            p.drawLine(QPointF(4, centre + d + 0.5), QPointF(kScrollCapSize.width() - 4, centre + d + 0.5));
    }
    return picture;
}

}  // namespace album
