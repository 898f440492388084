#include "app/frame/SkinMark.h"

#include <QMouseEvent>
#include <QPainter>

namespace album {

SkinMarkPicture::SkinMarkPicture(Cut cut, QWidget *parent)
    : QWidget(parent), m_cut(std::move(cut)), m_picture(m_cut(MarkState::Normal, devicePixelRatioF()))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(m_picture.deviceIndependentSize().toSize());
}

void SkinMarkPicture::setState(MarkState state)
{
    if (state == m_state)
        return;
    m_state = state;
    m_picture = m_cut(state, devicePixelRatioF());
    update();
}

void SkinMarkPicture::paintEvent(QPaintEvent *)
{
    // The window may have moved to a screen of another density.
    if (m_picture.devicePixelRatio() != SkinSheets::sheetScale(devicePixelRatioF()))
        m_picture = m_cut(m_state, devicePixelRatioF());
    QPainter painter(this);
    painter.drawPixmap(rect(), m_picture);
}

SkinMarkHit::SkinMarkHit(SkinMarkPicture *picture, QWidget *parent) : QWidget(parent), m_picture(picture)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::PointingHandCursor);
}

void SkinMarkHit::enterEvent(QEnterEvent *)
{
    m_picture->setState(MarkState::Hover);
    Q_EMIT entered();
}

void SkinMarkHit::leaveEvent(QEvent *)
{
    m_picture->setState(MarkState::Normal);
    Q_EMIT left();
}

void SkinMarkHit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_picture->setState(MarkState::Pressed);
    Q_EMIT pressed();
}

void SkinMarkHit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // After a press the release arrives here even from outside the mark, so dragging off before
    // letting go cancels the command.
    const bool over = rect().contains(event->position().toPoint());
    m_picture->setState(over ? MarkState::Hover : MarkState::Normal);
    if (over)
        Q_EMIT activated();
}

}  // namespace album
