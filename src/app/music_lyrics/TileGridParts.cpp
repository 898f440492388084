/*
 * Draws the pieces from which the tile grid is put together: the picture tiles, the dotted frames
 * laid over them and the three parts of the scroll bar. The widgets only paint themselves and hold
 * no grid state beyond a tile's index and a bar's part. Frames and bar parts start hidden, so
 * their owner has to place and show them.
 */
#include "app/music_lyrics/TileGridParts.h"

#include "app/frame/ScreenPixmap.h"
#include "app/frame/SkinStyle.h"
#include "core/music_lyrics/grid/TileGridLayout.h"

#include <QPainter>
#include <QPainterPath>

namespace album {

GridTile::GridTile(int index, const QString &name, QWidget *parent) : QWidget(parent), m_index(index)
{
    setObjectName(name);
    resize(TileGridMetrics::kTileSide, TileGridMetrics::kTileSide);
    // Moves are reported with no button held too, which hovering depends on.
    setMouseTracking(true);
    // A right click becomes the customContextMenuRequested signal, leaving the menu to whoever
    // connects to it.
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void GridTile::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void GridTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The tile pictures have their own pixels: on a finer screen they are enlarged smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The size is taken in window pixels, so a 300 pixel picture of ratio 2 counts as 150 and
    // fills the tile. A 100 x 80 picture starts at (25, 35); a larger one gets a negative offset
    // and is cut evenly at its edges.
    const QSize shown = m_picture.deviceIndependentSize().toSize();
    const QPoint topLeft((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    painter.drawPixmap(topLeft, m_picture);
}

TileFrame::TileFrame(const QColor &colour, const QString &name, QWidget *parent) : QWidget(parent), m_colour(colour)
{
    setObjectName(name);
    // Pointer events pass through to the tile beneath, so a frame covering it does not interrupt
    // hovering or dragging.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TileFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen(m_colour, 1, Qt::DotLine);
    painter.setPen(pen);
    strokePixelFrame(painter, rect());
    // The second outline runs one pixel inside the first, thickening the dotted edge.
    strokePixelFrame(painter, rect().adjusted(1, 1, -1, -1));
}

ScrollBarPicture::ScrollBarPicture(ScrollBarPart part, const QString &name, QWidget *parent)
    : QWidget(parent), m_part(part)
{
    setObjectName(name);
    const int width = part == ScrollBarPart::Thumb ? TileGridMetrics::kThumbWidth : TileGridMetrics::kCapWidth;
    // Every part starts at the cap's height; the thumb's painting follows its current height, so
    // it can be stretched afterwards.
    resize(width, TileGridMetrics::kCapHeight);
    hide();
}

void ScrollBarPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the cap's width shows at the viewport's edge; the thumb's extra
    // pixels lie beyond it.
    const QRectF face(0.5, 0.5, TileGridMetrics::kCapWidth - 1.0, height() - 1.0);
    const QColor gold = SkinColours::accent();
    const QColor deep = SkinColours::panel();

    // The shading runs across the bar, lighter at the left and darker at the right, so it looks
    // the same at any thumb height.
    QLinearGradient shade(face.topLeft(), face.topRight());
    shade.setColorAt(0, gold.lighter(125));
    shade.setColorAt(0.5, gold);
    shade.setColorAt(1, gold.darker(150));
    if (m_part == ScrollBarPart::Thumb) {
        painter.setPen(QPen(gold.darker(170), 1));
        painter.setBrush(shade);
        painter.drawRoundedRect(face.adjusted(1, 0, -1, 0), 3, 3);
        // Grip lines in the middle of the thumb.
        const qreal middle = face.center().y();
        painter.setPen(QPen(deep, 1));
        // Three lines, 3 pixels apart, at the middle and on either side of it.
        for (int line = -1; line <= 1; ++line)
            painter.drawLine(QPointF(face.left() + 3.5, middle + 3 * line), QPointF(face.right() - 3.5, middle + 3 * line));
        return;
    }
    painter.setPen(QPen(gold.darker(170), 1));
    painter.setBrush(deep);
    painter.drawRoundedRect(face, 3, 3);
    // The arrow points away from the thumb.
    const bool up = m_part == ScrollBarPart::UpperCap;
    const qreal cx = face.center().x();
    const qreal cy = face.center().y();
    QPainterPath arrow;
    // The upper arrow has its base 2 below the centre and its tip 3 above, 8 wide and 5 high; the
    // lower one is its mirror image.
    arrow.moveTo(cx - 4, up ? cy + 2 : cy - 2);
    arrow.lineTo(cx + 4, up ? cy + 2 : cy - 2);
    arrow.lineTo(cx, up ? cy - 3 : cy + 3);
    arrow.closeSubpath();
    // The pen of the cap's outline would otherwise edge the arrow as well.
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawPath(arrow);
}

}  // namespace album
