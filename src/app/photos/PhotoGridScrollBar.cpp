/*
 * Draws the three pictures of the scroll bar and turns a drag into requests for a new thumb
 * position. A press records the grab offset, each move emits the wanted thumb top, and the
 * pictures move only when the owner answers with setPlace().
 */
#include "app/photos/PhotoGridScrollBar.h"

#include "app/photos/ScrollBarPictures.h"

#include "app/frame/SkinStyle.h"
#include "core/photos/grid/GridArrangement.h"

#include <QMouseEvent>
#include <QPainter>

namespace album {

PhotoGridScrollBar::PhotoGridScrollBar(QWidget *parent)
    : QWidget(parent), m_upperCap(scrollCapPicture(true)), m_lowerCap(scrollCapPicture(false))
{
    setObjectName(QStringLiteral("Image_gundongtiao"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PhotoGridScrollBar::setThumbHeight(int height)
{
    // The null test lets the first call through even for height 0, which equals the initial value.
    if (height == m_thumbHeight && !m_thumb.isNull())
        return;
    m_thumbHeight = height;
    m_thumb = scrollThumbPicture(height);
    update();
}

void PhotoGridScrollBar::setPlace(const ScrollBarPlace &place)
{
    if (place == m_place)
        return;
    m_place = place;
    update();
}

QRect PhotoGridScrollBar::upperCapRect() const { return QRect(QPoint(0, m_place.upperCapTop), kScrollCapSize); }

QRect PhotoGridScrollBar::thumbRect() const
{
    return QRect(0, m_place.thumbTop, kScrollThumbWidth, m_thumbHeight);
}

QRect PhotoGridScrollBar::lowerCapRect() const { return QRect(QPoint(0, m_place.lowerCapTop), kScrollCapSize); }

bool PhotoGridScrollBar::onPicture(QPoint pos) const
{
    return upperCapRect().contains(pos) || thumbRect().contains(pos) || lowerCapRect().contains(pos);
}

void PhotoGridScrollBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), SkinColours::mainWindow());
    p.drawPixmap(upperCapRect().topLeft(), m_upperCap);
    p.drawPixmap(thumbRect().topLeft(), m_thumb);
    p.drawPixmap(lowerCapRect().topLeft(), m_lowerCap);
}

void PhotoGridScrollBar::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !onPicture(pos))
        return;
    m_dragging = true;
    // With the thumb's top at 40, a press at 55 stores 15, and moving to 75 asks for 60. A press
    // on the upper cap gives a negative offset, which works the same way.
    m_grabOffset = pos.y() - m_place.thumbTop;
}

void PhotoGridScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    // The value is not limited to the track and may be negative; the receiver has to bound it.
    if (m_dragging)
        Q_EMIT thumbDragged(event->position().toPoint().y() - m_grabOffset);
}

void PhotoGridScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

}  // namespace album
