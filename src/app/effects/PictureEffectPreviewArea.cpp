/*
 * Animates one decoration over a still picture, using a timer and a frame count. play() scales the
 * decoration, resets the count and starts the timer; each tick then runs advance(), which has
 * place() compute the position for the new frame. Painting just draws the stored state, so place()
 * has to run after a change of decoration, motion or frame.
 */
#include "app/effects/PictureEffectPreviewArea.h"

#include "core/effects/Decorations.h"
#include "core/effects/PictureEffectMotion.h"
#include "core/render/FrameClock.h"

#include <QPainter>
#include <QTimer>

namespace album {

PictureEffectPreviewArea::PictureEffectPreviewArea(QSize size, QWidget *parent)
    : QWidget(parent), m_timer(new QTimer(this))
{
    setFixedSize(size);
    // At 25 frames a second this gives 40 ms.
    m_timer->setInterval(1000 / kAlbumFramesPerSecond);
    connect(m_timer, &QTimer::timeout, this, &PictureEffectPreviewArea::advance);
}

void PictureEffectPreviewArea::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

// Changes how fast frames follow one another on screen, not where a given frame puts the
// decoration.
void PictureEffectPreviewArea::setFrameInterval(int ms) { m_timer->setInterval(ms); }

bool PictureEffectPreviewArea::playing() const { return m_timer->isActive(); }

void PictureEffectPreviewArea::play(const QImage &decoration, bool fillsFrame, const QString &motion)
{
    // The target size already settles the proportions, so the aspect ratio is ignored. A null
    // picture stays null: the timer still runs, but nothing is laid over the sample.
    m_decoration = decoration.isNull() ? QImage()
                                       : decoration.scaled(decorationSizeInFrame(fillsFrame, size()),
                                                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_motion = motion;
    m_frames = 0;
    // Frame 0 is placed here because the first tick already moves on to frame 1. frameShown is
    // therefore first emitted with 1.
    place();
    m_timer->start();
    update();
}

void PictureEffectPreviewArea::stop()
{
    m_timer->stop();
    m_decoration = QImage();
    // paintEvent() goes by this flag, so the old position can stay behind unused.
    m_shown = false;
    m_frames = 0;
    update();
}

void PictureEffectPreviewArea::advance()
{
    ++m_frames;
    place();
    update();
    emit frameShown(m_frames);
}

void PictureEffectPreviewArea::place()
{
    const PicturePlacement placement = placePicture(m_motion, size(), m_decoration.size(), m_frames);
    m_position = placement.position;
    m_shown = placement.shown && !m_decoration.isNull();
}

QRect PictureEffectPreviewArea::decorationRect() const { return QRect(m_position, m_decoration.size()); }

void PictureEffectPreviewArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), m_picture);
    if (m_shown) {
        painter.setClipRect(rect());
        painter.drawImage(m_position, m_decoration);
    }
}

}  // namespace album
