/*
 * Keeps the last picture handed over and paints it on black, in the rectangle worked out from the
 * picture's size and the widget's.
 */
#include "app/production/AlbumPreviewPicture.h"

#include "core/production/preview/AlbumPreviewLayout.h"

#include <QMouseEvent>
#include <QPainter>

namespace album {

AlbumPreviewPicture::AlbumPreviewPicture(QSize nominal, QWidget *parent) : QWidget(parent), m_nominal(nominal)
{
    // Qt no longer clears the background with this attribute, so paintEvent() has to cover the
    // whole widget itself, which its black fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The nominal size scaled to fit a square of the smallest side, so the minimum has the
    // picture's shape too.
    setMinimumSize(nominal.scaled(QSize(kSmallestPictureSide, kSmallestPictureSide), Qt::KeepAspectRatio));
}

void AlbumPreviewPicture::setPicture(PreviewPicture picture)
{
    m_picture = std::move(picture);
    update();
}

QRect AlbumPreviewPicture::pictureRect() const
{
    // Before the first picture the nominal size takes its place.
    const QSize size = m_picture.image.isNull() ? m_nominal : m_picture.image.size();
    return FittedPictureRect(size, this->size());
}

void AlbumPreviewPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_picture.image.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), m_picture.image);
}

void AlbumPreviewPicture::mousePressEvent(QMouseEvent *event)
{
    // Taken here, so that a press on the picture never drags the window.
    event->accept();
}

void AlbumPreviewPicture::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
    event->accept();
}

}  // namespace album
